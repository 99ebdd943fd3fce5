#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;

namespace quillo {

// Hands out the lines of a device read in large blocks, so that a scan of a long journal holds one
// buffer whatever the size of the file. A line comes without its line end (LF or CR LF); the last
// line may lack one.
class LineBlockReader {
public:
    static constexpr qsizetype kBlockSize = 256 * 1024;

    explicit LineBlockReader(QIODevice& device, qsizetype blockSize = kBlockSize);

    // The next line, valid until the next call; false at the end of the data or on a read error.
    bool next(QByteArrayView& line);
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
