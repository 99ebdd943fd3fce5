#pragma once

#include "common/FileResult.h"
#include "contacts/HistoryEntry.h"

#include <QList>
#include <QString>

namespace quillo {

// history.dat: entries of three lines each, oldest first: the contact's key in quotes, the moment
// the entry was saved as #yyyy-MM-dd hh:mm:ss#, and the text in quotes. An entry belongs to every
// contact whose names give its key.
//
// Lines that do not form such an entry (a torn last entry, a line without its quotes, a line too
// long to be one) are damage: they belong to no contact, are reported, and are kept as they are
// when the file is rewritten.
class HistoryFile {
public:
    static const QString kFileName;    // "history.dat"
    static const QString kScratchName; // "~~hist.dat", the copy a clearing writes
    static constexpr qint64 kMaxSize = 64 * 1024 * 1024;
    static constexpr qint64 kMaxLine = 16 * 1024 * 1024;

    // The first name and the last name without leading and trailing spaces, joined.
    static QString keyFor(const QString& firstName, const QString& lastName);

    struct Entries {
        FileResult status;
        QList<HistoryEntry> entries; // in file order
        bool damaged = false;        // the file holds lines that are not whole entries
    };
    // The entries of a key. A missing file holds none.
    static Entries historyOf(const QString& key);
    // Appends one entry stamped with the moment given (to the second).
    static FileResult append(const QString& key, const QString& text, const QDateTime& stamp);

    struct Cleared {
        FileResult status;
        int removed = 0;
        bool damaged = false;
    };
    // Removes the entries of a key through the scratch copy; everything else stays in its order.
    // Writes nothing when the file is missing or holds no entry of the key.
    static Cleared clear(const QString& key);

    // The stamp line's notation, and its reading (an invalid date-time when it is not one).
    static QByteArray stampItem(const QDateTime& stamp);
    static QDateTime readStamp(QByteArrayView line);
};

} // namespace quillo
