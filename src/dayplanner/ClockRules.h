#pragma once

#include <QString>
#include <QTime>

namespace quillo {

// The clock display, the alarm texts and their checks. The alarm rings when the clock's caption and
// the typed alarm text agree, so the caption's exact form is what the user has to type.
class ClockRules {
public:
    // " 9:05 am", " 12:30 pm"; the hour after midnight is " 0:15 am", not 12.
    static QString caption(const QTime& time);

    // The schedule opens at 1:00 PM when the planner starts after 12:59.
    static bool isAfternoonStart(const QTime& time);

    // Loose checks of a typed alarm: the whole value of its first two characters must be 0 to 12
    // and that of its fourth and fifth characters 0 to 60 ("1:09 pm" passes: the minutes read "9 ").
    static bool hourValid(const QString& alarmText);
    static bool minuteValid(const QString& alarmText);

    // The caption and the alarm text agree once leading blanks are set aside; an empty alarm never does.
    static bool alarmMatches(const QString& caption, const QString& alarmText);

    static const QString kJumpCaption;     // " 1:01 pm": the schedule jumps to the afternoon
    static const QString kMidnightCaption; // " 0:00 am": the day rolls over
    static const QString kAlarmTitle;
    static const QString kAlarmPrompt;      // the first question
    static const QString kAlarmPromptAgain; // after a malformed answer
    static const QString kAlarmFormatMessage;
};

} // namespace quillo
