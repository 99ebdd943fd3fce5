#pragma once

#include "common/DataFile.h"
#include "contacts/HistoryEntry.h"

#include <QList>
#include <QString>

namespace quillo {

// history.dat: entries of three lines each, oldest first: the contact's key in quotes, the moment
// the entry was saved as #yyyy-MM-dd hh:mm:ss# (or #yyyy-MM-dd# for a midnight, as the notation
// may write one), and the text in quotes. An entry belongs to every contact whose names give its
// key.
//
// Lines that do not form such an entry (a torn last entry, a line without its quotes, a line too
// long to be one) are damage: they belong to no contact, are reported, and when the file is
// rewritten they move, byte for byte, to the end of history.dat.rejected.
class HistoryFile {
public:
    static const QString kFileName;         // "history.dat"
    static const QString kRejectedFileName; // "history.dat.rejected"
    static constexpr qint64 kMaxSize = DataFile::kMaxReadBytes;
    static constexpr qint64 kMaxLine = 16 * 1024 * 1024;

    // The first name and the last name without leading and trailing spaces, joined.
    static QString keyFor(const QString& firstName, const QString& lastName);

    // Damaged when the file holds lines that are not whole entries.
    struct Entries : ReadOutcome {
        QList<HistoryEntry> entries; // in file order
        int unreadLines = 0;         // lines that are no whole entry (blank lines aside)
    };
    // The entries of a key. A missing file holds none.
    static Entries historyOf(const QString& key);
    // Appends one entry stamped with the moment given (to the second).
    static FileResult append(const QString& key, const QString& text, const QDateTime& stamp);

    struct Cleared {
        FileResult status;
        int removed = 0;
        bool damaged = false;
        qint64 rejectedLines = 0; // moved to kRejectedFileName
    };
    // Removes the entries of a key, replacing the file atomically; the other entries stay in their
    // order. Writes nothing when the file is missing or holds no entry of the key.
    static Cleared clear(const QString& key);

    // The stamp line's notation, and its reading (an invalid date-time when it is not one).
    static QByteArray stampItem(const QDateTime& stamp);
    static QDateTime readStamp(QByteArrayView line);
};

} // namespace quillo
