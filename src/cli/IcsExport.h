#pragma once

#include "calendar/MonthGrid.h"
#include "common/FileResult.h"

#include <QDateTime>

#include <functional>

class QIODevice;

namespace quillo {

class AppointmentSnapshot;

// The appointments as an iCalendar file (RFC 5545), made by libical: each half-hour slot a
// 30-minute event at its time (floating local time), each reminder an all-day event. An event's
// UID names its day number and slot, so a calendar that imports the file again updates the
// events it has instead of doubling them.
class IcsExport {
public:
    // The years the calendar shows; appointments on other days are left out.
    static constexpr int kFirstYear = MonthGrid::kFirstYear;
    static constexpr int kLastYear = MonthGrid::kLastYear;
    // Who made the file, as iCalendar and vCard name it.
    static constexpr const char* kProductId = "-//Quillo Planner//Quillo Planner 2.0//EN";

    struct Result {
        FileResult status;
        qint64 events = 0;
        qint64 skipped = 0; // on days outside the calendar's years
    };
    // The UID an event is written under; without one, uid(day, slot).
    using UidOf = std::function<QString(int day, int slot, const QString& text)>;
    // stamp: the DTSTAMP of every event (when the export was made).
    static Result write(const AppointmentSnapshot& store, QIODevice& out, const QDateTime& stamp,
                        const UidOf& uidOf = {});
    // One event as a calendar of its own, as a vdir holds it.
    static QByteArray calendarOf(int day, int slot, const QString& text, const QString& uid,
                                 const QDateTime& stamp);
    static QString uid(int day, int slot);
};

} // namespace quillo
