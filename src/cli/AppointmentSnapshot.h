#pragma once

#include "common/FileResult.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace quillo {

// What apcal.dat holds now: for every day and slot named in the journal, the text of its last
// line, sorted by day and then slot. Slots whose text is empty or a single blank (an erased line)
// are left out. The texts stay undecoded in one buffer until asked for, so a journal of a million
// lines costs little more than its own size.
class AppointmentSnapshot {
public:
    struct Slot {
        int day = 0;
        int slot = 0;
        QString text;
    };

    // A missing file is an empty store; a file that cannot be read to its end is a failure.
    static AppointmentSnapshot read();

    FileResult status;
    qint64 malformedLines = 0; // skipped, as every reader of the journal does

    qsizetype size() const { return qsizetype(entries_.size()); }
    int day(qsizetype i) const { return int(entries_[i].key >> 6); }
    int slot(qsizetype i) const { return int(entries_[i].key & 63); }
    QString text(qsizetype i) const;
    Slot at(qsizetype i) const { return {day(i), slot(i), text(i)}; }

    // An empty text and a single blank both show as an empty line.
    static bool isBlank(QByteArrayView text) { return text.isEmpty() || text == " "; }
    static bool isBlank(QStringView text) { return text.isEmpty() || text == u" "; }

private:
    struct Entry {
        qint64 key = 0; // day * 64 + slot
        qsizetype offset = 0;
        qsizetype length = 0;
    };
    std::vector<Entry> entries_;
    QByteArray texts_;
};

} // namespace quillo
