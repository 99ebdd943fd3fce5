#pragma once

#include "common/FileResult.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <vector>

namespace quillo {

class SyncState;

// Events of iCalendar text (RFC 5545, read by libical) put into the journal's slots.
//
// Each event is taken in local time: a zone named by TZID (the file's VTIMEZONE or the system's
// zone of that name) and UTC are converted, a floating time is taken as it stands. A timed event
// that starts from 7:00 to 21:30 goes into the half-hour slot it starts in with its summary as the
// text; an all-day event (on each day it covers, at most 31) or one that starts at another hour
// goes into the first free reminder slot of its day, a timed one led by its time as the clock
// writes it ("6:00 am Summary"). An event whose UID is one of the planner's own goes back into its
// day and slot. A recurring event is expanded over the years the calendar shows, at most
// kMaxOccurrences times (days of a long all-day event
// included).
class IcsImport {
public:
    static constexpr int kMaxOccurrences = 4801; // the recurring dialog's most
    static constexpr int kMaxDaysOfEvent = 31;

    // One placing: an event, or one occurrence or one day of it.
    struct Occurrence {
        QString uid;        // as the journal's notation can hold it
        QString occurrence; // which occurrence or day; empty for an event placed once
        QDate date;
        int minutes = -1; // local start, minutes after midnight; -1 all day
        QString summary;
        int ownDay = -1; // the day and slot a UID of the planner's own names
        int ownSlot = -1;
    };
    struct Events {
        bool calendar = false; // the text was iCalendar at all
        std::vector<Occurrence> occurrences;
        QStringList broken; // one line for each event skipped
    };
    static Events read(QByteArrayView text, const QTimeZone& local);

    struct Report {
        FileResult status;
        qint64 placed = 0;
        qint64 alreadyThere = 0;
        QStringList notPlaced; // "2026-12-20 9:00 am Summary"
        QString summaryLine() const;
    };
    // Places the occurrences into the journal of the working directory and records them in state
    // (not written: the caller appends the state once the journal holds the lines).
    static Report place(const std::vector<Occurrence>& occurrences, SyncState& state);

    // The text a slot gets for text: quotes and line breaks as the journal holds them, other
    // control characters dropped, cut to the most a journal line holds.
    static QString slotText(const QString& text);
    // "DAY-SLOT@quillo-planner" read back, when uid has that form.
    static bool ownSlot(const QString& uid, int& day, int& slot);
};

} // namespace quillo
