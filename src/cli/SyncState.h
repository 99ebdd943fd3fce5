#pragma once

#include "common/FileResult.h"

#include <QHash>
#include <QString>

#include <vector>

namespace quillo {

// sync.dat in the data folder: for every event an import placed, its UID (with the occurrence of
// a recurring event or the day of a long all-day event) and the day, slot and text it went into.
// It lets a second import of the same events add nothing, even after the user moved or changed
// them, and lets the exports give an imported event back its own UID.
class SyncState {
public:
    static const QString kFileName; // "sync.dat"

    struct Entry {
        QString uid;
        QString occurrence; // empty for an event placed once
        int day = 0;
        int slot = 0;
        QString text; // as it was placed
    };

    // A missing file is an empty state; lines that cannot be read are skipped.
    static SyncState read();
    FileResult status;

    bool contains(const QString& uid, const QString& occurrence) const;
    bool knowsUid(const QString& uid) const;
    // The entries placed for a UID.
    std::vector<Entry> placementsOf(const QString& uid) const;
    // The UID placed in a day and slot, when the slot still holds the text placed there; empty
    // otherwise. With several, the last placed.
    QString uidHolding(int day, int slot, const QString& text) const;
    const std::vector<Entry>& entries() const { return entries_; }

    void add(const Entry& entry);
    // The entries added since reading, appended to the file as whole lines.
    FileResult appendAdded();

private:
    static QString key(const QString& uid, const QString& occurrence);
    // The lookups of the exports, made when first asked for: an import needs only byKey_.
    void index() const;
    std::vector<Entry> entries_;
    QHash<QString, qsizetype> byKey_;
    mutable qsizetype indexed_ = 0; // entries_ up to here are in the two lookups below
    mutable QHash<QString, std::vector<qsizetype>> placementsOf_;
    mutable QHash<qint64, qsizetype> byDaySlot_;
    qsizetype added_ = 0; // entries_ from here on are not in the file yet
};

} // namespace quillo
