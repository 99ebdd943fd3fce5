/*
 * Checks the clock's rules as plain functions, with no window and no running clock: how a time is
 * written, how a number is read from typed text, when an alarm is accepted and when it rings,
 * where the afternoon starts, and the labels of the schedule. Most tests are tables whose _data
 * function supplies the rows for the function of the same name. The rules meet in the alarm test,
 * where the caption made from a time is what the typed alarm is compared with.
 */
#include "calendar/ScheduleTimes.h"
#include "common/TextValue.h"
#include "dayplanner/ClockRules.h"

#include <QTest>

using namespace quillo;

class tst_ClockRules : public QObject {
    Q_OBJECT
private slots:
    void caption_data();
    void caption();
    void wholeValue_data();
    void wholeValue();
    void alarmChecks_data();
    void alarmChecks();
    void alarmRings_data();
    void alarmRings();
    void afternoonStart_data();
    void afternoonStart();
    void alarmPrompts();
    void timeLabels_data();
    void timeLabels();
};

// The rows sit on the edges of the 12-hour form: 11:59 is the last "am", 12:00 turns to "pm" but
// keeps its 12, and 13:00 onwards loses twelve hours. The hour after midnight stays 0.
void tst_ClockRules::caption_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("caption");
    QTest::newRow("midnight") << QTime(0, 0) << " 0:00 am";
    QTest::newRow("hour after midnight") << QTime(0, 15, 42) << " 0:15 am";
    QTest::newRow("morning") << QTime(9, 5) << " 9:05 am";
    QTest::newRow("last morning minute") << QTime(11, 59) << " 11:59 am";
    QTest::newRow("noon") << QTime(12, 0) << " 12:00 pm";
    QTest::newRow("after noon") << QTime(12, 30) << " 12:30 pm";
    QTest::newRow("afternoon jump") << QTime(13, 1) << " 1:01 pm";
    QTest::newRow("last minute") << QTime(23, 59, 59) << " 11:59 pm";
}

void tst_ClockRules::caption() {
    QFETCH(QTime, time);
    QFETCH(QString, caption);
    QCOMPARE(ClockRules::caption(time), caption);
}

// Reading skips leading blanks, takes a minus sign and digits, and stops at the first other
// character, so "  12x" is 12. Text without digits is 0, not an error.
void tst_ClockRules::wholeValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("digits then colon") << "1:" << 1;
    QTest::newRow("digit then blank") << "9 " << 9;
    QTest::newRow("leading blanks") << "  12x" << 12;
    QTest::newRow("leading zero") << "07" << 7;
    QTest::newRow("minus sign") << "-3" << -3;
    QTest::newRow("no digits") << "pm" << 0;
    QTest::newRow("empty") << "" << 0;
    // A number beyond the range of int is held at the largest int; it neither wraps round nor
    // becomes 0, so a limit check still refuses it.
    QTest::newRow("too large") << "99999999999" << std::numeric_limits<int>::max();
}

void tst_ClockRules::wholeValue() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(TextValue::wholeValue(text), value);
}

// Hour and minutes are judged separately, so one alarm can fail one check and pass the other; the
// caller can then ask once for each.
void tst_ClockRules::alarmChecks_data() {
    QTest::addColumn<QString>("alarm");
    QTest::addColumn<bool>("hourOk");
    QTest::addColumn<bool>("minuteOk");
    QTest::newRow("13:00 pm") << "13:00 pm" << false << true;
    QTest::newRow("1:09 pm, minutes read as 9") << "1:09 pm" << true << true;
    QTest::newRow("11:11 am") << "11:11 am" << true << true;
    // Together with the next row this pins the upper limit of the minute check: 60 passes and 61
    // does not.
    QTest::newRow("12:60 pm") << "12:60 pm" << true << true;
    QTest::newRow("11:61 am") << "11:61 am" << true << false;
    QTest::newRow("-1:00 am") << "-1:00 am" << false << true;
    // Text that holds no number passes both checks. Cancel relies on this, since its empty text
    // must be accepted without a complaint.
    QTest::newRow("empty (Cancel)") << "" << true << true;
    QTest::newRow("words") << "noon" << true << true;
}

void tst_ClockRules::alarmChecks() {
    QFETCH(QString, alarm);
    QFETCH(bool, hourOk);
    QFETCH(bool, minuteOk);
    QCOMPARE(ClockRules::hourValid(alarm), hourOk);
    QCOMPARE(ClockRules::minuteValid(alarm), minuteOk);
}

// A match needs the very text the clock shows, small letters included. Passing the two checks
// above is therefore not enough for an alarm to ring.
void tst_ClockRules::alarmRings_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("alarm");
    QTest::addColumn<bool>("rings");
    QTest::newRow("1:05 pm at 13:05") << QTime(13, 5, 27) << "1:05 pm" << true;
    QTest::newRow("leading blanks typed") << QTime(13, 5) << "   1:05 pm" << true;
    QTest::newRow("leading zero never rings") << QTime(13, 5) << "01:05 pm" << false;
    QTest::newRow("capitals never ring") << QTime(13, 5) << "1:05 PM" << false;
    QTest::newRow("a minute early") << QTime(13, 4) << "1:05 pm" << false;
    QTest::newRow("hour after midnight as 0") << QTime(0, 30) << "0:30 am" << true;
    // The clock writes this minute as " 0:30 am", so an alarm written with 12 finds nothing to
    // match in the night.
    QTest::newRow("hour after midnight as 12") << QTime(0, 30) << "12:30 am" << false;
    QTest::newRow("no alarm") << QTime(0, 0) << "" << false;
    // Once its blanks are dropped this equals an empty alarm, which must not ring at any time.
    QTest::newRow("only blanks") << QTime(0, 0) << "   " << false;
}

void tst_ClockRules::alarmRings() {
    QFETCH(QTime, time);
    QFETCH(QString, alarm);
    QFETCH(bool, rings);
    // Uses the real caption and not a typed one, so a change in how the clock writes the time
    // shows up here as well.
    QCOMPARE(ClockRules::alarmMatches(ClockRules::caption(time), alarm), rings);
}

// The afternoon begins at 13:00, an hour after the caption changes to "pm"; 12:59:59 still belongs
// to the first half of the day.
void tst_ClockRules::afternoonStart_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("afternoon");
    QTest::newRow("00:00") << QTime(0, 0) << false;
    QTest::newRow("12:59") << QTime(12, 59, 59) << false;
    QTest::newRow("13:00") << QTime(13, 0) << true;
    QTest::newRow("23:59") << QTime(23, 59) << true;
}

void tst_ClockRules::afternoonStart() {
    QFETCH(QTime, time);
    QFETCH(bool, afternoon);
    QCOMPARE(ClockRules::isAfternoonStart(time), afternoon);
}

void tst_ClockRules::alarmPrompts() {
    // The gap is built from a count because 49 blanks in a literal are easily changed without
    // anyone noticing.
    const QString start =
        QStringLiteral("Input the time you want the alarm to ring.") + QString(49, QLatin1Char(' ')) +
        QStringLiteral("Use the clock format: hr:mm am(pm); for example 1:09 pm, 11:11 am. ");
    QCOMPARE(ClockRules::kAlarmPrompt,
             start + QStringLiteral("Be sure to leave a space before the 'am' or 'pm'. "));
    QCOMPARE(ClockRules::kAlarmPromptAgain, start);
}

// Slot n stands for 7:00 plus n half hours, on a 12-hour clock without am or pm. Slot 12 is 13:00,
// shown as " 1:00"; slot 29 is 21:30, shown as " 9:30". One-digit hours get a blank in front so
// that all labels are five characters wide.
void tst_ClockRules::timeLabels_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("label");
    QTest::newRow("first") << 0 << " 7:00";
    QTest::newRow("half past") << 1 << " 7:30";
    QTest::newRow("two digits") << 6 << "10:00";
    QTest::newRow("noon") << 10 << "12:00";
    QTest::newRow("after noon") << 11 << "12:30";
    QTest::newRow("one o'clock") << 12 << " 1:00";
    QTest::newRow("last") << 29 << " 9:30";
}

void tst_ClockRules::timeLabels() {
    QFETCH(int, slot);
    QFETCH(QString, label);
    std::array<QString, kScheduleSlots> labels;
    ScheduleTimes::fill(labels);
    // The filled table and the single lookup must agree, so both are held against the same
    // expected label.
    QCOMPARE(labels[slot], label);
    QCOMPARE(ScheduleTimes::label(slot), label);
}

// Nothing here needs a widget, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_ClockRules)
#include "tst_clockrules.moc"
