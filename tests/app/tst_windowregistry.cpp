/*
 * Drives the window registry with a probe window that counts its loads, saves and unloads and
 * answers as each test has told it to. The tests follow a window through its life: a load that
 * goes on or gives up, a second showing, activation, an unload that may be refused, and a modal
 * showing. Messages go to the fixture's dialogs, where a test puts the answer in place before the
 * call that raises the message. The last two tests check the fixture itself and depend on their
 * order, which Qt Test takes from the declaration of the slots.
 */
#include "app/Globals.h"
#include "app/ModuleWindow.h"
#include "app/WindowRegistry.h"
#include "common/ErrorMessages.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace quillo;

namespace {

// A window that records what the registry does with it; its load goes on or gives up as told.
class ProbeWindow : public ModuleWindow<QWidget> {
public:
    // Static, because a test sets these before the registry creates the window and reads the
    // counters after the window is gone.
    static inline Load nextLoad = Load::GoOn;
    static inline bool reportsLoadError = false; // hands a load error to the registry
    static inline bool allowUnload = true;
    static inline int loads = 0;
    static inline int saves = 0;
    static inline int unloads = 0;

    static void reset() {
        nextLoad = Load::GoOn;
        reportsLoadError = false;
        allowUnload = true;
        loads = saves = unloads = 0;
    }

    ProbeWindow() {
        // The tests find the window by this name among the top-level windows and in the list kept
        // with each message.
        setObjectName(QStringLiteral("probe"));
        resize(200, 100);
    }
    Load Form_Load() override {
        ++loads;
        // Handing the error over goes before showing it here, so a load that does both, reporting
        // an error and giving up, raises one message and not two.
        if (reportsLoadError)
            WindowRegistry::showAfterLoad(*this, [] { ShowLoadError(); });
        else if (nextLoad == Load::GiveUp)
            ShowLoadError();
        return nextLoad;
    }
    // Counts the attempt even when the answer is no, so a refused unload followed by a granted one
    // makes two saves.
    bool Form_Unload() override {
        ++saves;
        return allowUnload;
    }
    // Counts only an unload that went through.
    void unloaded() override { ++unloads; }
};

// A second type is needed to take the keyboard from the probe, since the registry gives back the
// same window for a type that is already open.
class OtherWindow : public ModuleWindow<QWidget> {
public:
    OtherWindow() {
        setObjectName(QStringLiteral("other"));
        resize(200, 100);
    }
    Load Form_Load() override { return Load::GoOn; }
};

bool anyTopLevelNamed(const QString& name) {
    // A window deleted with deleteLater() lives until its deferred delete event is handled, and
    // would still be listed here. The null receiver means the events of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == name)
            return true;
    return false;
}

} // namespace

class tst_WindowRegistry : public QObject {
    Q_OBJECT

private slots:
    void init();
    void loadThatGivesUpUnloadsWithoutSaving();
    void loadThatGoesOnKeepsTheWindow();
    void loadErrorWaitsForTheWindow_data();
    void loadErrorWaitsForTheWindow();
    void showingAnOpenWindowBringsItToFront();
    void closingTheActiveWindowHandsTheKeyboardBack();
    void unloadSavesAndMayBeRefused();
    void modalShowingWaitsUntilUnloaded();
    void fixtureChangesGlobals();
    void nextFixtureStartsAfresh();
};

// Qt Test calls this before each test function and each data row, so no counter carries over.
void tst_WindowRegistry::init() {
    ProbeWindow::reset();
}

void tst_WindowRegistry::loadThatGivesUpUnloadsWithoutSaving() {
    test::WindowFixture<ProbeWindow> f;
    ProbeWindow::nextLoad = ModuleWindowBase::Load::GiveUp;
    // The answer has to be waiting before open(), because the message comes up during the load.
    f.platform.dialogs.answerMessage(MsgResult::Ok);
    QVERIFY(!f.open());
    QVERIFY(!f.window());
    QCOMPARE(ProbeWindow::loads, 1);
    // A load that gave up has nothing worth keeping: the window is unloaded without being asked to
    // save.
    QCOMPARE(ProbeWindow::saves, 0);
    QCOMPARE(ProbeWindow::unloads, 1);
    QCOMPARE(f.platform.dialogs.shown.size(), 1);
    QVERIFY(f.platform.dialogs.shown[0].text.startsWith("Unable to load data."));
    QVERIFY(!anyTopLevelNamed("probe"));
}

void tst_WindowRegistry::loadErrorWaitsForTheWindow_data() {
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("the load goes on") << true;
    QTest::newRow("the load gives up") << false;
}

// A load error handed to the registry comes once the window is up and the event loop runs again
// (the opener's hourglass gone); a load that gives up shows it before the window goes.
void tst_WindowRegistry::loadErrorWaitsForTheWindow() {
    QFETCH(bool, goesOn);
    test::WindowFixture<ProbeWindow> f;
    ProbeWindow::reportsLoadError = true;
    ProbeWindow::nextLoad = goesOn ? ModuleWindowBase::Load::GoOn : ModuleWindowBase::Load::GiveUp;
    f.platform.dialogs.answerMessage(MsgResult::Ok);
    ProbeWindow* window = WindowRegistry::show<ProbeWindow>();
    QCOMPARE(window != nullptr, goesOn);
    // No event loop has run since show() returned. A load that goes on has its message still
    // waiting (0), while one that gives up has already shown it (1).
    QCOMPARE(f.platform.dialogs.shown.size(), goesOn ? 0 : 1);
    // Runs the event loop until the waiting message arrives; for a load that gave up it holds at
    // once.
    QTRY_COMPARE(f.platform.dialogs.shown.size(), 1);
    QVERIFY(f.platform.dialogs.shown[0].text.startsWith("Unable to load data."));
    // The window is among those on screen at the moment of the message only if its load went on.
    QCOMPARE(f.platform.dialogs.shown[0].windowsShown.contains("probe"), goesOn);
    // The one answer was used up, so the message did not go without it.
    QCOMPARE(f.platform.dialogs.pending(), 0);
}

void tst_WindowRegistry::loadThatGoesOnKeepsTheWindow() {
    test::WindowFixture<ProbeWindow> f;
    ProbeWindow* window = f.open();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(f.window(), window);
    // A second showing finds it loaded: the same window, not loaded again.
    QCOMPARE(WindowRegistry::show<ProbeWindow>(), window);
    // load() finds the open window just as show() does, and the load count stays at 1.
    QCOMPARE(WindowRegistry::load<ProbeWindow>(), window);
    QCOMPARE(ProbeWindow::loads, 1);
    QCOMPARE(ProbeWindow::saves, 0);
    QVERIFY(f.platform.dialogs.shown.isEmpty());
}

void tst_WindowRegistry::showingAnOpenWindowBringsItToFront() {
    test::WindowFixture<ProbeWindow> f;
    ProbeWindow* probe = f.open();
    // A QPointer turns null when its window is deleted, so it can be tested after the window has
    // gone.
    QPointer other = WindowRegistry::show<OtherWindow>();
    other->activateWindow();
    // Activation comes from the window system some time after the request, so the test waits for
    // it before going on.
    QVERIFY(QTest::qWaitForWindowActive(other));

    QCOMPARE(WindowRegistry::show<ProbeWindow>(), probe);
    QVERIFY(QTest::qWaitForWindowActive(probe));

    probe->showMinimized();
    // Showing a minimised window has to restore it, not merely activate it, and must not load it
    // again.
    QCOMPARE(WindowRegistry::show<ProbeWindow>(Showing::Maximized), probe);
    QVERIFY(!probe->isMinimized());
    QCOMPARE(ProbeWindow::loads, 1);
}

void tst_WindowRegistry::closingTheActiveWindowHandsTheKeyboardBack() {
    test::WindowFixture<ProbeWindow> f;
    ProbeWindow* probe = f.open();
    QPointer other = WindowRegistry::show<OtherWindow>();
    QVERIFY(QTest::qWaitForWindowActive(other));

    // With no window manager to pick the next window, the one shown before takes the keyboard.
    QVERIFY(WindowRegistry::unload<OtherWindow>());
    // The window is destroyed after unload() has returned, so both this and the change of active
    // window are waited for.
    QTRY_VERIFY(other.isNull());
    QTRY_COMPARE(QApplication::activeWindow(), probe);
}

void tst_WindowRegistry::unloadSavesAndMayBeRefused() {
    test::WindowFixture<ProbeWindow> f;
    QPointer window = f.open();
    ProbeWindow::allowUnload = false;
    // The refusal comes back as false, and the window stays loaded and visible.
    QVERIFY(!WindowRegistry::unload<ProbeWindow>());
    QVERIFY(window && window->isVisible());
    QCOMPARE(f.window(), window.data());

    ProbeWindow::allowUnload = true;
    QVERIFY(WindowRegistry::unload<ProbeWindow>());
    // One save from the refused attempt and one from the granted attempt, but a single completed
    // unload.
    QCOMPARE(ProbeWindow::saves, 2);
    QCOMPARE(ProbeWindow::unloads, 1);
    QVERIFY(!f.window());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull()); // unloading destroys it

    // The next showing loads it afresh.
    QVERIFY(f.open());
    QCOMPARE(ProbeWindow::loads, 2);
}

void tst_WindowRegistry::modalShowingWaitsUntilUnloaded() {
    test::WindowFixture<ProbeWindow> f;
    bool wasModal = false;
    // A modal show() returns only once the window is unloaded, so the step that unloads it must be
    // queued beforehand. The timer fires inside the event loop that show() runs; without it the
    // test would hang.
    QTimer::singleShot(0, [&] {
        ProbeWindow* shown = WindowRegistry::loaded<ProbeWindow>();
        wasModal = shown && shown->isVisible() && shown->windowModality() == Qt::ApplicationModal;
        WindowRegistry::unload<ProbeWindow>();
    });
    // Null, because the window is already gone when show() returns.
    QVERIFY(!WindowRegistry::show<ProbeWindow>(Showing::Modal));
    QVERIFY(wasModal);
    QCOMPARE(ProbeWindow::saves, 1);
}

// The two tests below run in this order: what the first leaves in the globals must not reach the
// second.
void tst_WindowRegistry::fixtureChangesGlobals() {
    // Each global gets a value other than its default, so one left out of the reset would show in
    // the next test.
    test::WindowFixture<ProbeWindow> f;
    f.open();
    TodaySlots[3] = QStringLiteral("Dentist");
    TimeLabels[0] = QStringLiteral(" 7:00");
    TopSlot = 12;
    ShownDay = 46376;
    RecurText = QStringLiteral("Gym");
    RecurSlot = 5;
    HelpTitles[2] = QStringLiteral("topic");
    HelpTexts[2] = QStringLiteral("text");
    HelpCount = 2;
}

void tst_WindowRegistry::nextFixtureStartsAfresh() {
    // Compares with default-constructed arrays, so every element counts and not just those set
    // above.
    auto globalsAreFresh = [] {
        return TodaySlots == SlotTexts{} && TimeLabels == TimeLabelTexts{} && TopSlot == 0 && ShownDay == 0 &&
               RecurText.isEmpty() && RecurSlot == 0 && HelpTitles == HelpTextArray{} &&
               HelpTexts == HelpTextArray{} && HelpCount == 0;
    };
    QVERIFY(globalsAreFresh()); // the last fixture reset them on its way out
    QVERIFY(!WindowRegistry::loaded<ProbeWindow>());
    // Set while no fixture exists, so only the next fixture's constructor can clear it: the reset
    // has to happen at both ends.
    TodaySlots[0] = QStringLiteral("left by a test without a fixture");
    test::WindowFixture<ProbeWindow> f;
    QVERIFY(globalsAreFresh());
}

QTEST_MAIN(tst_WindowRegistry)
#include "tst_windowregistry.moc"
