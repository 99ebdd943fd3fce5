#pragma once

#include "contacts/HistoryEntry.h"

#include <QDate>
#include <QList>
#include <QString>

namespace quillo {

// How history entries read on screen and on paper.
class HistoryTexts {
public:
    // "ddd, mmm/dd/yy h:m: AM/PM": 3:05 PM on 19 December 1993 is "Sun, Dec/19/93 3:5: PM".
    static QString stamp(const QDateTime& moment);
    // For each entry: CR LF, its stamp, ":  ", CR LF and its raw text line.
    static QString view(const QList<HistoryEntry>& entries);
    // A short account of a contact's history: how many entries, the first and the last date, and
    // the days since the last one.
    static QString summary(const QList<HistoryEntry>& entries, const QDate& today);
    // What the tracker says of lines it could not read: "3 lines of history.dat could not be read
    // and were left out." The wording is the same for every count.
    static QString leftOutMessage(int lines);
};

} // namespace quillo
