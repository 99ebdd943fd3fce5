/*
 * Tests ClockPanel on a bare strip, without the Day Planner around it: the time shown, the one
 * o'clock jump, the alarm with its beeps and icon, the change of date, and the dialogs that set an
 * alarm. Tests set the fake clock and call the tick themselves through tickAt(), so none waits for
 * a real minute to pass. Beeps are counted by the platform's beeper and can be run off at once
 * with flushBeeps(). Dialogs take their answers from a queue and record what was shown.
 */
#include "common/PictureBox.h"
#include "common/Twips.h"
#include "dayplanner/ClockPanel.h"
#include "support/FindControl.h"
#include "support/TestPlatform.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using quillo::ClockPanel;
using quillo::twipsToPixels;
using quillo::test::TestPlatform;

namespace {
const QDate kDay(2026, 3, 9);

// The first question alone ends with the advice about the blank before 'am' or 'pm'; after a
// format message the shorter text below is used, since the message has already said so.
const QString kPrompt = QStringLiteral(
    "Input the time you want the alarm to ring.                                                 Use the "
    "clock format: hr:mm am(pm); for example 1:09 pm, 11:11 am. Be sure to leave a space before the 'am' "
    "or 'pm'. ");
const QString kPromptAgain = QStringLiteral(
    "Input the time you want the alarm to ring.                                                 Use the "
    "clock format: hr:mm am(pm); for example 1:09 pm, 11:11 am. ");
const QString kFormatMessage = QStringLiteral(
    "Alarm setting must be writen as hr:mm am (or pm). Leave a space between the minutes and am or pm. "
    "Example - 1:32 pm, 11:04 am.");

// The strip with the clock on it, shown, and a tick at a given moment.
struct Fixture {
    // The order of members matters: the panel is given the strip's address, so the strip must be
    // built before it and destroyed after it.
    TestPlatform platform;
    QWidget strip;
    ClockPanel panel{&strip};

    Fixture() {
        strip.resize(640, 50);
        strip.show();
        // Makes kDay the day on show, so a tick on that date is not taken for a new day.
        panel.setPlanDay(kDay);
    }
    // The clock is set first because the tick reads the time from it.
    void tickAt(const QDate& date, const QTime& time) {
        platform.clock.set(date, time);
        panel.Timer1_Timer();
    }
    QPushButton* command5() const { return quillo::test::findControl<QPushButton>(strip, "Command5"); }
    quillo::PictureBox* aclock() const {
        return quillo::test::findControl<quillo::PictureBox>(strip, "aclock");
    }
    QTimer* timer1() const { return quillo::test::findControl<QTimer>(panel, "Timer1"); }
    int clockWidth() const { return command5()->width(); }
    // The time is drawn whole, not cut off by the button's edge.
    bool captionFits() const {
        // Measures with the button's present font, so a caption that fits only after the font was
        // made smaller also passes.
        return QFontMetrics(command5()->font()).horizontalAdvance(panel.caption()) < clockWidth();
    }
};
} // namespace

class tst_ClockPanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startShowsTheTimeAtOnce();
    void tickShowsTimeAndJumpsAtOneOhOne_data();
    void tickShowsTimeAndJumpsAtOneOhOne();
    void alarmRingsOnlyWhenWrittenLikeTheClock_data();
    void alarmRingsOnlyWhenWrittenLikeTheClock();
    void ringIsPacedAndRestartsRatherThanPilesUp();
    void clickingTheAlarmIconSilencesIt();
    void rollOverIsDueOnceForEachNewDate();
    void settingTheAlarm_data();
    void settingTheAlarm();
};

void tst_ClockPanel::startShowsTheTimeAtOnce() {
    Fixture f;
    f.platform.clock.set(kDay, QTime(13, 1));
    // At 13:01 this alarm and the afternoon jump are both due, which gives the checks at the end
    // something to catch if start() did a tick's work.
    f.panel.setAlarmText("1:01 pm");
    QSignalSpy jumped(&f.panel, &ClockPanel::afternoonJump);
    f.panel.start();
    QCOMPARE(f.panel.caption(), QString(" 1:01 pm"));
    QCOMPARE(f.command5()->font().pointSize(), 12);
    QVERIFY(f.timer1()->isActive());
    // With a tick every 9 seconds at least six fall in each minute, so the jump and the alarm,
    // which look for one exact minute, are not stepped over.
    QCOMPARE(f.timer1()->interval(), 9000);
    // The jump and the alarm wait for the tick.
    QCOMPARE(jumped.count(), 0);
    QVERIFY(!f.panel.isRinging());
}

void tst_ClockPanel::tickShowsTimeAndJumpsAtOneOhOne_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("jumps");
    // The hour after midnight is written as 0, not 12, while the noon hour stays 12. Each caption
    // begins with a blank.
    QTest::newRow("after midnight") << QTime(0, 15) << " 0:15 am" << 0;
    QTest::newRow("before noon") << QTime(11, 59) << " 11:59 am" << 0;
    QTest::newRow("noon hour") << QTime(12, 30) << " 12:30 pm" << 0;
    // The seconds play no part: 13:01:45 is still the jump minute, and 13:02 is already past it.
    QTest::newRow("jump minute") << QTime(13, 1, 45) << " 1:01 pm" << 1;
    QTest::newRow("after the jump") << QTime(13, 2) << " 1:02 pm" << 0;
}

void tst_ClockPanel::tickShowsTimeAndJumpsAtOneOhOne() {
    QFETCH(QTime, time);
    QFETCH(QString, caption);
    QFETCH(int, jumps);
    Fixture f;
    QSignalSpy jumped(&f.panel, &ClockPanel::afternoonJump);
    QSignalSpy rolled(&f.panel, &ClockPanel::rollOverDue);
    f.tickAt(kDay, time);
    QCOMPARE(f.panel.caption(), caption);
    // The size may drop below 12 for a long caption such as " 11:59 am"; it must not grow above
    // it.
    QVERIFY(f.command5()->font().pointSize() <= 12);
    QVERIFY(f.captionFits());
    QCOMPARE(jumped.count(), jumps);
    QCOMPARE(rolled.count(), 0);
}

// The alarm is compared with the caption as text, not as a time. "01:05 pm" and "13:05" name the
// same minute but never match; only leading blanks are forgiven.
void tst_ClockPanel::alarmRingsOnlyWhenWrittenLikeTheClock_data() {
    QTest::addColumn<QString>("alarm");
    QTest::addColumn<bool>("rings");
    QTest::newRow("as the clock shows it") << "1:05 pm" << true;
    QTest::newRow("with the clock's leading blank") << " 1:05 pm" << true;
    QTest::newRow("leading zero") << "01:05 pm" << false;
    QTest::newRow("24-hour clock") << "13:05" << false;
    QTest::newRow("no alarm") << "" << false;
}

void tst_ClockPanel::alarmRingsOnlyWhenWrittenLikeTheClock() {
    QFETCH(QString, alarm);
    QFETCH(bool, rings);
    Fixture f;
    f.panel.setAlarmText(alarm);
    f.tickAt(kDay, QTime(13, 5, 20));
    // Must come before the flush, which plays the remaining beeps and so uses up the ring.
    QCOMPARE(f.panel.isRinging(), rings);
    f.panel.flushBeeps();
    QCOMPARE(f.platform.beeper.beeps, rings ? 72 : 0);
    QCOMPARE(f.panel.aclockVisible(), rings);
    // The clock button gives up width while the alarm icon stands beside it, and the caption must
    // still fit in what is left.
    QCOMPARE(f.clockWidth(), twipsToPixels(rings ? 1000 : 1350));
    QVERIFY(f.captionFits());

    // The minute over, the beeping stops by itself but the icon waits for the user.
    f.tickAt(kDay, QTime(13, 6, 5));
    QVERIFY(!f.panel.isRinging());
    QCOMPARE(f.panel.aclockVisible(), rings);
}

void tst_ClockPanel::ringIsPacedAndRestartsRatherThanPilesUp() {
    Fixture f;
    f.panel.setAlarmText("7:30 am");
    f.tickAt(kDay, QTime(7, 30, 1));
    // The tick returns at once: the beeps come from the event loop, the window stays responsive.
    QCOMPARE(f.platform.beeper.beeps, 0);
    QTRY_VERIFY_WITH_TIMEOUT(f.platform.beeper.beeps > 0, 5000);
    // No events run between this reading and the next tick, so the count stays exact for the sum
    // below. If 3 beeps had sounded, a restart ends at 3 + 72 = 75, while piling up would end at
    // 144.
    const int sounded = f.platform.beeper.beeps;
    QVERIFY(f.panel.isRinging());

    // The next tick of the same minute starts the 72 over instead of adding another 72.
    f.tickAt(kDay, QTime(7, 30, 10));
    f.panel.flushBeeps();
    QCOMPARE(f.platform.beeper.beeps, sounded + 72);
}

void tst_ClockPanel::clickingTheAlarmIconSilencesIt() {
    Fixture f;
    f.panel.setAlarmText("7:30 am");
    f.tickAt(kDay, QTime(7, 30, 1));
    QVERIFY(!f.aclock()->picture().isNull());
    // One click does three things: it hides the icon, clears the alarm text and stops the beeps
    // still to come.
    QTest::mouseClick(f.aclock(), Qt::LeftButton);
    QVERIFY(!f.panel.aclockVisible());
    QVERIFY(f.panel.alarmText().isEmpty());
    // The width after silencing is 1365 twips, not the 1350 expected of a clock that has not rung.
    QCOMPARE(f.clockWidth(), twipsToPixels(1365));
    QVERIFY(!f.panel.isRinging());
    const int sounded = f.platform.beeper.beeps;
    // Runs the event loop for a while, so a beep still waiting there would sound and be counted.
    QTest::qWait(300);
    QCOMPARE(f.platform.beeper.beeps, sounded);

    // The rest of the minute stays quiet.
    f.tickAt(kDay, QTime(7, 30, 10));
    QVERIFY(!f.panel.isRinging());
    QVERIFY(!f.panel.aclockVisible());
}

void tst_ClockPanel::rollOverIsDueOnceForEachNewDate() {
    Fixture f;
    // Holds the clock's date at each signal, so the list shows both how often and for which day it
    // came.
    QList<QDate> rolledOn;
    // The panel takes the new day itself, so a date rolls over once even before the window has
    // reloaded and handed it back.
    connect(&f.panel, &ClockPanel::rollOverDue, &f.panel, [&] { rolledOn << f.platform.clock.today(); });

    f.tickAt(kDay, QTime(23, 59, 55));
    QVERIFY(rolledOn.isEmpty());
    // Three ticks on the new date must give one entry. setPlanDay() is not called again here, so
    // the panel alone has to remember the date.
    f.tickAt(kDay.addDays(1), QTime(0, 0, 4));
    f.tickAt(kDay.addDays(1), QTime(0, 0, 13));
    f.tickAt(kDay.addDays(1), QTime(9, 0));
    QCOMPARE(rolledOn, QList<QDate>{kDay.addDays(1)});

    // A second night in the same run, then a machine that slept for days: the first tick after it.
    f.tickAt(kDay.addDays(2), QTime(0, 0, 7));
    // Jumps from day 2 to day 6: the days between are not made up for, and only the date found on
    // waking is reported.
    f.tickAt(kDay.addDays(6), QTime(10, 42));
    f.tickAt(kDay.addDays(6), QTime(10, 42, 9));
    QCOMPARE(rolledOn, (QList<QDate>{kDay.addDays(1), kDay.addDays(2), kDay.addDays(6)}));
}

void tst_ClockPanel::settingTheAlarm_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("alarm");
    QTest::addColumn<int>("formatMessages");
    QTest::newRow("well formed") << "" << QStringList{"1:05 pm"} << "1:05 pm" << 0;
    // The hour check refuses 13 and asks again. The new answer then meets only the minute check,
    // which 00 passes, so "25:00 pm" is kept after a single message.
    QTest::newRow("hour too large: second answer unchecked")
        << "" << QStringList{"13:00 pm", "25:00 pm"} << "25:00 pm" << 1;
    QTest::newRow("minutes too large") << "" << QStringList{"11:75 am", "11:15 am"} << "11:15 am" << 1;
    // The first answer fails on the hour, the second on its 75 minutes, and the third is taken
    // without another check.
    QTest::newRow("both wrong: each check asks once")
        << "" << QStringList{"13:75 pm", "13:75 pm", "1:15 pm"} << "1:15 pm" << 2;
    // Cancel comes back as an empty text. It passes both checks and replaces the old alarm, with
    // no format message.
    QTest::newRow("cancel clears") << "1:05 pm" << QStringList{""} << "" << 0;
}

void tst_ClockPanel::settingTheAlarm() {
    QFETCH(QString, before);
    QFETCH(QStringList, answers);
    QFETCH(QString, alarm);
    QFETCH(int, formatMessages);
    Fixture f;
    f.panel.setAlarmText(before);
    // One format message stands before every answer after the first.
    for (qsizetype i = 0; i < answers.size(); ++i) {
        // Queued in the order the dialogs appear: answer, OK, answer, OK, answer.
        if (i > 0)
            f.platform.dialogs.answerMessage(quillo::MsgResult::Ok);
        f.platform.dialogs.answerInput(answers[i]);
    }
    // The scripted dialogs answer at once, so the whole exchange is over when the click returns.
    QTest::mouseClick(f.command5(), Qt::LeftButton);
    QCOMPARE(f.panel.alarmText(), alarm);
    QCOMPARE(f.platform.dialogs.pending(), 0);

    const auto& shown = f.platform.dialogs.shown;
    // The first question, then a message and a new question for each refusal: two refusals make 5
    // dialogs. The test stops here if the number is wrong, so the indexing below stays in range.
    QCOMPARE(shown.size(), 1 + 2 * formatMessages);
    QVERIFY(shown[0].input);
    QCOMPARE(shown[0].text, kPrompt);
    QCOMPARE(shown[0].title, QString("ALARM CLOCK"));
    QCOMPARE(shown[0].defaultText, before);
    for (int m = 0; m < formatMessages; ++m) {
        // Messages stand at the odd places and repeated questions at the even ones after 0; for m
        // = 1 these are 3 and 4.
        const auto& message = shown[1 + 2 * m];
        const auto& again = shown[2 + 2 * m];
        QCOMPARE(message.text, kFormatMessage);
        QCOMPARE(message.icon, quillo::MsgIcon::None);
        QCOMPARE(again.text, kPromptAgain);
        QCOMPARE(again.title, QString("ALARM CLOCK"));
        // The refused answer is offered again for correction, not the alarm that was set before.
        QCOMPARE(again.defaultText, answers[m]);
    }
}

QTEST_MAIN(tst_ClockPanel)
#include "tst_clockpanel.moc"
