/*
 * Turns a time into the clock's caption, and checks and compares the alarm text the user typed.
 * The alarm is never parsed into a time: it matches when its text equals the caption, so the
 * caption's format and the prompts that describe it have to change together.
 */
#include "dayplanner/ClockRules.h"

#include "common/TextValue.h"

namespace quillo {

namespace {

// The result points into text, so it is good only while text lives.
QStringView withoutLeadingBlanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return QStringView(text).mid(i);
}

// Must stand above kAlarmPrompt and kAlarmPromptAgain: the constants are built in the order they
// are defined, and both are made from this one.
const QString kPromptStart =
    QStringLiteral("Input the time you want the alarm to ring.") + QString(49, QLatin1Char(' ')) +
    QStringLiteral("Use the clock format: hr:mm am(pm); for example 1:09 pm, 11:11 am. ");

} // namespace

const QString ClockRules::kJumpCaption = QStringLiteral(" 1:01 pm");
const QString ClockRules::kMidnightCaption = QStringLiteral(" 0:00 am");
const QString ClockRules::kAlarmTitle = QStringLiteral("ALARM CLOCK");
const QString ClockRules::kAlarmPrompt =
    kPromptStart + QStringLiteral("Be sure to leave a space before the 'am' or 'pm'. ");
const QString ClockRules::kAlarmPromptAgain = kPromptStart;
const QString ClockRules::kAlarmFormatMessage = QStringLiteral(
    "Alarm setting must be writen as hr:mm am (or pm). Leave a space between the minutes and am "
    "or pm. Example - 1:32 pm, 11:04 am.");

QString ClockRules::caption(const QTime& time) {
    int hour = time.hour();
    const bool afternoon = hour > 11;
    if (afternoon) {
        // 13:05 becomes " 1:05 pm", and 12:30 goes to 0 and back to 12, while 0:15 skips this
        // branch and stays " 0:15 am".
        hour -= 12;
        if (hour == 0)
            hour = 12;
    }
    return QStringLiteral(" %1:%2 %3")
        .arg(hour)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(afternoon ? QStringLiteral("pm") : QStringLiteral("am"));
}

bool ClockRules::isAfternoonStart(const QTime& time) {
    return time.hour() > 12;
}

bool ClockRules::hourValid(const QString& alarmText) {
    const int hour = TextValue::wholeValue(QStringView(alarmText).left(2));
    return hour >= 0 && hour <= 12;
}

bool ClockRules::minuteValid(const QString& alarmText) {
    const int minute = TextValue::wholeValue(QStringView(alarmText).mid(3, 2));
    return minute >= 0 && minute <= 60;
}

// Beyond leading blanks the match is exact, so "07:30 am" or "7:30 AM" never equals " 7:30 am".
bool ClockRules::alarmMatches(const QString& caption, const QString& alarmText) {
    return withoutLeadingBlanks(caption) == withoutLeadingBlanks(alarmText);
}

} // namespace quillo
