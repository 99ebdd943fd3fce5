#include "cli/IcsImport.h"

#include "calendar/AppointmentStore.h"
#include "calendar/DaySlots.h"
#include "calendar/LineBlockReader.h"
#include "cli/AppointmentSnapshot.h"
#include "cli/IcsExport.h"
#include "cli/SyncState.h"
#include "common/DayNumber.h"
#include "common/QuotedFields.h"
#include "common/TextCodec.h"
#include "dayplanner/ClockRules.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <libical/ical.h>

#include <algorithm>
#include <memory>

namespace quillo {

namespace {

constexpr int kFirstSlotMinutes = 7 * 60;
constexpr int kLastSlotMinutes = 21 * 60 + 30;
// Steps of one rule's expansion, so that a rule that seldom or never meets (every second of the
// thirtieth of February) cannot keep the import busy.
constexpr int kMaxRuleSteps = 200000;

struct ComponentDeleter {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

QString textOf(const char* text) {
    return text == nullptr ? QString() : QString::fromUtf8(text);
}

QString icalString(const icaltimetype& t) {
    char* text = icaltime_as_ical_string_r(t);
    QString s = textOf(text);
    icalmemory_free_buffer(text);
    return s;
}

bool readable(const icaltimetype& t) {
    if (icaltime_is_null_time(t) || !QDate(t.year, t.month, t.day).isValid())
        return false;
    return t.is_date ||
           (t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 && t.second <= 60);
}

bool isUtc(const icaltimetype& t) {
    return t.zone == icaltimezone_get_utc_timezone();
}

// Whether two starts name the same instance: a date by its day; times of one zone by their wall
// clock; otherwise as instants.
bool sameInstance(const icaltimetype& a, const icaltimetype& b) {
    if (a.is_date || b.is_date)
        return a.year == b.year && a.month == b.month && a.day == b.day;
    if (a.zone != nullptr && b.zone != nullptr && a.zone != b.zone)
        return icaltime_as_timet_with_zone(a, a.zone) == icaltime_as_timet_with_zone(b, b.zone);
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

bool before(const icaltimetype& a, const icaltimetype& b) {
    const auto wall = [](const icaltimetype& t) {
        return std::make_tuple(t.year, t.month, t.day, t.hour, t.minute, t.second);
    };
    if (!a.is_date && !b.is_date && a.zone != nullptr && b.zone != nullptr && a.zone != b.zone)
        return icaltime_as_timet_with_zone(a, a.zone) < icaltime_as_timet_with_zone(b, b.zone);
    return wall(a) < wall(b);
}

// The start as the local date and minutes (-1 for a date).
std::pair<QDate, int> local(const icaltimetype& t, const QTimeZone& zone) {
    if (t.is_date)
        return {QDate(t.year, t.month, t.day), -1};
    if (t.zone == nullptr) // floating: the wall clock wherever the planner is
        return {QDate(t.year, t.month, t.day), t.hour * 60 + t.minute};
    const QDateTime here =
        QDateTime::fromSecsSinceEpoch(qint64(icaltime_as_timet_with_zone(t, t.zone)), zone);
    return {here.date(), here.time().hour() * 60 + here.time().minute()};
}

std::vector<icaltimetype> timesOf(icalcomponent* event, icalproperty_kind kind) {
    std::vector<icaltimetype> times;
    for (icalproperty* p = icalcomponent_get_first_property(event, kind); p != nullptr;
         p = icalcomponent_get_next_property(event, kind)) {
        icaltimetype t = icaltime_null_time();
        if (kind == ICAL_EXDATE_PROPERTY) {
            t = icalproperty_get_datetime_with_component(p, event);
        } else {
            const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
            t = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
            if (!isUtc(t) && !t.is_date && icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER))
                t = icalproperty_get_datetime_with_component(p, event);
        }
        if (readable(t))
            times.push_back(t);
    }
    return times;
}

// The starts of a recurring event within the calendar's years, in order: DTSTART, the rules'
// instances and RDATE, without EXDATE and the instances given events of their own.
std::vector<icaltimetype> instances(icalcomponent* event, const icaltimetype& start,
                                    const std::vector<icaltimetype>& overridden) {
    std::vector<icaltimetype> found{start};
    icaltimetype first = icaltime_null_time();
    first.year = IcsExport::kFirstYear;
    first.month = 1;
    first.day = 1;
    first.is_date = start.is_date;
    first.zone = start.zone;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        if (rule.freq == ICAL_NO_RECURRENCE)
            continue;
        icalrecur_iterator* it = icalrecur_iterator_new(rule, start);
        if (it == nullptr)
            continue;
        // A rule without a count may begin where the calendar does instead of at a start long before.
        if (rule.count == 0 && before(start, first))
            icalrecur_iterator_set_start(it, first);
        int taken = 0;
        for (int step = 0; step < kMaxRuleSteps && taken < IcsImport::kMaxOccurrences; ++step) {
            icaltimetype t = icalrecur_iterator_next(it);
            if (icaltime_is_null_time(t) || t.year > IcsExport::kLastYear)
                break;
            t.zone = start.zone;
            t.is_date = start.is_date;
            if (t.year < IcsExport::kFirstYear)
                continue;
            found.push_back(t);
            ++taken;
        }
        icalrecur_iterator_free(it);
    }
    for (const icaltimetype& t : timesOf(event, ICAL_RDATE_PROPERTY))
        found.push_back(t);
    std::stable_sort(found.begin(), found.end(), before);
    const std::vector<icaltimetype> excluded = timesOf(event, ICAL_EXDATE_PROPERTY);
    std::vector<icaltimetype> kept;
    for (const icaltimetype& t : found) {
        if (!kept.empty() && sameInstance(kept.back(), t))
            continue;
        if (t.year < IcsExport::kFirstYear || t.year > IcsExport::kLastYear)
            continue;
        const auto matches = [&](const icaltimetype& x) { return sameInstance(x, t); };
        if (std::any_of(excluded.begin(), excluded.end(), matches) ||
            std::any_of(overridden.begin(), overridden.end(), matches))
            continue;
        kept.push_back(t);
        if (int(kept.size()) == IcsImport::kMaxOccurrences)
            break;
    }
    return kept;
}

bool recurs(icalcomponent* event) {
    return icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) != nullptr ||
           icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY) != nullptr;
}

QString describe(const QString& summary, const QString& uid) {
    QString what = summary.isEmpty() ? QStringLiteral("an event without a summary")
                                     : QStringLiteral("the event '%1'").arg(summary);
    if (!uid.isEmpty())
        what += QStringLiteral(" (UID %1)").arg(uid);
    return what;
}

bool isFree(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

QString dateAndTime(const IcsImport::Occurrence& o) {
    QString when = o.date.toString(Qt::ISODate);
    if (o.minutes >= 0)
        when += QLatin1Char(' ') + ClockRules::caption(QTime(o.minutes / 60, o.minutes % 60)).trimmed();
    return when + QLatin1Char(' ') + o.summary;
}

// The places of one event, added to result.
void readEvent(icalcomponent* event, const QHash<QString, std::vector<icaltimetype>>& overridden,
               const QTimeZone& zone, IcsImport::Events& result) {
    using Occurrence = IcsImport::Occurrence;
    constexpr int kMaxDaysOfEvent = IcsImport::kMaxDaysOfEvent;
    constexpr int kMaxOccurrences = IcsImport::kMaxOccurrences;
    const QString uid = QuotedFieldWriter::sanitize(textOf(icalcomponent_get_uid(event)));
    const QString summary = IcsImport::slotText(textOf(icalcomponent_get_summary(event)));
    icalproperty* startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    const icaltimetype start =
        startProperty != nullptr ? icalcomponent_get_dtstart(event) : icaltime_null_time();
    if (!readable(start)) {
        result.broken
            << QStringLiteral("%1 has no start that can be read: skipped").arg(describe(summary, uid));
        return;
    }
    int days = 1;
    if (start.is_date) {
        const icaltimetype end = icalcomponent_get_dtend(event);
        if (readable(end) && end.is_date)
            days = std::clamp(
                int(QDate(start.year, start.month, start.day).daysTo(QDate(end.year, end.month, end.day))), 1,
                kMaxDaysOfEvent);
    }
    Occurrence base;
    base.uid = uid;
    base.summary = summary;
    const icaltimetype id = icalcomponent_get_recurrenceid(event);
    const bool series = recurs(event) && !readable(id);
    // The planner writes its events one day and slot each; only such an event goes back to its slot.
    if (series || days > 1 || !IcsImport::ownSlot(uid, base.ownDay, base.ownSlot))
        base.ownDay = base.ownSlot = -1;
    const std::vector<icaltimetype> starts =
        series ? instances(event, start, overridden.value(textOf(icalcomponent_get_uid(event))))
               : std::vector<icaltimetype>{start};
    // Every day of every occurrence counts against the series' most, so that no event of a few
    // lines can ask for more than the recurring dialog would write.
    int placings = 0;
    for (const icaltimetype& t : starts) {
        const auto [date, minutes] = local(t, zone);
        for (int d = 0; d < days && placings < kMaxOccurrences; ++d, ++placings) {
            Occurrence o = base;
            o.date = date.addDays(d);
            o.minutes = minutes;
            if (series)
                o.occurrence = icalString(t);
            else if (readable(id))
                o.occurrence = icalString(id);
            if (d > 0)
                o.occurrence += QStringLiteral("/%1").arg(d);
            result.occurrences.push_back(std::move(o));
        }
    }
}

// Where the text's calendars, time zones and events are, by their BEGIN and END lines, so that
// each event is parsed on its own and freed before the next: a file of a hundred thousand events
// never becomes one tree in memory.
struct Blocks {
    bool calendar = false;
    std::vector<QByteArrayView> timezones;
    std::vector<QByteArrayView> events;
};

Blocks blocksOf(QByteArrayView text) {
    Blocks blocks;
    qsizetype open = -1; // where the block being read began
    bool inZone = false;
    qsizetype start = 0;
    const auto is = [](QByteArrayView line, const char* name) {
        return line.size() == qsizetype(qstrlen(name)) && qstrnicmp(line.data(), name, line.size()) == 0;
    };
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        QByteArrayView line = text.sliced(start, (end < 0 ? text.size() : end) - start);
        if (line.endsWith('\r'))
            line.chop(1);
        if (open < 0) {
            if (is(line, "BEGIN:VCALENDAR")) {
                blocks.calendar = true;
            } else if (is(line, "BEGIN:VEVENT") || is(line, "BEGIN:VTIMEZONE")) {
                open = start;
                inZone = is(line, "BEGIN:VTIMEZONE");
            }
        } else if (is(line, inZone ? "END:VTIMEZONE" : "END:VEVENT")) {
            (inZone ? blocks.timezones : blocks.events).push_back(text.sliced(open, next - open));
            open = -1;
        }
        start = next;
    }
    return blocks;
}

Component parsed(QByteArrayView block, QByteArray& buffer) {
    buffer.resize(0); // the parser wants a C string
    buffer.append(block);
    Component c(icalparser_parse_string(buffer.constData()));
    icalerror_clear_errno();
    return c;
}

} // namespace

bool IcsImport::ownSlot(const QString& uid, int& day, int& slot) {
    if (!uid.endsWith(QLatin1String("@quillo-planner")))
        return false;
    static const QRegularExpression form(QStringLiteral("^(\\d{1,7})-(\\d{1,2})@quillo-planner$"));
    const QRegularExpressionMatch match = form.match(uid);
    if (!match.hasMatch())
        return false;
    day = match.captured(1).toInt();
    slot = match.captured(2).toInt();
    const QDate date = DayNumber::toDate(day);
    return slot < kSlotCount && date.year() >= IcsExport::kFirstYear && date.year() <= IcsExport::kLastYear;
}

QString IcsImport::slotText(const QString& text) {
    // Most summaries are plain printable ASCII of a sane length and stay as they are.
    if (text.size() < 4096 && std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'"';
        }))
        return text;
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n')
            kept += QLatin1Char(' ');
        else if (c.category() != QChar::Other_Control || c == u'\t')
            kept += c;
    }
    kept = QuotedFieldWriter::sanitize(kept);
    // The day, the slot, the quotes and the line end take at most 16 bytes of a line; UTF-8
    // takes at most 3 bytes for each UTF-16 unit.
    constexpr qsizetype room = LineBlockReader::kMaxLine - 16;
    if (kept.size() * 3 > room) {
        while (TextCodec::encode(kept).size() > room)
            kept.chop(std::max<qsizetype>(1, (TextCodec::encode(kept).size() - room) / 3));
        if (!kept.isEmpty() && kept.back().isHighSurrogate())
            kept.chop(1);
    }
    return kept;
}

IcsImport::Events IcsImport::read(QByteArrayView text, const QTimeZone& zone) {
    Events result;
    icalerror_set_errors_are_fatal(0);
    const Blocks blocks = blocksOf(text);
    if (!blocks.calendar)
        return result;
    result.calendar = true;
    // The file's time zones, where its events' TZIDs are looked up.
    Component frame(icalcomponent_new_vcalendar());
    QByteArray buffer;
    for (const QByteArrayView block : blocks.timezones) {
        Component timezone = parsed(block, buffer);
        if (timezone && icalcomponent_isa(timezone.get()) == ICAL_VTIMEZONE_COMPONENT)
            icalcomponent_add_component(frame.get(), timezone.release());
    }
    // Instances given an event of their own (RECURRENCE-ID) are left out of their series.
    QHash<QString, std::vector<icaltimetype>> overridden;
    for (const QByteArrayView block : blocks.events) {
        if (!block.contains("RECURRENCE-ID") && !block.contains("recurrence-id"))
            continue;
        const Component event = parsed(block, buffer);
        if (!event)
            continue;
        const icaltimetype id = icalcomponent_get_recurrenceid(event.get());
        if (readable(id))
            overridden[textOf(icalcomponent_get_uid(event.get()))].push_back(id);
    }
    for (const QByteArrayView block : blocks.events) {
        Component event = parsed(block, buffer);
        if (!event || icalcomponent_isa(event.get()) != ICAL_VEVENT_COMPONENT) {
            result.broken << QStringLiteral("an event that cannot be read: skipped");
            continue;
        }
        icalcomponent_add_component(frame.get(), event.get());
        readEvent(event.get(), overridden, zone, result);
        icalcomponent_remove_component(frame.get(), event.get());
    }
    return result;
}

IcsImport::Report IcsImport::place(const std::vector<Occurrence>& occurrences, SyncState& state) {
    Report report;
    // The slots of the days concerned as the journal holds them now, and as this import fills them.
    QSet<int> days;
    for (const Occurrence& o : occurrences)
        days.insert(o.ownDay >= 0 ? o.ownDay : DayNumber::fromDate(o.date));
    QHash<qint64, QString> journalSlots;
    {
        const AppointmentSnapshot journal = AppointmentSnapshot::read();
        if (!journal.status) {
            report.status = journal.status;
            return report;
        }
        for (qsizetype i = 0; i < journal.size(); ++i) {
            if (days.contains(journal.day(i)))
                journalSlots.insert(qint64(journal.day(i)) * 64 + journal.slot(i), journal.text(i));
        }
    }
    std::vector<AppointmentLine> lines;
    const auto textAt = [&](int day, int slot) { return journalSlots.value(qint64(day) * 64 + slot); };
    // Places text into slot when it is free: 1 placed, 0 already there, -1 taken by another text.
    const auto tryPlace = [&](const Occurrence& o, int day, int slot, const QString& text) {
        const QString held = textAt(day, slot);
        if (held == text && !isFree(text))
            return 0;
        if (!isFree(held))
            return -1;
        journalSlots.insert(qint64(day) * 64 + slot, text);
        lines.push_back({day, slot, text});
        if (!o.uid.isEmpty())
            state.add({o.uid, o.occurrence, day, slot, text});
        return 1;
    };
    const auto toReminder = [&](const Occurrence& o, int day, const QString& text) {
        for (int slot = kScheduleSlots; slot < kSlotCount; ++slot) {
            if (textAt(day, slot) == text)
                return 0;
        }
        for (int slot = kScheduleSlots; slot < kSlotCount; ++slot) {
            if (tryPlace(o, day, slot, text) == 1)
                return 1;
        }
        return -1;
    };

    for (const Occurrence& o : occurrences) {
        if (!o.uid.isEmpty() && state.contains(o.uid, o.occurrence)) {
            ++report.alreadyThere;
            continue;
        }
        const QString summary = o.summary.isEmpty() ? QStringLiteral("(no summary)") : o.summary;
        // A reminder of a timed event is led by its time.
        const auto timed = [&] {
            return o.minutes < 0 ? summary
                                 : ClockRules::caption(QTime(o.minutes / 60, o.minutes % 60)).trimmed() +
                                       QLatin1Char(' ') + summary;
        };
        int outcome = -1;
        if (o.ownDay >= 0) {
            // The planner's own event goes back where it came from; the text it carried is the slot's.
            outcome = tryPlace(o, o.ownDay, o.ownSlot, summary);
            if (outcome < 0)
                outcome = toReminder(o, o.ownDay, o.ownSlot < kScheduleSlots ? timed() : summary);
        } else if (o.date.year() < IcsExport::kFirstYear || o.date.year() > IcsExport::kLastYear) {
            outcome = -1;
        } else {
            const int day = DayNumber::fromDate(o.date);
            if (o.minutes >= kFirstSlotMinutes && o.minutes <= kLastSlotMinutes)
                outcome = tryPlace(o, day, (o.minutes - kFirstSlotMinutes) / 30, summary);
            if (outcome < 0)
                outcome = toReminder(o, day, timed());
        }
        if (outcome == 1)
            ++report.placed;
        else if (outcome == 0)
            ++report.alreadyThere;
        else
            report.notPlaced << dateAndTime(o);
    }
    report.status = AppointmentStore::AppendLines(lines);
    return report;
}

QString IcsImport::Report::summaryLine() const {
    return QStringLiteral("%1 placed, %2 already there, %3 not placed")
        .arg(placed)
        .arg(alreadyThere)
        .arg(notPlaced.size());
}

} // namespace quillo
