#include "app/Globals.h"
#include "dayplanner/ClockPanel.h"
#include "dayplanner/DayPlannerWindow.h"
#include "dayplanner/DiaryMenu.h"
#include "dayplanner/ToolsMenu.h"
#include "support/TodoDat.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace quillo;
using Fixture = quillo::test::WindowFixture<DayPlannerWindow>;

namespace {

const QDate kToday(2026, 12, 20);

// TODO.dat with the given diary mode and Tools entries, and 14 empty task rows.
QByteArray todoFile(int diaryMode, const QStringList& commands) {
    test::TodoDat todo;
    todo.diaryMode(diaryMode);
    for (const QString& command : commands)
        todo.tool(command);
    return todo;
}

// What stands between the separators that hold the user's entries, past the hidden placeholder.
QStringList userCaptions(DayPlannerWindow& window) {
    const QList<QAction*> entries = window.toolsMenu().menu()->actions();
    const auto below =
        std::find_if(entries.begin(), entries.end(), [](QAction* a) { return a->objectName() == "BLINE"; });
    QStringList captions;
    for (auto it = below + 2; it < entries.end() && (*it)->objectName() != "ALINE"; ++it)
        captions << (*it)->text();
    return captions;
}

// The check marks of "&No diary", "&Always save diary" and "&Prompt to save".
QList<bool> diaryMarks(DayPlannerWindow& window) {
    const DiaryMenu& diary = window.diaryMenu();
    return {diary.nodiary->isChecked(), diary.always->isChecked(), diary.prompt->isChecked()};
}

} // namespace

// What the Diary and Tools menus hold comes back from TODO.dat: after a restart and after the
// midnight reload.
class tst_PlanRestart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void diaryModeAndToolsSurviveARestart();
    void midnightKeepsToolsInOrderAndAsksForTheDiary();

private:
    std::optional<Fixture> fixture_; // made anew for each test
};

void tst_PlanRestart::init() {
    fixture_.reset();
    fixture_.emplace();
    fixture_->platform.clock.set(kToday, QTime(9, 0));
}

void tst_PlanRestart::diaryModeAndToolsSurviveARestart() {
    fixture_->dir.write("TODO.dat", todoFile(1, {"gedit notes.txt", "xterm"}));
    DayPlannerWindow* window = fixture_->open();
    QCOMPARE(diaryMarks(*window), (QList<bool>{false, true, false}));
    QCOMPARE(userCaptions(*window), (QStringList{"&1. gedit notes.txt", "&2. xterm"}));

    window->diaryMenu().nodiary->trigger();
    fixture_->platform.dialogs.answerInput("gimp");
    window->toolsMenu().addaTool_Click();
    fixture_->platform.dialogs.answerInput("1");
    window->toolsMenu().delatool_Click();
    QVERIFY(window->SaveDayPlan());
    QCOMPARE(fixture_->dir.read("TODO.dat"), todoFile(0, {"xterm", "gimp"}));
    QVERIFY(!fixture_->dir.exists("dpdiary.txt")); // switched off before the save

    window = fixture_->restart();
    QCOMPARE(diaryMarks(*window), (QList<bool>{true, false, false}));
    QCOMPARE(userCaptions(*window), (QStringList{"&1. xterm", "&2. gimp"}));
    QCOMPARE(fixture_->platform.dialogs.pending(), 0);
}

void tst_PlanRestart::midnightKeepsToolsInOrderAndAsksForTheDiary() {
    fixture_->dir.write("TODO.dat", todoFile(2, {"gedit", "xterm"}));
    fixture_->platform.clock.set(kToday, QTime(23, 59, 55));
    DayPlannerWindow* window = fixture_->open();
    fixture_->platform.dialogs.answerInput("gimp");
    window->toolsMenu().addaTool_Click();

    fixture_->platform.clock.set(kToday.addDays(1), QTime(0, 0, 4));
    fixture_->platform.dialogs.answerMessage(MsgResult::No); // no diary tonight
    window->clockPanel().Timer1_Timer();

    const auto& question = fixture_->platform.dialogs.shown.last();
    QCOMPARE(question.text, QString("Do you wish to save your Diary?"));
    QCOMPARE(question.title, QString("Diary?"));
    QVERIFY(!fixture_->dir.exists("dpdiary.txt"));
    QCOMPARE(window->dateCaption(), QString("Monday, Dec 21, 2026"));
    QCOMPARE(fixture_->dir.read("TODO.dat"), todoFile(2, {"gedit", "xterm", "gimp"}));
    // Taken off the menu and read back once: the same three, in their order.
    QCOMPARE(userCaptions(*window), (QStringList{"&1. gedit", "&2. xterm", "&3. gimp"}));
    QCOMPARE(diaryMarks(*window), (QList<bool>{false, false, true}));
    QCOMPARE(fixture_->platform.dialogs.pending(), 0);
}

QTEST_MAIN(tst_PlanRestart)
#include "tst_planrestart.moc"
