#include "app/Globals.h"
#include "app/WindowRegistry.h"
#include "calendar/CalendarWindow.h"
#include "common/DayNumber.h"
#include "common/PictureBox.h"
#include "dayplanner/ClockPanel.h"
#include "dayplanner/DayPlannerWindow.h"
#include "dayplanner/DiaryMenu.h"
#include "dayplanner/EntryBox.h"
#include "dayplanner/SchedulePanel.h"
#include "dayplanner/TaskListPanel.h"
#include "support/TempWorkDir.h"
#include "support/TestPlatform.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace quillo;
using quillo::test::TempWorkDir;
using quillo::test::TestPlatform;

namespace {

const QDate kToday(2026, 12, 20);

QByteArray apcalLine(const QDate& date, int slot, const QByteArray& text) {
    return QByteArray::number(DayNumber::fromDate(date)) + ',' + QByteArray::number(slot) + ",\"" + text +
           "\"\r\n";
}

// TODO.dat with no Tools entries and the given first rows (text, done, priority); the rest empty.
QByteArray todoFile(int diaryMode, const QList<TaskRow>& rows) {
    QByteArray bytes = QByteArray::number(diaryMode) + "\r\n0\r\n";
    for (int i = 0; i < kTaskRows; ++i) {
        TaskRow row = i < rows.size() ? rows[i] : TaskRow{};
        bytes += '"' + row.text.toUtf8() + "\"\r\n" + (row.done ? "1" : "0") + "\r\n\"" +
                 row.priority.toUtf8() + "\"\r\n";
    }
    return bytes;
}

// The help viewer on screen, or nullptr.
QWidget* shownHelpViewer() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "Detail" && top->isVisible())
            return top;
    return nullptr;
}

} // namespace

class DayPlannerWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void firstStartLoadsEmptyPlanAndSavesIt();
    void unreadablePlanEndsWithoutWritingAnything();
    void reminders_data();
    void reminders();
    void afternoonStart_data();
    void afternoonStart();
    void skippedJournalLinesAreReportedOnce();
    void unreadableJournalIsReportedAndThePlanStarts();
    void saveAppendsChangedAndEmptiedSlots();
    void failedSaveAsksBeforeQuitting();
    void closingSavesLikeExit();
    void rollOverSavesOldDayAndShowsEachNewDay();
    void clearAllEntriesAsksEachPart();
    void calendarAppendsChangedSlotsFirst();
    void printsTheDay();
    void failedRollOverSaveKeepsThePlanAndRetries();
    void helpShowsTheDayPlannerTopics();
    void menuBarInOrder();
    void accessKeysOpenTheModules_data();
    void accessKeysOpenTheModules();
    void iconsShowPressedLookWhileHeld_data();
    void iconsShowPressedLookWhileHeld();
    void manualAndAbout();

private:
    std::unique_ptr<DayPlannerWindow> open();
    std::unique_ptr<TempWorkDir> dir_;
    std::unique_ptr<TestPlatform> platform_;
};

void DayPlannerWindowTest::init() {
    // The old fixtures go first: each puts back what it found when it was made.
    platform_.reset();
    dir_.reset();
    dir_ = std::make_unique<TempWorkDir>();
    platform_ = std::make_unique<TestPlatform>();
    platform_->clock.set(kToday, QTime(9, 0));
    TodaySlots.fill(QString());
    TopSlot = 0;
    WindowRegistry::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<DayPlannerWindow> DayPlannerWindowTest::open() {
    return std::make_unique<DayPlannerWindow>();
}

void DayPlannerWindowTest::firstStartLoadsEmptyPlanAndSavesIt() {
    auto window = open();
    QVERIFY(!window->loadFailed());
    QCOMPARE(window->objectName(), QString("form1"));
    QCOMPARE(window->windowTitle(), QString("DAY PLANNER"));
    QCOMPARE(window->dateCaption(), QString("Sunday, Dec 20, 2026"));
    QVERIFY(platform_->dialogs.shown.isEmpty());
    QCOMPARE(window->taskList().rows(), TaskRows{});

    QVERIFY(window->SaveDayPlan());
    QCOMPARE(dir_->read("TODO.dat"), todoFile(0, {}));
    // Nothing changed in the schedule, so the journal is not even created; no diary in mode 0.
    QCOMPARE(dir_->files(), QStringList{"TODO.dat"});
}

void DayPlannerWindowTest::unreadablePlanEndsWithoutWritingAnything() {
    const QByteArray broken = "0\r\n3\r\n\"only one command\"\r\n";
    dir_->write("TODO.dat", broken);
    platform_->dialogs.answerMessage(MsgResult::Ok);
    auto window = open();
    QVERIFY(window->loadFailed());
    QCOMPARE(platform_->dialogs.shown.size(), 1);
    QVERIFY(platform_->dialogs.shown[0].text.startsWith("Unable to load data."));
    window->close();
    window.reset();
    QCOMPARE(dir_->read("TODO.dat"), broken);
    QCOMPARE(dir_->files(), QStringList{"TODO.dat"});
}

void DayPlannerWindowTest::reminders_data() {
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QString>("message"); // empty: no reminders box

    QTest::newRow("no lines today") << apcalLine(kToday.addDays(-1), 30, "yesterday") << QString();
    QTest::newRow("schedule only") << apcalLine(kToday, 4, "Dentist") << QString();
    QTest::newRow("two reminders") << apcalLine(kToday, 30, "Pills") + apcalLine(kToday, 33, "Call mum")
                                   << QString("\r\nPills\r\n\r\n\r\n\r\n\r\n\r\nCall mum\r\n");
    QTest::newRow("only an empty reminder line")
        << apcalLine(kToday, 31, "") << QString("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    QTest::newRow("later line wins") << apcalLine(kToday, 30, "old") + apcalLine(kToday, 30, "new")
                                     << QString("\r\nnew\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

void DayPlannerWindowTest::reminders() {
    QFETCH(QByteArray, journal);
    QFETCH(QString, message);
    dir_->write("apcal.dat", journal);
    if (!message.isEmpty())
        platform_->dialogs.answerMessage(MsgResult::Ok);
    auto window = open();
    if (message.isEmpty()) {
        QVERIFY(platform_->dialogs.shown.isEmpty());
        return;
    }
    QCOMPARE(platform_->dialogs.shown.size(), 1);
    QCOMPARE(platform_->dialogs.shown[0].text, message);
    QCOMPARE(platform_->dialogs.shown[0].title, QString("Reminders for Sunday, Dec 20, 2026"));
    QCOMPARE(platform_->dialogs.shown[0].icon, MsgIcon::None);
}

void DayPlannerWindowTest::afternoonStart_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("topSlot");
    QTest::newRow("12:59") << QTime(12, 59) << 0;
    QTest::newRow("13:00") << QTime(13, 0) << 12;
    QTest::newRow("23:59") << QTime(23, 59) << 12;
    QTest::newRow("00:30") << QTime(0, 30) << 0;
}

void DayPlannerWindowTest::afternoonStart() {
    QFETCH(QTime, time);
    QFETCH(int, topSlot);
    platform_->clock.set(kToday, time);
    dir_->write("apcal.dat", apcalLine(kToday, 12, "Lunch with Ann") + apcalLine(kToday, 0, "Run"));
    auto window = open();
    QCOMPARE(int(TopSlot), topSlot);
    QCOMPARE(window->schedule().sked[0]->text(), topSlot == 12 ? QString("Lunch with Ann") : QString("Run"));
    QCOMPARE(window->schedule().Text5[0]->text(), topSlot == 12 ? QString(" 1:00") : QString(" 7:00"));
}

void DayPlannerWindowTest::skippedJournalLinesAreReportedOnce() {
    dir_->write("apcal.dat", apcalLine(kToday, 2, "Before") + "garbage line\r\n" +
                                 apcalLine(kToday, 99, "bad") + apcalLine(kToday, 3, "After") + "4637");
    platform_->dialogs.answerMessage(MsgResult::Ok);
    auto window = open();
    QCOMPARE(platform_->dialogs.shown.size(), 1);
    QVERIFY(platform_->dialogs.shown[0].text.startsWith("Unable to load data."));
    QCOMPARE(TodaySlots[2], QString("Before"));
    QCOMPARE(TodaySlots[3], QString("After"));
    QVERIFY(!window->loadFailed());
}

void DayPlannerWindowTest::unreadableJournalIsReportedAndThePlanStarts() {
    dir_->write("TODO.dat", todoFile(0, {TaskRow{"Still here", false, "1"}}));
    QVERIFY(QDir().mkdir("apcal.dat"));
    platform_->dialogs.answerMessage(MsgResult::Ok);
    auto window = open();
    QVERIFY(!window->loadFailed());
    QCOMPARE(platform_->dialogs.shown.size(), 1);
    QVERIFY(platform_->dialogs.shown[0].text.startsWith("Unable to load data."));
    QCOMPARE(window->taskList().rows()[0].text, QString("Still here"));
}

void DayPlannerWindowTest::saveAppendsChangedAndEmptiedSlots() {
    const QByteArray journal = apcalLine(kToday, 1, "Gym") + apcalLine(kToday, 2, "Standup");
    dir_->write("apcal.dat", journal);
    auto window = open();
    window->schedule().sked[2]->setText("Standup at 9");
    window->schedule().sked[1]->setText(QString()); // erased with the keyboard
    window->schedule().sked[5]->setText("Dentist");

    QVERIFY(window->SaveDayPlan());
    const QByteArray once =
        apcalLine(kToday, 1, "") + apcalLine(kToday, 2, "Standup at 9") + apcalLine(kToday, 5, "Dentist");
    QCOMPARE(dir_->read("apcal.dat"), journal + once);
    // What was written is what the store holds: a second save appends nothing, a retyped text again.
    QVERIFY(window->SaveDayPlan());
    QCOMPARE(dir_->read("apcal.dat"), journal + once);
    window->schedule().sked[1]->setText("Gym");
    QVERIFY(window->SaveDayPlan());
    QCOMPARE(dir_->read("apcal.dat"), journal + once + apcalLine(kToday, 1, "Gym"));
}

void DayPlannerWindowTest::failedSaveAsksBeforeQuitting() {
    auto window = open();
    window->show();
    QVERIFY(QDir().mkdir("TODO.dat"));               // the plan's file cannot be replaced
    platform_->dialogs.answerMessage(MsgResult::Ok); // the save's message
    platform_->dialogs.answerMessage(MsgResult::No); // stay
    window->close();
    QVERIFY(window->isVisible());
    QCOMPARE(
        platform_->dialogs.shown[0].text,
        QString("Error in saving your data. Your disk may be full or your media may not be ready for some "
                "reason."));
    QCOMPARE(platform_->dialogs.shown[0].icon, MsgIcon::Exclamation);
    QCOMPARE(platform_->dialogs.shown[1].text,
             QString("Quit anyway? Changes since the last save will be lost."));
    QCOMPARE(platform_->dialogs.shown[1].defaultButton, MsgResult::No);

    platform_->dialogs.answerMessage(MsgResult::Ok);
    platform_->dialogs.answerMessage(MsgResult::Yes); // quit anyway
    window->exits_Click();
    QVERIFY(!window->isVisible());
    QCOMPARE(platform_->dialogs.pending(), 0);
}

void DayPlannerWindowTest::closingSavesLikeExit() {
    auto window = open();
    window->show();
    window->taskList().Text2[0]->setText("Write report");
    window->taskList().Text1[0]->setText("1");
    window->schedule().sked[4]->setText("Dentist");
    window->close();
    QVERIFY(!window->isVisible());
    QCOMPARE(dir_->read("TODO.dat"), todoFile(0, {TaskRow{"Write report", false, "1"}}));
    QCOMPARE(dir_->read("apcal.dat"), apcalLine(kToday, 4, "Dentist"));
}

void DayPlannerWindowTest::rollOverSavesOldDayAndShowsEachNewDay() {
    dir_->write("TODO.dat", todoFile(1, {TaskRow{"Carry on", false, "2"}}));
    dir_->write("apcal.dat",
                apcalLine(kToday.addDays(1), 0, "New day run") + apcalLine(kToday.addDays(5), 3, "Later"));
    platform_->clock.set(kToday, QTime(23, 59, 50));
    auto window = open();
    QCOMPARE(int(TopSlot), 12);                          // started in the evening
    window->schedule().sked[6]->setText("Late meeting"); // slot 18, 4:00 PM
    TopSlot = 3;
    window->schedule().showRows();

    platform_->clock.set(kToday.addDays(1), QTime(0, 0, 3));
    window->clockPanel().Timer1_Timer();
    // Yesterday's change is filed under yesterday, in the journal and in the diary.
    QVERIFY(dir_->read("apcal.dat").endsWith(apcalLine(kToday, 18, "Late meeting")));
    QVERIFY(dir_->read("dpdiary.txt").startsWith("DIARY FOR: 12-20-2026\r\n"));
    QCOMPARE(window->dateCaption(), QString("Monday, Dec 21, 2026"));
    QCOMPARE(int(TopSlot), 0);
    QCOMPARE(window->schedule().sked[0]->text(), QString("New day run"));
    QCOMPARE(TodaySlots[18], QString());
    QCOMPARE(window->taskList().rows()[0].text, QString("Carry on"));

    // The next tick of the same day changes nothing; a machine that slept several days catches up.
    const QByteArray diary = dir_->read("dpdiary.txt");
    window->clockPanel().Timer1_Timer();
    QCOMPARE(dir_->read("dpdiary.txt"), diary);
    platform_->clock.set(kToday.addDays(5), QTime(7, 30));
    window->clockPanel().Timer1_Timer();
    QCOMPARE(window->dateCaption(), QString("Friday, Dec 25, 2026"));
    QCOMPARE(window->schedule().sked[3]->text(), QString("Later"));
    QVERIFY(dir_->read("dpdiary.txt").endsWith("DIARY FOR: 12-21-2026\r\n 7:00---New day run\r\n"));
}

void DayPlannerWindowTest::clearAllEntriesAsksEachPart() {
    dir_->write("TODO.dat", todoFile(0, {TaskRow{"Keep me", false, "1"}}));
    dir_->write("apcal.dat", apcalLine(kToday, 0, "Go"));
    auto window = open();
    platform_->dialogs.answerMessage(MsgResult::Yes); // clear all?
    platform_->dialogs.answerMessage(MsgResult::No);  // the task list: no
    platform_->dialogs.answerMessage(MsgResult::Yes); // the schedule: yes
    window->trash_Click();
    QCOMPARE(platform_->dialogs.shown[0].text,
             QString("This will clear all of the contents of today's planner...are you sure?"));
    QCOMPARE(platform_->dialogs.shown[0].title, QString("Clear?"));
    QCOMPARE(platform_->dialogs.shown[0].buttons, MsgButtons::YesNo);
    QCOMPARE(platform_->dialogs.shown[0].icon, MsgIcon::Exclamation);
    QCOMPARE(window->taskList().rows()[0].text, QString("Keep me"));
    QCOMPARE(window->schedule().sked[0]->text(), QString());
    QCOMPARE(dir_->read("apcal.dat").count('\n'), 1 + 30);
    QCOMPARE(platform_->dialogs.pending(), 0);
}

void DayPlannerWindowTest::calendarAppendsChangedSlotsFirst() {
    auto window = open();
    window->schedule().sked[14]->setText("Call the bank");
    window->calen_Click();
    QCOMPARE(dir_->read("apcal.dat"), apcalLine(kToday, 14, "Call the bank"));
    auto* calendar = WindowRegistry::loaded<CalendarWindow>();
    QVERIFY(calendar && calendar->isVisible());
    QCOMPARE(calendar->findChild<QLineEdit*>("skdat_14")->text(), QString("Call the bank"));
}

void DayPlannerWindowTest::printsTheDay() {
    dir_->write("TODO.dat", todoFile(0, {TaskRow{"Write report", true, "1"}}));
    dir_->write("apcal.dat", apcalLine(kToday, 29, "Read"));
    auto window = open();
    window->printsday_Click();
    const QStringList lines = platform_->printer.lines();
    QCOMPARE(platform_->printer.documents, 1);
    QCOMPARE(lines.size(), 2 + 1 + 1 + 1 + 1 + 14 + 1 + 1 + 1 + 30);
    QVERIFY(lines[2].endsWith("Sunday, Dec 20, 2026"));
    QCOMPARE(lines[6], QString("          1    Write report"));
    QCOMPARE(lines.last(), QString("      9:30    Read"));
}

void DayPlannerWindowTest::failedRollOverSaveKeepsThePlanAndRetries() {
    auto window = open();
    window->taskList().Text2[0]->setText("Unsaved task");
    QVERIFY(QDir().mkdir("TODO.dat"));
    platform_->clock.set(kToday.addDays(1), QTime(0, 0, 5));
    platform_->dialogs.answerMessage(MsgResult::Ok); // the save's message
    window->clockPanel().Timer1_Timer();
    QCOMPARE(window->dateCaption(), QString("Sunday, Dec 20, 2026"));
    QCOMPARE(window->taskList().rows()[0].text, QString("Unsaved task"));

    QVERIFY(QDir().rmdir("TODO.dat"));
    window->clockPanel().Timer1_Timer();
    QCOMPARE(window->dateCaption(), QString("Monday, Dec 21, 2026"));
    QCOMPARE(window->taskList().rows()[0].text, QString("Unsaved task"));
    QCOMPARE(platform_->dialogs.pending(), 0);
}

void DayPlannerWindowTest::helpShowsTheDayPlannerTopics() {
    auto window = open();
    window->totu_Click();
    // Shown without waiting: the call has returned with the viewer open.
    QWidget* viewer = shownHelpViewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(), QString(" Day Planner Information"));
    auto* list = viewer->findChild<QComboBox*>("DetailList");
    QVERIFY(list);
    QCOMPARE(list->count(), 19);
    QCOMPARE(list->itemText(18), QString("exit"));
    viewer->close();
}

void DayPlannerWindowTest::menuBarInOrder() {
    auto window = open();
    QStringList bar;
    for (QAction* action : window->menuBar()->actions())
        bar << action->text();
    QCOMPARE(bar, (QStringList{"&File", "&Appointments", "&Projects", "&Contacts", "&Decision Aids", "D&iary",
                               "T&ools", "&Help"}));
    QStringList file;
    for (QAction* action : window->menuBar()->actions().first()->menu()->actions())
        file << (action->isSeparator() ? QString("-") : action->text());
    QCOMPARE(file, (QStringList{"&Clear All Entries", "&Save", "E&xit", "-", "&Manual", "&About"}));
    QStringList aids;
    for (QAction* action : window->menuBar()->actions()[4]->menu()->actions())
        aids << action->text();
    QCOMPARE(aids, QStringList{"&Crystal Ball"});
}

void DayPlannerWindowTest::accessKeysOpenTheModules_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("module"); // named by the box that stands in for it for now
    QTest::newRow("Alt+A") << int(Qt::Key_A) << QString("schedule"); // a window of its own
    QTest::newRow("Alt+P") << int(Qt::Key_P) << QString("Project Planner");
    QTest::newRow("Alt+C") << int(Qt::Key_C) << QString("Contact Tracker");
    QTest::newRow("Alt+H") << int(Qt::Key_H) << QString(); // the help viewer itself
}

void DayPlannerWindowTest::accessKeysOpenTheModules() {
    QFETCH(int, key);
    QFETCH(QString, module);
    auto window = open();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const bool ownWindow = module == "schedule";
    if (!module.isEmpty() && !ownWindow)
        platform_->dialogs.answerMessage(MsgResult::Ok);
    QTest::keyClick(window.get(), Qt::Key(key), Qt::AltModifier);
    if (ownWindow) {
        auto* calendar = WindowRegistry::loaded<CalendarWindow>();
        QVERIFY(calendar && calendar->isVisible());
        QVERIFY(platform_->dialogs.shown.isEmpty());
        return;
    }
    if (module.isEmpty()) {
        QWidget* viewer = shownHelpViewer();
        QVERIFY(viewer);
        viewer->close();
        return;
    }
    QCOMPARE(platform_->dialogs.shown.size(), 1);
    QVERIFY2(platform_->dialogs.shown[0].text.contains(module), qPrintable(platform_->dialogs.shown[0].text));
}

void DayPlannerWindowTest::iconsShowPressedLookWhileHeld_data() {
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("pressedFrom");
    QTest::addColumn<QString>("releasedFrom");
    QTest::addColumn<QString>("module");
    QTest::newRow("apcal") << "apcal"
                           << "apcaldn"
                           << "apcalup"
                           << "schedule";
    QTest::newRow("proj") << "proj"
                          << "projup"
                          << "projdn"
                          << "Project Planner";
    QTest::newRow("trac") << "trac"
                          << "tracdn"
                          << "tracup"
                          << "Contact Tracker";
    QTest::newRow("ToCalls") << "ToCalls"
                             << "phonedn"
                             << "phoneup"
                             << "calls planned";
    QTest::newRow("remrem") << "remrem"
                            << "notedn"
                            << "noteup"
                            << "Quick Notes";
}

void DayPlannerWindowTest::iconsShowPressedLookWhileHeld() {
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
    QVERIFY(pressed->isHidden() && released->isHidden());
    QVERIFY(pressed->picture().toImage() != released->picture().toImage());
    QCOMPARE(box->picture().toImage(), released->picture().toImage());

    QTest::mousePress(box, Qt::LeftButton);
    QCOMPARE(box->picture().toImage(), pressed->picture().toImage());
    QVERIFY(platform_->dialogs.shown.isEmpty()); // nothing opens before the button is let go
    const bool ownWindow = module == "schedule";
    if (!ownWindow)
        platform_->dialogs.answerMessage(MsgResult::Ok);
    QTest::mouseRelease(box, Qt::LeftButton);
    QCOMPARE(box->picture().toImage(), released->picture().toImage());
    if (ownWindow) {
        QVERIFY(WindowRegistry::loaded<CalendarWindow>());
        return;
    }
    QCOMPARE(platform_->dialogs.shown.size(), 1);
    QVERIFY(platform_->dialogs.shown[0].text.contains(module));
}

void DayPlannerWindowTest::manualAndAbout() {
    auto window = open();
    window->manual_Click();
    QCOMPARE(platform_->programs.started, QStringList{"write.exe quman.wri"});
    QVERIFY(platform_->dialogs.shown.isEmpty());

    platform_->programs.failAll = true;
    platform_->dialogs.answerMessage(MsgResult::Ok);
    window->manual_Click();
    QCOMPARE(platform_->dialogs.shown.size(), 1);
    QCOMPARE(
        platform_->dialogs.shown[0].text,
        QString("To view/print the Manual you must have Microsoft WRITE in this directory as well as the "
                "QUMAN.WRI file that came with this program."));
    QCOMPARE(platform_->dialogs.shown[0].buttons, MsgButtons::Ok);
    QCOMPARE(platform_->dialogs.shown[0].icon, MsgIcon::None);

    platform_->dialogs.answerMessage(MsgResult::Ok);
    window->about_Click();
    QCOMPARE(platform_->dialogs.shown[1].text.section("\r\n", 0, 0),
             QString("This is the Quillo Planner, version 2.0."));
    QCOMPARE(platform_->dialogs.shown[1].icon, MsgIcon::None);
    QCOMPARE(platform_->dialogs.pending(), 0);
}

QTEST_MAIN(DayPlannerWindowTest)
#include "tst_dayplannerwindow.moc"
