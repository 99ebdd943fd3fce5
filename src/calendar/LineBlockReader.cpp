#include "calendar/LineBlockReader.h"

#include <QIODevice>

#include <cstring>

namespace quillo {

LineBlockReader::LineBlockReader(QIODevice& device, qsizetype blockSize, qsizetype maxLine)
    : device_(device), buffer_(blockSize + kAlignment - 1, Qt::Uninitialized), blockSize_(blockSize),
      maxLine_(maxLine), readAt_(device.pos()) {}

bool LineBlockReader::nextLines(QByteArrayView& lines) {
    for (;;) {
        const char* base = buffer_.constData();
        if (inLongLine_) {
            piece_ = true;
            if (pos_ < end_) {
                const auto* lineFeed = static_cast<const char*>(std::memchr(base + pos_, '\n', end_ - pos_));
                const qsizetype cut = lineFeed ? lineFeed - base + 1 : end_;
                lines = QByteArrayView(base + pos_, cut - pos_);
                pos_ = cut;
                pieceEnds_ = lineFeed != nullptr;
                inLongLine_ = !pieceEnds_;
                return true;
            }
            if (atEnd_) {
                inLongLine_ = false;
                if (failed_) // a line cut short by a read error is no line
                    return false;
                lines = QByteArrayView(base + pos_, qsizetype(0));
                pieceEnds_ = true;
                return true;
            }
            refill();
            continue;
        }
        piece_ = false;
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
        // No line end yet and more than the longest line with its CR: it goes out in pieces.
        if (end_ - pos_ > maxLine_ + 1) {
            inLongLine_ = true;
            continue;
        }
        if (atEnd_) // a line cut short by a read error is no line
            return false;
        refill();
    }
}

void LineBlockReader::refill() {
    const qsizetype carried = end_ - pos_;
    if (carried == blockSize_) { // one line longer than a block: make room for it
        blockSize_ *= 2;
        buffer_.resize(blockSize_ + kAlignment - 1);
    }
    // The read lands where its bytes stand in the file, counted within a cache line: a copy from
    // the page cache whose target lies a few bytes past its source runs several times slower on
    // some processors.
    char* base = buffer_.data();
    const auto lead = qsizetype((quintptr(readAt_) - quintptr(carried) - quintptr(base)) % kAlignment);
    std::memmove(base + lead, base + pos_, carried);
    pos_ = lead;
    end_ = lead + carried;
    const qint64 got = device_.read(base + end_, blockSize_ - carried);
    if (got > 0) {
        end_ += got;
        readAt_ += got;
    } else {
        atEnd_ = true;
        failed_ = got < 0;
    }
}

} // namespace quillo
