#include "calendar/LineBlockReader.h"

#include <QIODevice>

#include <cstring>

namespace quillo {

LineBlockReader::LineBlockReader(QIODevice& device, qsizetype blockSize)
    : device_(device), buffer_(blockSize, Qt::Uninitialized) {}

bool LineBlockReader::next(QByteArrayView& line) {
    for (;;) {
        const char* base = buffer_.constData();
        const auto* lineEnd = static_cast<const char*>(std::memchr(base + pos_, '\n', end_ - pos_));
        if (!lineEnd && atEnd_) {
            if (pos_ == end_ || failed_) // a line cut short by a read error is no line
                return false;
            lineEnd = base + end_;
        }
        if (lineEnd) {
            const char* stop = lineEnd;
            if (stop > base + pos_ && stop[-1] == '\r')
                --stop;
            line = QByteArrayView(base + pos_, stop - (base + pos_));
            pos_ = qMin<qsizetype>(lineEnd - base + 1, end_);
            return true;
        }
        refill();
    }
}

void LineBlockReader::refill() {
    const qsizetype carried = end_ - pos_;
    if (carried == buffer_.size()) // one line longer than a block: make room for it
        buffer_.resize(buffer_.size() * 2);
    char* base = buffer_.data();
    std::memmove(base, base + pos_, carried);
    pos_ = 0;
    end_ = carried;
    const qint64 got = device_.read(base + carried, buffer_.size() - carried);
    if (got > 0) {
        end_ += got;
    } else {
        atEnd_ = true;
        failed_ = got < 0;
    }
}

} // namespace quillo
