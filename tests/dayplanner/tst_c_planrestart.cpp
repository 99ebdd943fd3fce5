#include "app/Globals.h"
#include "dayplanner/ClockPanel.h"
#include "dayplanner/DayPlannerWindow.h"
#include "dayplanner/DiaryMenu.h"
#include "dayplanner/ToolsMenu.h"
#include "support/TempWorkDir.h"
#include "support/TestPlatform.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <memory>

using namespace quillo;
using quillo::test::TempWorkDir;
using quillo::test::TestPlatform;

namespace {

// A Sunday, so the day after midnight must be captioned as a Monday.
const QDate kToday(2026, 12, 20);

// TODO.dat with the given diary mode and Tools entries, and 14 empty task rows.
QByteArray todoFile(int diaryMode, const QStringList& commands) {
    // Mode and entry count come first as bare numbers, one per line. Texts are put in quotes
    // without any escaping, so a command passed in must not hold a quote itself.
    QByteArray bytes = QByteArray::number(diaryMode) + "\r\n" + QByteArray::number(commands.size()) + "\r\n";
    for (const QString& command : commands)
        bytes += '"' + command.toUtf8() + "\"\r\n";
    // Each row is three lines: text, done flag and priority.
    for (int i = 0; i < kTaskRows; ++i)
        bytes += "\"\"\r\n0\r\n\"\"\r\n";
    return bytes;
}

// The user's entries as the Tools menu shows them, top to bottom.
QStringList userCaptions(DayPlannerWindow& window) {
    // Hidden AppName_ actions are passed over, so an unused menu place does not count as an entry.
    QStringList captions;
    for (QAction* action : window.toolsMenu().menu()->actions())
        if (action->objectName().startsWith("AppName_") && action->isVisible())
            captions << action->text();
    return captions;
}

// Returns a list so that no mode checked, or two at once, fails the comparison just as the wrong
// mode does.
QStringList checkedModes(DayPlannerWindow& window) {
    QStringList names;
    for (QAction* action : window.diaryMenu().menu()->actions())
        if (action->isChecked())
            names << action->objectName();
    return names;
}

} // namespace

// What the Diary and Tools menus hold comes back from TODO.dat: after a restart and after the
// midnight reload.
class PlanRestartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void diaryModeAndToolsSurviveARestart();
    void midnightKeepsToolsInOrderAndAsksForTheDiary();

private:
    std::unique_ptr<TempWorkDir> dir_;
    std::unique_ptr<TestPlatform> platform_;
};

void PlanRestartTest::init() {
    // Tears down in the reverse of the order of creation, the platform before the directory, as
    // the members' own destruction would.
    platform_.reset();
    dir_.reset();
    dir_ = std::make_unique<TempWorkDir>();
    platform_ = std::make_unique<TestPlatform>();
    platform_->clock.set(kToday, QTime(9, 0));
    // These globals outlive a window, so what one test loaded would otherwise leak into the next.
    TodaySlots.fill(QString());
    TopSlot = 0;
}

void PlanRestartTest::diaryModeAndToolsSurviveARestart() {
    dir_->write("TODO.dat", todoFile(1, {"gedit notes.txt", "xterm"}));
    auto window = std::make_unique<DayPlannerWindow>();
    // In the file, mode 1 is "always"; the tests below use 0 for "nodiary" and 2 for "prompt".
    QCOMPARE(checkedModes(*window), QStringList{"always"});
    QCOMPARE(userCaptions(*window), (QStringList{"&1. gedit notes.txt", "&2. xterm"}));

    window->diaryMenu().nodiary->trigger();
    platform_->dialogs.answerInput("gimp");
    window->toolsMenu().addaTool_Click();
    // Deletes by the number shown in the menu. Of gedit notes.txt, xterm and gimp, entry 1 goes,
    // and the rest move up to become 1 and 2.
    platform_->dialogs.answerInput("1");
    window->toolsMenu().delatool_Click();
    QVERIFY(window->SaveDayPlan());
    QCOMPARE(dir_->read("TODO.dat"), todoFile(0, {"xterm", "gimp"}));
    QVERIFY(!dir_->exists("dpdiary.txt")); // switched off before the save
    // The first window must be gone before the second is built; assigning directly would let both
    // exist for a moment, which is no restart.
    window.reset();

    window = std::make_unique<DayPlannerWindow>();
    QCOMPARE(checkedModes(*window), QStringList{"nodiary"});
    QCOMPARE(userCaptions(*window), (QStringList{"&1. xterm", "&2. gimp"}));
    QCOMPARE(platform_->dialogs.pending(), 0);
}

void PlanRestartTest::midnightKeepsToolsInOrderAndAsksForTheDiary() {
    dir_->write("TODO.dat", todoFile(2, {"gedit", "xterm"}));
    // The window has to open on the old date, seconds before midnight, so that the tick below
    // finds a new one.
    platform_->clock.set(kToday, QTime(23, 59, 55));
    auto window = std::make_unique<DayPlannerWindow>();
    platform_->dialogs.answerInput("gimp");
    window->toolsMenu().addaTool_Click();

    platform_->clock.set(kToday.addDays(1), QTime(0, 0, 4));
    platform_->dialogs.answerMessage(MsgResult::No); // no diary tonight
    // Calls the tick directly instead of waiting for the timer. Saving, the diary question and the
    // reload have all happened when it returns.
    window->clockPanel().Timer1_Timer();

    const auto& question = platform_->dialogs.shown.last();
    QCOMPARE(question.text, QString("Do you wish to save your Diary?"));
    QCOMPARE(question.title, QString("Diary?"));
    QVERIFY(!dir_->exists("dpdiary.txt"));
    QCOMPARE(window->dateCaption(), QString("Monday, Dec 21, 2026"));
    // gimp was only added to the menu, never saved by the test, so finding it here shows that the
    // rollover saved before it reloaded.
    QCOMPARE(dir_->read("TODO.dat"), todoFile(2, {"gedit", "xterm", "gimp"}));
    // Taken off the menu and read back once: the same three, in their order.
    QCOMPARE(userCaptions(*window), (QStringList{"&1. gedit", "&2. xterm", "&3. gimp"}));
    QCOMPARE(checkedModes(*window), QStringList{"prompt"});
    QCOMPARE(platform_->dialogs.pending(), 0);
}

QTEST_MAIN(PlanRestartTest)
#include "tst_c_planrestart.moc"
