/*
 * Drives the whole day planner window through its life: loading the plan and the journal,
 * reminders, saving, midnight, deletions with backup copies, printing, menus and closing. Each
 * test prepares files in the fixture's folder, sets the clock, queues the answers for the message
 * boxes it expects and only then opens the window. Afterwards it compares controls, the boxes
 * shown and the bytes on disk. Slots 0 to 29 are the half hours from 7:00 to 21:30, and 30 to 33
 * are reminders; a box index is a slot only while TopSlot is 0.
 */
#include "app/Globals.h"
#include "app/WindowRegistry.h"
#include "calendar/CalendarWindow.h"
#include "common/DayNumber.h"
#include "common/EntryBox.h"
#include "common/PictureBox.h"
#include "common/PlainTextBox.h"
#include "contacts/TodayCallsWindow.h"
#include "dayplanner/ClockPanel.h"
#include "dayplanner/DayPlannerWindow.h"
#include "dayplanner/DiaryMenu.h"
#include "dayplanner/SchedulePanel.h"
#include "dayplanner/TaskListPanel.h"
#include "dayplanner/ToolsMenu.h"
#include "notes/QuickNotesWindow.h"
#include "projects/ProjectPlannerWindow.h"
#include "support/ApcalDat.h"
#include "support/TodoDat.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace quillo;
using quillo::test::ApcalDat;
using quillo::test::TodoDat;
using Fixture = quillo::test::WindowFixture<DayPlannerWindow>;

namespace {

// A Sunday. Expected captions, weekday names and backup file names in the tests are written out
// for this date and must change with it.
const QDate kToday(2026, 12, 20);

QByteArray apcalLine(const QDate& date, int slot, const QString& text) {
    return ApcalDat().line(date, slot, text);
}

// TODO.dat with no Tools entries and the given first rows (text, done, priority); the rest empty.
QByteArray todoFile(int diaryMode, const QList<TaskRow>& rows) {
    TodoDat todo;
    todo.diaryMode(diaryMode);
    // TaskRow is written as text, done, priority, while task() takes text, priority, done. The
    // fields are passed by name to keep the two orders from being mixed up.
    for (const TaskRow& row : rows)
        todo.task(row.text, row.priority, row.done);
    return todo;
}

// The help viewer on screen, or nullptr.
QWidget* shownHelpViewer() {
    // topLevelWidgets() lists hidden windows too, so a viewer that was closed but still exists has
    // to be filtered out by its visibility.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "Detail" && top->isVisible())
            return top;
    return nullptr;
}

} // namespace

class tst_DayPlannerWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void firstStartLoadsEmptyPlanAndSavesIt();
    void damagedPlanStartsEmptyAndIsKeptAside();
    void reminders_data();
    void reminders();
    void missedRemindersFollowTodaysOnEachStart();
    void afternoonStart_data();
    void afternoonStart();
    void skippedJournalLinesAreReportedOnce();
    void unreadableJournalIsReportedAndThePlanStarts();
    void saveAppendsChangedAndEmptiedSlots();
    void failedSaveAsksBeforeQuitting_data();
    void failedSaveAsksBeforeQuitting();
    void closingSavesLikeExit();
    void rollOverSavesOldDayAndShowsEachNewDay();
    void clearAllEntriesAsksEachPart();
    void deletionsKeepACopyAtTheNextSave_data();
    void deletionsKeepACopyAtTheNextSave();
    void noCopyAsksBeforeTheSave_data();
    void noCopyAsksBeforeTheSave();
    void calendarAppendsChangedSlotsFirst();
    void printsTheDay();
    void failedRollOverSaveKeepsThePlanAndRetries();
    void helpShowsTheDayPlannerTopics();
    void menuBarInOrder();
    void accessKeysOpenTheModules_data();
    void accessKeysOpenTheModules();
    void iconsShowPressedLookWhileHeld_data();
    void iconsShowPressedLookWhileHeld();
    void iconsAreNamedButtonsForScreenReaders();
    void keysOpenQuickNotesAndTheCalls();
    void manualAndAbout();
    void dateBarShowsTheWholeDate_data();
    void dateBarShowsTheWholeDate();
    void typingAtStartGoesIntoTheFirstTask();
    void longTextsAreKeptWhole();

private:
    DayPlannerWindow* open() { return f_->open(); }
    // The index is the row on screen, so box("sked", 6) is slot 18 when TopSlot is 12.
    EntryBox* box(const char* array, int index) const { return f_->control<EntryBox>(array, index); }
    std::unique_ptr<Fixture> f_;
};

void tst_DayPlannerWindow::init() {
    f_.reset(); // the old fixture goes first: it puts back what it found
    f_ = std::make_unique<Fixture>();
    // 9:00 lies before the afternoon switch, so the schedule opens at slot 0. Tests that need
    // another hour set the clock again before they open the window.
    f_->platform.clock.set(kToday, QTime(9, 0));
}

void tst_DayPlannerWindow::firstStartLoadsEmptyPlanAndSavesIt() {
    auto window = open();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QString("form1"));
    QCOMPARE(window->windowTitle(), QString("DAY PLANNER"));
    QCOMPARE(window->dateCaption(), QString("Sunday, Dec 20, 2026"));
    // No answer is queued in this test, and a start without any files must bring up no message
    // box.
    QVERIFY(f_->platform.dialogs.shown.isEmpty());
    QCOMPARE(window->taskList().rows(), TaskRows{});

    QVERIFY(window->SaveDayPlan());
    QCOMPARE(f_->dir.read("TODO.dat"), todoFile(0, {}));
    // Nothing changed in the schedule, so the journal is not even created; no diary in mode 0.
    // The day of this start is kept for the next one.
    QCOMPARE(f_->dir.files(), (QStringList{"TODO.dat", "laststart.dat"}));
}

void tst_DayPlannerWindow::damagedPlanStartsEmptyAndIsKeptAside() {
    const QByteArray broken = "0\r\n3\r\n\"only one command\"\r\n";
    f_->dir.write("TODO.dat", broken);
    // Answers are queued before the window opens, because the boxes come up inside open(). They
    // are used in the order they were queued, one for each box.
    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    auto window = open();
    QVERIFY(window);
    // A reference, so it also shows boxes added later in the test.
    const auto& shown = f_->platform.dialogs.shown;
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].text,
             QString("Unable to load data. File may be corrupted, missing or disk drive may not "
                     "be working properly. Check for problem and try again."));
    QCOMPARE(shown[1].text, QString("TODO.dat could not be read completely. It has been kept as "
                                    "TODO.dat.damaged, and your plan is saved in a new TODO.dat."));
    // Both come once the planner is up and its hourglass gone.
    for (const auto& box : shown) {
        QVERIFY(!box.underHourglass);
        QVERIFY(box.windowsShown.contains("form1"));
    }
    QCOMPARE(window->taskList().rows(), TaskRows{});
    QCOMPARE(f_->dir.read("TODO.dat"), broken); // nothing is written before the first save

    // Some text is typed so that the new file differs from an empty plan and can be told from one
    // the load might have written.
    box("Text2", 0)->setText("Start again");
    QVERIFY(window->SaveDayPlan());
    QCOMPARE(f_->dir.read("TODO.dat.damaged"), broken);
    QCOMPARE(f_->dir.read("TODO.dat"), todoFile(0, {TaskRow{"Start again", false, ""}}));
    // Kept once: the next save replaces the new file only.
    QVERIFY(window->SaveDayPlan());
    QCOMPARE(f_->dir.files(), (QStringList{"TODO.dat", "TODO.dat.damaged", "laststart.dat"}));
}

void tst_DayPlannerWindow::reminders_data() {
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QString>("message"); // empty: no reminders box

    // The line has a reminder slot but yesterday's date, so it must not show up among today's
    // reminders.
    QTest::newRow("no lines today") << apcalLine(kToday.addDays(-1), 30, "yesterday") << QString();
    QTest::newRow("schedule only") << apcalLine(kToday, 4, "Dentist") << QString();
    // The box lists the four slots 30 to 33, each as a line break, the text and another line
    // break. Between Pills in slot 30 and Call mum in slot 33 that makes 1 + 2 + 2 + 1 = 6 breaks.
    QTest::newRow("two reminders") << apcalLine(kToday, 30, "Pills") + apcalLine(kToday, 33, "Call mum")
                                   << QString("\r\nPills\r\n\r\n\r\n\r\n\r\n\r\nCall mum\r\n");
    // An empty line for today still brings up the box, with 4 times 2 = 8 breaks and no text. What
    // counts is that a reminder line exists.
    QTest::newRow("only an empty reminder line")
        << apcalLine(kToday, 31, "") << QString("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    // The journal only grows, so a changed slot has several lines for one day and the last must
    // win.
    QTest::newRow("later line wins") << apcalLine(kToday, 30, "old") + apcalLine(kToday, 30, "new")
                                     << QString("\r\nnew\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

void tst_DayPlannerWindow::reminders() {
    QFETCH(QByteArray, journal);
    QFETCH(QString, message);
    f_->dir.write("apcal.dat", journal);
    // An answer is queued only when a box is due, so the queue matches the number of boxes
    // expected.
    if (!message.isEmpty())
        f_->platform.dialogs.answerMessage(MsgResult::Ok);
    QVERIFY(open());
    if (message.isEmpty()) {
        QVERIFY(f_->platform.dialogs.shown.isEmpty());
        return;
    }
    QCOMPARE(f_->platform.dialogs.shown.size(), 1);
    QCOMPARE(f_->platform.dialogs.shown[0].text, message);
    QCOMPARE(f_->platform.dialogs.shown[0].title, QString("Reminders for Sunday, Dec 20, 2026"));
    QCOMPARE(f_->platform.dialogs.shown[0].icon, MsgIcon::None);
}

void tst_DayPlannerWindow::missedRemindersFollowTodaysOnEachStart() {
    // laststart.dat holds a day as its DayNumber in decimal digits, followed by a line break.
    const auto number = [](const QDate& date) { return QByteArray::number(DayNumber::fromDate(date)); };
    // The last start was on Dec 17, so on Dec 20 the days 18 and 19 were missed. Only the 18th has
    // a reminder, which gives a single line in the second box.
    f_->dir.write("laststart.dat", number(kToday.addDays(-3)) + "\r\n");
    f_->dir.write("apcal.dat", ApcalDat()
                                   .line(kToday.addDays(-2), 32, "Call the bank")
                                   .line(kToday, 30, "Pills")
                                   .line(kToday.addDays(1), 30, "Seen at midnight")
                                   .line(kToday.addDays(2), 33, "Slept through"));
    // Ten seconds before midnight, so that the same window can then be taken into the next day.
    f_->platform.clock.set(kToday, QTime(23, 59, 50));
    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    auto window = open();
    QCOMPARE(f_->platform.dialogs.shown.size(), 2);
    QCOMPARE(f_->platform.dialogs.shown[0].title, QString("Reminders for Sunday, Dec 20, 2026"));
    QCOMPARE(f_->platform.dialogs.shown[1].title, QString(" Reminders of the days you missed "));
    QCOMPARE(f_->platform.dialogs.shown[1].text, QString("Fri, Dec 18: Call the bank"));
    QCOMPARE(f_->platform.dialogs.shown[1].buttons, MsgButtons::Ok);
    QCOMPARE(f_->platform.dialogs.shown[1].icon, MsgIcon::None);
    // Written by the start itself: no save has run yet in this test.
    QCOMPARE(f_->dir.read("laststart.dat"), number(kToday) + "\r\n");

    // Midnight is a start of the new day: it missed nothing. A machine that then sleeps two days
    // wakes to the day in between.
    f_->platform.clock.set(kToday.addDays(1), QTime(0, 0, 3));
    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    window->clockPanel().Timer1_Timer();
    QCOMPARE(f_->platform.dialogs.shown.size(), 3);
    QCOMPARE(f_->platform.dialogs.shown[2].title, QString("Reminders for Monday, Dec 21, 2026"));
    // From Dec 21 to Dec 23 only Dec 22 lies between, and its reminder is listed as missed. Dec 23
    // has no reminders of its own, so this tick shows one box, not two.
    f_->platform.clock.set(kToday.addDays(3), QTime(7, 0));
    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    window->clockPanel().Timer1_Timer();
    QCOMPARE(f_->platform.dialogs.shown.size(), 4);
    QCOMPARE(f_->platform.dialogs.shown[3].text, QString("Tue, Dec 22: Slept through"));
    QCOMPARE(f_->dir.read("laststart.dat"), number(kToday.addDays(3)) + "\r\n");

    // A restart on the same day shows nothing again.
    f_->restart();
    // No answer is queued for the restart. laststart.dat already names this day, and a fourth day
    // of reminders does not exist.
    QCOMPARE(f_->platform.dialogs.shown.size(), 4);
}

void tst_DayPlannerWindow::afternoonStart_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("topSlot");
    QTest::newRow("12:59") << QTime(12, 59) << 0;
    // The switch comes at 13:00 sharp. Slot 12 is 7:00 plus 12 half hours, that is 13:00, and with
    // 18 rows on screen it is also the last start that fills them all: 12 + 17 = 29.
    QTest::newRow("13:00") << QTime(13, 0) << 12;
    QTest::newRow("23:59") << QTime(23, 59) << 12;
    QTest::newRow("00:30") << QTime(0, 30) << 0;
}

void tst_DayPlannerWindow::afternoonStart() {
    QFETCH(QTime, time);
    QFETCH(int, topSlot);
    f_->platform.clock.set(kToday, time);
    // Slots 12 and 0 both hold text, so the first row tells which end of the day is on screen
    // whichever way the case goes.
    f_->dir.write("apcal.dat", apcalLine(kToday, 12, "Lunch with Ann") + apcalLine(kToday, 0, "Run"));
    QVERIFY(open());
    QCOMPARE(int(TopSlot), topSlot);
    QCOMPARE(box("sked", 0)->text(), topSlot == 12 ? QString("Lunch with Ann") : QString("Run"));
    // The time labels must move with the rows, and 13:00 is shown as 1:00.
    QCOMPARE(box("Text5", 0)->text(), topSlot == 12 ? QString(" 1:00") : QString(" 7:00"));
}

void tst_DayPlannerWindow::skippedJournalLinesAreReportedOnce() {
    // Three lines cannot be used: one without any form, one with slot 99 and a last one that is
    // cut off. Together they give one message, and the good lines on either side of the first two
    // are still loaded.
    f_->dir.write("apcal.dat", apcalLine(kToday, 2, "Before") + "garbage line\r\n" +
                                   apcalLine(kToday, 99, "bad") + apcalLine(kToday, 3, "After") + "4637");
    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    auto window = open();
    QCOMPARE(f_->platform.dialogs.shown.size(), 1);
    QVERIFY(f_->platform.dialogs.shown[0].text.startsWith("Unable to load data."));
    // Shown once the planner is up, no longer under the hourglass of its load.
    QVERIFY(!f_->platform.dialogs.shown[0].underHourglass);
    QVERIFY(f_->platform.dialogs.shown[0].windowsShown.contains("form1"));
    // TodaySlots is indexed by slot and does not depend on where the view stands.
    QCOMPARE(TodaySlots[2], QString("Before"));
    QCOMPARE(TodaySlots[3], QString("After"));
    QVERIFY(window);
}

void tst_DayPlannerWindow::unreadableJournalIsReportedAndThePlanStarts() {
    f_->dir.write("TODO.dat", todoFile(0, {TaskRow{"Still here", false, "1"}}));
    // A folder with the journal's name exists but cannot be read as a file, which makes the read
    // fail without touching permissions. The relative path counts on the fixture's folder being
    // the working folder.
    QVERIFY(QDir().mkdir("apcal.dat"));
    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    auto window = open();
    QVERIFY(window);
    QCOMPARE(f_->platform.dialogs.shown.size(), 1);
    QVERIFY(f_->platform.dialogs.shown[0].text.startsWith("Unable to load data."));
    // The plan is a separate file, so trouble with the journal must not cost the user the task
    // list.
    QCOMPARE(window->taskList().rows()[0].text, QString("Still here"));
}

void tst_DayPlannerWindow::saveAppendsChangedAndEmptiedSlots() {
    const QByteArray journal = apcalLine(kToday, 1, "Gym") + apcalLine(kToday, 2, "Standup");
    f_->dir.write("apcal.dat", journal);
    auto window = open();
    // The boxes are edited in the order 2, 1, 5, but the expected lines stand in the order 1, 2,
    // 5: the save goes through the slots, not through the edits.
    box("sked", 2)->setText("Standup at 9");
    box("sked", 1)->setText(QString()); // erased with the keyboard
    box("sked", 5)->setText("Dentist");

    QVERIFY(window->SaveDayPlan());
    // The emptied slot needs a line of its own. Without it, the older Gym line would be the last
    // for slot 1 and the text would come back at the next load.
    const QByteArray once =
        apcalLine(kToday, 1, "") + apcalLine(kToday, 2, "Standup at 9") + apcalLine(kToday, 5, "Dentist");
    QCOMPARE(f_->dir.read("apcal.dat"), journal + once);
    // What was written is what the store holds: a second save appends nothing, a retyped text again.
    QVERIFY(window->SaveDayPlan());
    QCOMPARE(f_->dir.read("apcal.dat"), journal + once);
    box("sked", 1)->setText("Gym");
    QVERIFY(window->SaveDayPlan());
    // Gym is compared with the empty text saved last, not with the journal's first line, so it
    // counts as a change and is written again.
    QCOMPARE(f_->dir.read("apcal.dat"), journal + once + apcalLine(kToday, 1, "Gym"));
}

// At the program's end every window that saves asks before its unsaved work is lost.
void tst_DayPlannerWindow::failedSaveAsksBeforeQuitting_data() {
    QTest::addColumn<QString>("failing"); // the file that cannot be replaced
    QTest::addColumn<QString>("error");   // what its save says
    const QString dayPlanError = QStringLiteral(
        "Error in saving your data. Your disk may be full or your media may not be ready for some reason.");
    QTest::newRow("the day plan") << "TODO.dat" << dayPlanError;
    QTest::newRow("the Project Planner") << "project.dat"
                                         << "Unable to save data";
    QTest::newRow("Quick Notes") << "rem.dat"
                                 << "Unable to save data";
}

void tst_DayPlannerWindow::failedSaveAsksBeforeQuitting() {
    QFETCH(QString, failing);
    QFETCH(QString, error);
    auto window = open();
    window->show();
    // The window whose save is to fail must be open, as only loaded windows take part in the save
    // at the end. For project.dat some text is typed as well, so that it can be looked for
    // afterwards.
    if (failing == "project.dat") {
        auto* planner = WindowRegistry::show<ProjectPlannerWindow>(Showing::Modeless);
        planner->openProject(0);
        QTest::keyClicks(planner->findChild<QWidget*>("ITEM_0"), "Roof");
    } else if (failing == "rem.dat") {
        QVERIFY(WindowRegistry::show<QuickNotesWindow>(Showing::Modeless));
    }
    // Done only after the windows are open, so that their loading is not disturbed and the failure
    // falls on the save.
    QVERIFY(QDir().mkdir(failing));                    // the file cannot be replaced
    f_->platform.dialogs.answerMessage(MsgResult::Ok); // the save's message
    f_->platform.dialogs.answerMessage(MsgResult::No); // stay
    // What failed goes to the log, for a user's report; the box shows the module's own words.
    if (failing == "TODO.dat")
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Saving the day plan to TODO\\.dat failed: .+"));
    // One close() leads to both boxes: first the failed save's message, then the question whether
    // to quit. The answer No must leave the window on screen.
    window->close();
    QVERIFY(window->isVisible());
    QVERIFY(f_->platform.dialogs.shown[0].text.startsWith(error));
    // The module's own words stand first, the system's reason and the file below them.
    if (failing == "TODO.dat") {
        QCOMPARE(f_->platform.dialogs.shown[0].text, error + "\n\nReason: not a regular file (TODO.dat)");
        QCOMPARE(f_->platform.dialogs.shown[0].icon, MsgIcon::Exclamation);
    }
    QCOMPARE(f_->platform.dialogs.shown[1].text,
             QString("Quit anyway? Changes since the last save will be lost."));
    QCOMPARE(f_->platform.dialogs.shown[1].icon, MsgIcon::Exclamation);
    // No is the default, so a hasty Enter key does not throw the changes away.
    QCOMPARE(f_->platform.dialogs.shown[1].defaultButton, MsgResult::No);
    QCOMPARE(f_->platform.dialogs.shown.size(), 2);
    // The window whose save failed is still there with what was typed.
    if (failing == "project.dat")
        QCOMPARE(WindowRegistry::loaded<ProjectPlannerWindow>()->findChild<PlainTextBox*>("ITEM_0")->text(),
                 QString("Roof"));
    if (failing == "rem.dat")
        QVERIFY(WindowRegistry::loaded<QuickNotesWindow>());

    // The folder is still in the way, so the second attempt fails the same way and needs two
    // answers again. This time Yes lets the program end.
    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    f_->platform.dialogs.answerMessage(MsgResult::Yes); // quit anyway
    window->exits_Click();
    QVERIFY(!window->isVisible());
    // Quitting must also take down the module windows, whether or not their own save was the one
    // that failed.
    QVERIFY(!WindowRegistry::loaded<ProjectPlannerWindow>() && !WindowRegistry::loaded<QuickNotesWindow>());
    QCOMPARE(f_->platform.dialogs.pending(), 0);
}

void tst_DayPlannerWindow::closingSavesLikeExit() {
    auto window = open();
    window->show();
    box("Text2", 0)->setText("Write report");
    box("Text1", 0)->setText("1");
    box("sked", 4)->setText("Dentist");
    // Closes by the window's own close, not by exits_Click(), and must leave the same two files
    // behind.
    window->close();
    QVERIFY(!window->isVisible());
    QCOMPARE(f_->dir.read("TODO.dat"), todoFile(0, {TaskRow{"Write report", false, "1"}}));
    QCOMPARE(f_->dir.read("apcal.dat"), apcalLine(kToday, 4, "Dentist"));
}

void tst_DayPlannerWindow::rollOverSavesOldDayAndShowsEachNewDay() {
    // The plan uses diary mode 1, so the change of day also writes dpdiary.txt; the first-start
    // test shows that mode 0 leaves no diary.
    f_->dir.write("TODO.dat", todoFile(1, {TaskRow{"Carry on", false, "2"}}));
    f_->dir.write("apcal.dat",
                  apcalLine(kToday.addDays(1), 0, "New day run") + apcalLine(kToday.addDays(5), 3, "Later"));
    // Shortly before midnight, so that the first tick below crosses into the next day.
    f_->platform.clock.set(kToday, QTime(23, 59, 50));
    auto window = open();
    QCOMPARE(int(TopSlot), 12);              // started in the evening
    box("sked", 6)->setText("Late meeting"); // slot 18, 4:00 PM
    // The view is moved after typing, so the text of slot 18 now stands in row 15. It must still
    // be saved under slot 18, and the new day must start again at slot 0.
    TopSlot = 3;
    window->schedule().showRows();

    f_->platform.clock.set(kToday.addDays(1), QTime(0, 0, 3));
    // The timer's handler is called directly, so the test need not wait for a real tick and the
    // clock alone decides what day it is.
    window->clockPanel().Timer1_Timer();
    // Yesterday's change is filed under yesterday, in the journal and in the diary.
    QVERIFY(f_->dir.read("apcal.dat").endsWith(apcalLine(kToday, 18, "Late meeting")));
    QVERIFY(f_->dir.read("dpdiary.txt").startsWith("DIARY FOR: 12-20-2026\r\n"));
    QCOMPARE(window->dateCaption(), QString("Monday, Dec 21, 2026"));
    QCOMPARE(int(TopSlot), 0);
    QCOMPARE(box("sked", 0)->text(), QString("New day run"));
    // Slot 18 of the new day is empty: yesterday's text was saved and not carried over, while the
    // task list below was.
    QCOMPARE(TodaySlots[18], QString());
    QCOMPARE(window->taskList().rows()[0].text, QString("Carry on"));

    // The next tick of the same day changes nothing; a machine that slept several days catches up.
    const QByteArray diary = f_->dir.read("dpdiary.txt");
    window->clockPanel().Timer1_Timer();
    QCOMPARE(f_->dir.read("dpdiary.txt"), diary);
    f_->platform.clock.set(kToday.addDays(5), QTime(7, 30));
    window->clockPanel().Timer1_Timer();
    QCOMPARE(window->dateCaption(), QString("Friday, Dec 25, 2026"));
    QCOMPARE(box("sked", 3)->text(), QString("Later"));
    // The diary ends with the 21st, the last day the planner was showing. The days from 22 to 24
    // were slept through and get no page.
    QVERIFY(f_->dir.read("dpdiary.txt").endsWith("DIARY FOR: 12-21-2026\r\n 7:00---New day run\r\n"));
}

void tst_DayPlannerWindow::clearAllEntriesAsksEachPart() {
    f_->dir.write("TODO.dat", todoFile(0, {TaskRow{"Keep me", false, "1"}}));
    f_->dir.write("apcal.dat", apcalLine(kToday, 0, "Go"));
    auto window = open();
    // The first answer opens the way to two more questions, one for each part. Different answers
    // to these two show that each part goes by its own.
    f_->platform.dialogs.answerMessage(MsgResult::Yes); // clear all?
    f_->platform.dialogs.answerMessage(MsgResult::No);  // the task list: no
    f_->platform.dialogs.answerMessage(MsgResult::Yes); // the schedule: yes
    window->trash_Click();
    QCOMPARE(f_->platform.dialogs.shown[0].text,
             QString("This will clear all of the contents of today's planner...are you sure?"));
    QCOMPARE(f_->platform.dialogs.shown[0].title, QString("Clear?"));
    QCOMPARE(f_->platform.dialogs.shown[0].buttons, MsgButtons::YesNo);
    QCOMPARE(f_->platform.dialogs.shown[0].icon, MsgIcon::Exclamation);
    QCOMPARE(window->taskList().rows()[0].text, QString("Keep me"));
    QCOMPARE(box("sked", 0)->text(), QString());
    // One line was there and 30 were added, one for each schedule slot, though only slot 0 held
    // text. No save is called here: the clearing writes the journal itself.
    QCOMPARE(f_->dir.read("apcal.dat").count('\n'), 1 + 30);
    QCOMPARE(f_->platform.dialogs.pending(), 0);
}

void tst_DayPlannerWindow::deletionsKeepACopyAtTheNextSave_data() {
    QTest::addColumn<QString>("step");
    QTest::newRow("a task deleted") << "task";
    QTest::newRow("the list cleared") << "clear";
    QTest::newRow("a Tools entry deleted") << "tool";
}

void tst_DayPlannerWindow::deletionsKeepACopyAtTheNextSave() {
    QFETCH(QString, step);
    // Two tools and two tasks, so that each kind of deletion leaves something behind that differs
    // from the file before it.
    f_->dir.write("TODO.dat",
                  TodoDat().tool("xterm").tool("gedit").task("Done already", "1", true).task("Keep"));
    auto window = open();
    // Earlier edits, saved: no copy, as nothing was deleted.
    QTest::keyClicks(box("Text2", 1), " this");
    QVERIFY(window->SaveDayPlan());
    QVERIFY(!QFileInfo::exists("backups"));
    // Read after the first save, since the copy must hold the file as it stood just before the
    // deletion, with the earlier edit in it.
    const QByteArray beforeStep = f_->dir.read("TODO.dat");

    const auto deleteOnce = [&] {
        if (step == "task") {
            window->taskList().Clrtskbut_Click(0); // marks it done, as it was
            window->taskList().Clrtskbut_Click(0); // and deletes it
        } else if (step == "clear") {
            f_->platform.dialogs.answerMessage(MsgResult::Yes);
            window->taskList().Command3_Click();
        } else {
            // The entry to delete is asked for by number, so the answer goes to the input queue
            // instead of the message queue.
            f_->platform.dialogs.answerInput("1");
            window->toolsMenu().delatool_Click();
        }
    };
    deleteOnce();
    QVERIFY(!QFileInfo::exists("backups")); // the file is not touched before the save
    // The copy's name ends in the time of the save, not of the deletion: 9:30:15 becomes 093015.
    f_->platform.clock.set(kToday, QTime(9, 30, 15));
    QVERIFY(window->SaveDayPlan());
    QCOMPARE(QDir("backups").entryList(QDir::Files), QStringList{"TODO.dat.2026-12-20-093015"});
    QCOMPARE(f_->dir.read("backups/TODO.dat.2026-12-20-093015"), beforeStep);
    QVERIFY(f_->dir.read("TODO.dat") != beforeStep);

    // More deletions in the same run keep that one copy.
    window->taskList().Clrtskbut_Click(1);
    window->taskList().Clrtskbut_Click(1);
    f_->platform.clock.set(kToday, QTime(9, 45));
    QVERIFY(window->SaveDayPlan());
    QCOMPARE(QDir("backups").entryList(QDir::Files), QStringList{"TODO.dat.2026-12-20-093015"});
    QCOMPARE(f_->platform.dialogs.pending(), 0);
}

void tst_DayPlannerWindow::noCopyAsksBeforeTheSave_data() {
    QTest::addColumn<MsgResult>("answer");
    QTest::newRow("No: nothing is saved") << MsgResult::No;
    QTest::newRow("Yes: saved without a copy") << MsgResult::Yes;
}

void tst_DayPlannerWindow::noCopyAsksBeforeTheSave() {
    QFETCH(MsgResult, answer);
    const QByteArray plan = TodoDat().task("Done already", "1", true);
    f_->dir.write("TODO.dat", plan);
    // A file named backups keeps the folder of that name from being created, so no copy can be
    // made.
    f_->dir.write("backups", "a file where the folder should be");
    auto window = open();
    // Two calls as a rule, one to mark and one to delete; the deletion is what makes the next save
    // want a copy.
    window->taskList().Clrtskbut_Click(0);
    window->taskList().Clrtskbut_Click(0);
    box("sked", 2)->setText("Meeting");
    f_->platform.dialogs.answerMessage(answer);
    // Refusing must count as a failed save, because callers such as the closing of the window go
    // by this result.
    QCOMPARE(window->SaveDayPlan(), answer == MsgResult::Yes);
    QCOMPARE(f_->platform.dialogs.shown.size(), 1);
    QCOMPARE(f_->platform.dialogs.shown[0].text,
             QString("A copy of TODO.dat could not be kept in the backups folder. Go on without it?"));
    QCOMPARE(f_->platform.dialogs.shown[0].title, QString("QUILLO"));
    QCOMPARE(f_->platform.dialogs.shown[0].defaultButton, MsgResult::No);
    if (answer == MsgResult::No) {
        // Neither file is written after No, so the question comes before the first write and the
        // plan and the journal stay in step.
        QCOMPARE(f_->dir.read("TODO.dat"), plan);
        QVERIFY(!f_->dir.exists("apcal.dat"));
    } else {
        QCOMPARE(f_->dir.read("TODO.dat"), todoFile(0, {}));
        // Saved: the next save has nothing new to keep, so it does not ask again.
        QVERIFY(window->SaveDayPlan());
        QCOMPARE(f_->platform.dialogs.shown.size(), 1);
    }
}

void tst_DayPlannerWindow::calendarAppendsChangedSlotsFirst() {
    auto window = open();
    // At 9:00 the view starts at slot 0, so row 14 is slot 14, and the calendar's box for that
    // slot is skdat_14.
    box("sked", 14)->setText("Call the bank");
    window->calen_Click();
    // No save was called: opening the calendar writes the changed slot, so the calendar shows a
    // text typed a moment before.
    QCOMPARE(f_->dir.read("apcal.dat"), apcalLine(kToday, 14, "Call the bank"));
    auto* calendar = WindowRegistry::loaded<CalendarWindow>();
    QVERIFY(calendar && calendar->isVisible());
    QCOMPARE(calendar->findChild<QLineEdit*>("skdat_14")->text(), QString("Call the bank"));
}

void tst_DayPlannerWindow::printsTheDay() {
    f_->dir.write("TODO.dat", todoFile(0, {TaskRow{"Write report", true, "1"}}));
    f_->dir.write("apcal.dat", apcalLine(kToday, 29, "Read"));
    auto window = open();
    window->printsday_Click();
    const QStringList lines = f_->platform.printer.lines();
    QCOMPARE(f_->platform.printer.documents, 1);
    // The page has 53 lines: 6 of heading, 14 for tasks, 3 between and 30 for the schedule. The
    // first task is therefore lines[6], and the last line is slot 29, 21:30, printed as 9:30.
    QCOMPARE(lines.size(), 2 + 1 + 1 + 1 + 1 + 14 + 1 + 1 + 1 + 30);
    QVERIFY(lines[2].endsWith("Sunday, Dec 20, 2026"));
    QCOMPARE(lines[6], QString("          1    Write report"));
    QCOMPARE(lines.last(), QString("      9:30    Read"));
}

void tst_DayPlannerWindow::failedRollOverSaveKeepsThePlanAndRetries() {
    auto window = open();
    box("Text2", 0)->setText("Unsaved task");
    QVERIFY(QDir().mkdir("TODO.dat"));
    f_->platform.clock.set(kToday.addDays(1), QTime(0, 0, 5));
    f_->platform.dialogs.answerMessage(MsgResult::Ok); // the save's message
    window->clockPanel().Timer1_Timer();
    // The date must not move on when the old day could not be saved, or its unsaved entries would
    // end up under the wrong day.
    QCOMPARE(window->dateCaption(), QString("Sunday, Dec 20, 2026"));
    QCOMPARE(window->taskList().rows()[0].text, QString("Unsaved task"));

    QVERIFY(QDir().rmdir("TODO.dat"));
    // The window still shows the old day, so the next tick finds the day changed again and
    // retries. This time the save succeeds and no answer is needed.
    window->clockPanel().Timer1_Timer();
    QCOMPARE(window->dateCaption(), QString("Monday, Dec 21, 2026"));
    QCOMPARE(window->taskList().rows()[0].text, QString("Unsaved task"));
    QCOMPARE(f_->platform.dialogs.pending(), 0);
}

void tst_DayPlannerWindow::helpShowsTheDayPlannerTopics() {
    auto window = open();
    window->totu_Click();
    // Shown without waiting: the call has returned with the viewer open.
    QWidget* viewer = shownHelpViewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(), QString(" Day Planner Information"));
    auto* list = viewer->findChild<QComboBox*>("DetailList");
    QVERIFY(list);
    // The count and the last title are those of DayPlannerHelp::topics(), so the viewer must have
    // received the whole list in its order.
    QCOMPARE(list->count(), 19);
    QCOMPARE(list->itemText(18), QString("exit"));
    viewer->close();
}

void tst_DayPlannerWindow::menuBarInOrder() {
    auto window = open();
    QStringList bar;
    for (QAction* action : window->menuBar()->actions())
        bar << action->text();
    // The letter after each ampersand is the Alt key. F, A, P, C, D, I, O and H are all different,
    // so no key is shared by two menus.
    QCOMPARE(bar, (QStringList{"&File", "&Appointments", "&Projects", "&Contacts", "&Decision Aids", "D&iary",
                               "T&ools", "&Help"}));
    QStringList file;
    for (QAction* action : window->menuBar()->actions().first()->menu()->actions())
        file << (action->isSeparator() ? QString("-") : action->text());
    QCOMPARE(file, (QStringList{"&Clear All Entries", "&Save", "E&xit", "-", "&Manual", "&About"}));
    QStringList aids;
    // Reached by position: entry 4 is Decision Aids, whose place was checked just above.
    for (QAction* action : window->menuBar()->actions()[4]->menu()->actions())
        aids << action->text();
    QCOMPARE(aids, QStringList{"&Crystal Ball"});
}

void tst_DayPlannerWindow::accessKeysOpenTheModules_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("module"); // named by the box that stands in for it for now
    QTest::addColumn<QString>("window"); // or the window it opens
    QTest::newRow("Alt+A") << int(Qt::Key_A) << QString() << QString("schedule");
    QTest::newRow("Alt+P") << int(Qt::Key_P) << QString() << QString("MAST");
    QTest::newRow("Alt+C") << int(Qt::Key_C) << QString() << QString("TRacker");
    QTest::newRow("Alt+H") << int(Qt::Key_H) << QString() << QString("Detail");
}

void tst_DayPlannerWindow::accessKeysOpenTheModules() {
    QFETCH(int, key);
    QFETCH(QString, module);
    QFETCH(QString, window);
    auto form = open();
    form->show();
    form->activateWindow();
    // The menu bar's access keys work as shortcuts, which Qt only delivers in an active window, so
    // the key must wait for the activation.
    QVERIFY(QTest::qWaitForWindowActive(form));
    if (!module.isEmpty())
        f_->platform.dialogs.answerMessage(MsgResult::Ok);
    QTest::keyClick(form, Qt::Key(key), Qt::AltModifier);
    if (module.isEmpty()) {
        QWidget* opened = nullptr;
        // The window is looked for by object name among all top-level windows, and a loaded but
        // hidden one does not count as opened.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == window && top->isVisible())
                opened = top;
        QVERIFY(opened);
        QVERIFY(f_->platform.dialogs.shown.isEmpty());
        opened->close();
        return;
    }
    QCOMPARE(f_->platform.dialogs.shown.size(), 1);
    QVERIFY2(f_->platform.dialogs.shown[0].text.contains(module),
             qPrintable(f_->platform.dialogs.shown[0].text));
}

void tst_DayPlannerWindow::iconsShowPressedLookWhileHeld_data() {
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("pressedFrom");
    QTest::addColumn<QString>("releasedFrom");
    QTest::addColumn<QString>("module");
    // An empty module: the icon opens its window rather than a message.
    QTest::newRow("apcal") << "apcal"
                           << "apcaldn"
                           << "apcalup"
                           << "";
    // For this icon the endings are the other way round: projup is the pressed picture and projdn
    // the released one. In the other four rows dn is pressed.
    QTest::newRow("proj") << "proj"
                          << "projup"
                          << "projdn"
                          << "";
    QTest::newRow("trac") << "trac"
                          << "tracdn"
                          << "tracup"
                          << "";
    QTest::newRow("ToCalls") << "ToCalls"
                             << "phonedn"
                             << "phoneup"
                             << "";
    QTest::newRow("remrem") << "remrem"
                            << "notedn"
                            << "noteup"
                            << "";
}

void tst_DayPlannerWindow::iconsShowPressedLookWhileHeld() {
    QFETCH(QString, icon);
    QFETCH(QString, pressedFrom);
    QFETCH(QString, releasedFrom);
    QFETCH(QString, module);
    auto window = open();
    window->show();
    auto* box = window->findChild<PictureBox*>(icon);
    auto* pressed = window->findChild<PictureBox*>(pressedFrom);
    auto* released = window->findChild<PictureBox*>(releasedFrom);
    QVERIFY(box && pressed && released);
    // The two looks are kept in hidden boxes inside the window, and the visible icon takes its
    // picture from one or the other.
    QVERIFY(pressed->isHidden() && released->isHidden());
    // If both pictures were the same, the comparisons below would pass without the icon ever
    // changing.
    QVERIFY(pressed->picture().toImage() != released->picture().toImage());
    QCOMPARE(box->picture().toImage(), released->picture().toImage());

    QTest::mousePress(box, Qt::LeftButton);
    QCOMPARE(box->picture().toImage(), pressed->picture().toImage());
    QVERIFY(f_->platform.dialogs.shown.isEmpty()); // nothing opens before the button is let go
    if (!module.isEmpty())
        f_->platform.dialogs.answerMessage(MsgResult::Ok);
    // The click counts at the release: the picture goes back and the module opens in the same
    // step.
    QTest::mouseRelease(box, Qt::LeftButton);
    QCOMPARE(box->picture().toImage(), released->picture().toImage());
    if (module.isEmpty()) {
        QVERIFY(f_->platform.dialogs.shown.isEmpty());
        return;
    }
    QCOMPARE(f_->platform.dialogs.shown.size(), 1);
    QVERIFY(f_->platform.dialogs.shown[0].text.contains(module));
}

void tst_DayPlannerWindow::iconsAreNamedButtonsForScreenReaders() {
    auto window = open();
    const QList<std::pair<const char*, const char*>> icons = {
        {"apcal", "Open the Appointment Calendar"},
        {"proj", "Open the Project Planner"},
        {"trac", "Open the Contact Tracker"},
        {"ToCalls", "Show the calls planned for today"},
        {"remrem", "Open Quick Notes"},
        {"aclock", "Turn off the alarm"},
        {"Delpic", "Delete schedule items: drag them onto this arrow"},
    };
    for (const auto& [name, accessibleName] : icons) {
        auto* box = window->findChild<PictureBox*>(QLatin1String(name));
        QVERIFY2(box, name);
        // Asks Qt for the interface a screen reader would use, so the role and the name are
        // checked as they are announced and not as properties of the widget.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), QString::fromLatin1(accessibleName));
    }
    // The panels and the hidden images stay what they are.
    for (const char* name : {"Picture2", "apcalup", "notedn"})
        QCOMPARE(QAccessible::queryAccessibleInterface(window->findChild<PictureBox*>(QLatin1String(name)))
                     ->role(),
                 QAccessible::Client);
}

void tst_DayPlannerWindow::keysOpenQuickNotesAndTheCalls() {
    auto window = open();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // From a task box, as the user types there.
    QWidget* focus = f_->control<EntryBox>("Text2", 3);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(WindowRegistry::loaded<TodayCallsWindow>());
    QVERIFY(WindowRegistry::loaded<TodayCallsWindow>()->isVisible());
    // Ctrl+L must open the calls alone. The check has to stand before Ctrl+N, which opens Quick
    // Notes.
    QVERIFY(!WindowRegistry::loaded<QuickNotesWindow>());
    // The calls window has come up in front, so the planner is activated and the box focused again
    // before the next key.
    focus->activateWindow();
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(WindowRegistry::loaded<QuickNotesWindow>());
    QVERIFY(WindowRegistry::loaded<QuickNotesWindow>()->isVisible());
    QCOMPARE(f_->control<EntryBox>("Text2", 3)->text(), QString()); // the keys typed nothing
}

void tst_DayPlannerWindow::manualAndAbout() {
    auto window = open();
    window->manual_Click();
    // The fixture records the command line instead of starting a program. A start that succeeds
    // shows no message.
    QCOMPARE(f_->platform.programs.started, QStringList{"write.exe quman.wri"});
    QVERIFY(f_->platform.dialogs.shown.isEmpty());

    // From here on each start fails, so the same click leads to the message.
    f_->platform.programs.failAll = true;
    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    window->manual_Click();
    QCOMPARE(f_->platform.dialogs.shown.size(), 1);
    QCOMPARE(
        f_->platform.dialogs.shown[0].text,
        QString("To view/print the Manual you must have Microsoft WRITE in this directory as well as the "
                "QUMAN.WRI file that came with this program."));
    QCOMPARE(f_->platform.dialogs.shown[0].buttons, MsgButtons::Ok);
    QCOMPARE(f_->platform.dialogs.shown[0].icon, MsgIcon::None);

    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    window->about_Click();
    // Only the text before the first line break is compared, so the rest of the box may change
    // without breaking the test.
    QCOMPARE(f_->platform.dialogs.shown[1].text.section("\r\n", 0, 0),
             QString("This is the Quillo Planner, version 2.0."));
    QCOMPARE(f_->platform.dialogs.shown[1].icon, MsgIcon::None);
    QCOMPARE(f_->platform.dialogs.pending(), 0);
}

void tst_DayPlannerWindow::dateBarShowsTheWholeDate_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("caption");
    // Long weekday names test the width; the last row also shows that the day is written with two
    // digits.
    QTest::newRow("Wednesday") << QDate(2026, 9, 30) << QString("Wednesday, Sep 30, 2026");
    QTest::newRow("Saturday") << QDate(2026, 9, 26) << QString("Saturday, Sep 26, 2026");
    QTest::newRow("Thursday") << QDate(2026, 9, 24) << QString("Thursday, Sep 24, 2026");
    QTest::newRow("short") << QDate(2026, 5, 1) << QString("Friday, May 01, 2026");
}

void tst_DayPlannerWindow::dateBarShowsTheWholeDate() {
    QFETCH(QDate, day);
    QFETCH(QString, caption);
    f_->platform.clock.set(day, QTime(9, 0));
    QVERIFY(open());
    auto* bar = f_->control<QPushButton>("Command4");
    QCOMPARE(bar->text(), caption);
    // The caption fits between the button's margins, in the bar's bold type.
    const int room = bar->width() - bar->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, bar) -
                     2 * bar->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, bar);
    // The bar's font depends on the width available, so the text is measured in the font the bar
    // really has. On failure the message gives the point size and the room.
    QVERIFY2(QFontMetrics(bar->font()).horizontalAdvance(caption) <= room,
             qPrintable(QString("%1 pt, room %2").arg(bar->font().pointSize()).arg(room)));
    QVERIFY(bar->font().bold());
    // The size may shrink to make the date fit, but only between 12 and 7 points, so that the date
    // stays readable.
    QVERIFY(bar->font().pointSize() <= 12 && bar->font().pointSize() >= 7);
}

void tst_DayPlannerWindow::typingAtStartGoesIntoTheFirstTask() {
    auto window = open();
    EntryBox* first = box("Text2", 0);
    // The focus may arrive only when the event loop has run, so the check is repeated until it
    // does.
    QTRY_COMPARE(QApplication::focusWidget(), first);
    QTest::keyClicks(QApplication::focusWidget(), "Buy milk");
    QCOMPARE(first->text(), QString("Buy milk"));
    QVERIFY(f_->platform.dialogs.shown.isEmpty()); // a Space opened no calendar

    // The strip's buttons follow the last schedule row, left to right.
    box("sked", 17)->setFocus();
    QStringList order;
    // Each Tab goes to whichever widget has the focus at that moment, so the loop walks the chain
    // and notes ten stops, as many as the list below has names.
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"Command3", "sort", "Command4", "Command5", "skedown", "skedup", "skdn",
                                 "skup", "Command6", "printsday"}));
    Q_UNUSED(window);
}

void tst_DayPlannerWindow::longTextsAreKeptWhole() {
    // Longer than a line edit's own limit of 32,767 characters: loaded and saved whole.
    const QString task(40000, QChar('t'));
    // The last character differs from the others, so a text that lost its end would show even
    // where its length is not compared.
    const QString slot = QString(39999, QChar('s')) + QChar('!');
    const QByteArray todo = TodoDat().task(task, "1");
    const QByteArray journal = apcalLine(kToday, 3, slot);
    f_->dir.write("TODO.dat", todo);
    f_->dir.write("apcal.dat", journal);
    auto window = open();
    QCOMPARE(box("Text2", 0)->text().size(), 40000);
    QCOMPARE(box("sked", 3)->text(), slot);
    // Leaves by the normal exit, which saves both files. A text cut short on loading would differ
    // from the journal and be appended as a change, and the plan would come back shorter.
    window->exits_Click();
    QCOMPARE(f_->dir.read("TODO.dat"), todo);
    QCOMPARE(f_->dir.read("apcal.dat"), journal); // nothing changed, so nothing appended
}

QTEST_MAIN(tst_DayPlannerWindow)
#include "tst_dayplannerwindow.moc"
