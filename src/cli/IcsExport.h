#pragma once

#include "common/FileResult.h"

#include <QDateTime>

class QIODevice;

namespace quillo {

class AppointmentSnapshot;

// The appointments as an iCalendar file (RFC 5545), made by libical: each half-hour slot a
// 30-minute event at its time (floating local time), each reminder an all-day event. An event's
// UID names its day number and slot, so a calendar that imports the file again updates the
// events it has instead of doubling them.
class IcsExport {
public:
    struct Result {
        FileResult status;
        qint64 events = 0;
        qint64 skipped = 0; // days beyond the year 9998
    };
    // stamp: the DTSTAMP of every event (when the export was made).
    static Result write(const AppointmentSnapshot& store, QIODevice& out, const QDateTime& stamp);
    static QString uid(int day, int slot);
};

} // namespace quillo
