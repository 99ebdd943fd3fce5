#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;

namespace quillo {

// Reads a device in large blocks and hands them out cut after their last line end, so a scan of a
// long journal holds one buffer whatever the size of the file and never sees half a line. A line
// longer than a block makes the buffer grow to hold it, up to maxLine bytes; a longer line is
// handed out in pieces of its own, so memory stays bounded whatever the device holds.
class LineBlockReader {
public:
    static constexpr qsizetype kBlockSize = 256 * 1024;
    static constexpr qsizetype kMaxLine = 16 * 1024 * 1024;

    explicit LineBlockReader(QIODevice& device, qsizetype blockSize = kBlockSize,
                             qsizetype maxLine = kMaxLine);

    // The next run of whole lines, each ended by LF, except that the last line of the data may lack
    // its line end; or, when longLine() says so, the next piece of a line longer than maxLine.
    // Valid until the next call. False at the end of the data or on a read error.
    bool nextLines(QByteArrayView& lines);
    // Whether the last run is a piece of a too long line, and whether it is the line's last piece
    // (the one with its line end, or an empty one where the data ends).
    bool longLine() const { return piece_; }
    bool longLineEnds() const { return pieceEnds_; }
    qsizetype maxLine() const { return maxLine_; }
    bool failed() const { return failed_; }

private:
    void refill();

    static constexpr qsizetype kAlignment = 64;

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype blockSize_;
    qsizetype maxLine_;
    qint64 readAt_; // the device's position
    qsizetype pos_ = 0;
    qsizetype end_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
    bool inLongLine_ = false;
    bool piece_ = false;
    bool pieceEnds_ = false;
};

} // namespace quillo
