#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;

namespace quillo {

// Reads a device in large blocks and hands them out cut after their last line end, so a scan of a
// long journal holds one buffer whatever the size of the file and never sees half a line. A line
// longer than a block makes the buffer grow to hold it.
class LineBlockReader {
public:
    static constexpr qsizetype kBlockSize = 256 * 1024;

    explicit LineBlockReader(QIODevice& device, qsizetype blockSize = kBlockSize);

    // The next run of whole lines, each ended by LF, except that the last line of the data may lack
    // its line end; valid until the next call. False at the end of the data or on a read error.
    bool nextLines(QByteArrayView& lines);
    bool failed() const { return failed_; }

private:
    void refill();

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    qsizetype end_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
};

} // namespace quillo
