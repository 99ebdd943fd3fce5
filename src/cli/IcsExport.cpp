#include "cli/IcsExport.h"

#include "calendar/DaySlots.h"
#include "cli/AppointmentSnapshot.h"
#include "cli/ContentLines.h"
#include "cli/ExportTarget.h"
#include "cli/OutputText.h"
#include "common/DayNumber.h"

#include <QIODevice>

#include <libical/ical.h>

#include <memory>

namespace quillo {

namespace {

constexpr qsizetype kWriteChunk = 1 << 20;

struct ComponentDeleter {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// The component's text (CR LF lines, its texts escaped by the library), folded by us: the
// library's own folding may put a fold between a line's CR and its LF.
void appendIcalText(QByteArray& out, icalcomponent* component) {
    char* text = icalcomponent_as_ical_string_r(component);
    ContentLines::appendRefolded(out, QByteArrayView(text));
    icalmemory_free_buffer(text);
}

icaltimetype dateOf(const QDate& date) {
    icaltimetype t = icaltime_null_date();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    return t;
}

icaltimetype localTime(const QDate& date, int minutes) {
    icaltimetype t = icaltime_null_time();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    t.hour = minutes / 60;
    t.minute = minutes % 60;
    return t; // no zone: floating, the wall-clock time wherever the calendar is
}

Component event(int day, int slot, const QString& text, const QString& uid, const icaltimetype& stamp) {
    Component ev(icalcomponent_new_vevent());
    const QDate date = DayNumber::toDate(day);
    icalcomponent_add_property(ev.get(), icalproperty_new_uid(uid.toUtf8().constData()));
    icalcomponent_add_property(ev.get(), icalproperty_new_dtstamp(stamp));
    if (slot < kScheduleSlots) {
        const int start = 7 * 60 + 30 * slot;
        icalcomponent_add_property(ev.get(), icalproperty_new_dtstart(localTime(date, start)));
        icalcomponent_add_property(ev.get(), icalproperty_new_dtend(localTime(date, start + 30)));
    } else {
        icalcomponent_add_property(ev.get(), icalproperty_new_dtstart(dateOf(date)));
        icalcomponent_add_property(ev.get(), icalproperty_new_dtend(dateOf(date.addDays(1))));
    }
    // iCalendar text holds no control characters; a hand-edited journal line might.
    icalcomponent_add_property(ev.get(),
                               icalproperty_new_summary(OutputText::oneLine(text).toUtf8().constData()));
    return ev;
}

icaltimetype utcStamp(const QDateTime& stamp) {
    const QDateTime utc = stamp.toUTC();
    icaltimetype dtstamp = icaltime_null_time();
    dtstamp.year = utc.date().year();
    dtstamp.month = utc.date().month();
    dtstamp.day = utc.date().day();
    dtstamp.hour = utc.time().hour();
    dtstamp.minute = utc.time().minute();
    dtstamp.second = utc.time().second();
    dtstamp.zone = icaltimezone_get_utc_timezone();
    return dtstamp;
}

Component calendarFrame() {
    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(IcsExport::kProductId));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    return calendar;
}

} // namespace

QByteArray IcsExport::calendarOf(int day, int slot, const QString& text, const QString& uid,
                                 const QDateTime& stamp) {
    Component calendar = calendarFrame();
    icalcomponent_add_component(calendar.get(), event(day, slot, text, uid, utcStamp(stamp)).release());
    QByteArray out;
    appendIcalText(out, calendar.get());
    return out;
}

QString IcsExport::uid(int day, int slot) {
    return QStringLiteral("%1-%2@quillo-planner").arg(day).arg(slot);
}

IcsExport::Result IcsExport::write(const AppointmentSnapshot& store, QIODevice& out, const QDateTime& stamp,
                                   const UidOf& uidOf) {
    Result result;
    // The calendar's frame comes from the library too; the events go one by one between its
    // lines, so a store of a million lines never has to be one tree in memory.
    Component calendar = calendarFrame();
    QByteArray frame;
    appendIcalText(frame, calendar.get());
    const QByteArray end = QByteArrayLiteral("END:VCALENDAR\r\n");
    if (!frame.endsWith(end)) {
        result.status = FileResult::failure(QStringLiteral("libical wrote an unexpected calendar frame"));
        return result;
    }
    frame.chop(end.size());

    const icaltimetype dtstamp = utcStamp(stamp);

    QByteArray chunk = frame;
    const auto flush = [&] {
        FileResult written = ExportTarget::writeAll(out, chunk);
        chunk.resize(0);
        return written;
    };
    for (qsizetype i = 0; i < store.size(); ++i) {
        // Only the days the calendar can show: a day beyond them is not an appointment anyone made.
        const QDate date = DayNumber::toDate(store.day(i));
        if (date.year() < kFirstYear || date.year() > kLastYear) {
            ++result.skipped;
            continue;
        }
        const QString text = store.text(i);
        const QString uid =
            uidOf ? uidOf(store.day(i), store.slot(i), text) : IcsExport::uid(store.day(i), store.slot(i));
        const Component ev = event(store.day(i), store.slot(i), text, uid, dtstamp);
        appendIcalText(chunk, ev.get());
        ++result.events;
        if (chunk.size() >= kWriteChunk) {
            if (result.status = flush(); !result.status)
                return result;
        }
    }
    chunk.append(end);
    result.status = flush();
    return result;
}

} // namespace quillo
