#include "calendar/LineBlockReader.h"

#include <QIODevice>

#include <cstring>

namespace quillo {

LineBlockReader::LineBlockReader(QIODevice& device, qsizetype blockSize)
    : device_(device), buffer_(blockSize, Qt::Uninitialized) {}

bool LineBlockReader::nextLines(QByteArrayView& lines) {
    for (;;) {
        const char* base = buffer_.constData();
        qsizetype cut = end_;
        while (cut > pos_ && base[cut - 1] != '\n')
            --cut;
        if (cut == pos_ && atEnd_ && !failed_) // the last line, without its line end
            cut = end_;
        if (cut > pos_) {
            lines = QByteArrayView(base + pos_, cut - pos_);
            pos_ = cut;
            return true;
        }
        if (atEnd_) // a line cut short by a read error is no line
            return false;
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
