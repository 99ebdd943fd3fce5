#pragma once

#include "common/FileResult.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace quillo {

class AppointmentSnapshot;
class SyncState;
struct ContactRecord;

// A vdir (a folder of one item per file, as vdirsyncer keeps in step with a CalDAV or CardDAV
// server) kept to the planner's appointments or contacts. An item's file is rewritten only when
// its content other than DTSTAMP changed, so a sync uploads only what changed, and the files of
// the planner's own items that are gone are removed. An item that came from elsewhere is never
// written: the event an import placed keeps its own file and UID while the slot still holds it,
// and its file goes only when none of its slots does any more.
class VdirExport {
public:
    struct Result {
        FileResult status;
        qint64 written = 0;
        qint64 unchanged = 0;
        qint64 removed = 0;
        QString summaryLine() const;
    };
    static Result events(const QString& dir, const AppointmentSnapshot& store, const SyncState& state,
                         const QDateTime& stamp);
    static Result cards(const QString& dir, const QList<ContactRecord>& contacts);

    // The UID of an item's text (its first UID line, unfolded); empty when it has none.
    static QString uidOf(const QByteArray& item);
    // The item's text without its line folds and DTSTAMP lines, to tell a change from a new stamp.
    static QByteArray withoutStamp(const QByteArray& item);
};

} // namespace quillo
