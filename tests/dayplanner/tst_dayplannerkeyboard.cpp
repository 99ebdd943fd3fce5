/*
 * Checks that the planner can be worked from the keyboard and that a screen reader hears what its
 * controls do. The main test runs a piece of work twice, by mouse or drag and by context menu
 * keys, each time in a fresh fixture, and compares the two files the save leaves behind. The other
 * tests read role and name from controls and windows as their state changes, and send Tab keys to
 * a multi-line box. The fixture in f_ is replaced before each test and again inside dayAfter(), so
 * pointers to controls must not be kept across those calls.
 */
#include "app/ModuleWindow.h"
#include "common/DragSource.h"
#include "common/EntryBox.h"
#include "common/KeyboardMenu.h"
#include "common/PictureBox.h"
#include "common/TabMovesFocus.h"
#include "dayplanner/DayPlannerWindow.h"
#include "support/ApcalDat.h"
#include "support/DropOnto.h"
#include "support/ScreenReaderView.h"
#include "support/TodoDat.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace quillo;
using quillo::test::ScreenReaderView;
using Fixture = quillo::test::WindowFixture<DayPlannerWindow>;

namespace {

// A Sunday. The journal entry that dayAfter() writes carries this date, so the clock must show the
// same day for the entry to appear in the schedule.
const QDate kToday(2026, 12, 20);

// A window that only needs to be a window.
class BareWindow : public ModuleWindow<QWidget> {
public:
    Load Form_Load() override { return Load::GoOn; }
};

// What a day's work leaves: the plan as saved and the journal.
struct Files {
    QByteArray todo;
    QByteArray apcal;
    bool operator==(const Files&) const = default;
};

// QCOMPARE finds this overload by argument type and prints both files in full when two runs
// differ.
char* toString(const Files& files) {
    return QTest::toString(QString::fromUtf8("TODO.dat:\n" + files.todo + "\napcal.dat:\n" + files.apcal));
}

} // namespace

class tst_DayPlannerKeyboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void menuKeysLeaveWhatTheMouseLeaves_data();
    void menuKeysLeaveWhatTheMouseLeaves();
    void namesSayWhatControlsDoNow();
    void windowsAreNamedFramesOrModalDialogs();
    void tabLeavesMultiLineBoxes_data();
    void tabLeavesMultiLineBoxes();

private:
    using Work = std::function<void(tst_DayPlannerKeyboard&)>;
    // Opens a fresh day with two tasks and a 8:00 entry, does the work and saves.
    Files dayAfter(const Work& work);
    // The index counts boxes on screen. For the schedule it equals the slot only while the view
    // stands at the top.
    EntryBox* box(const char* array, int index) const { return f_->control<EntryBox>(array, index); }
    // Opens the focused control's keyboard menu with `key` and types `keys` into the menus.
    void menu(QWidget* control, Qt::Key key, const QList<Qt::Key>& keys);
    void menu(QWidget* control, const QList<Qt::Key>& keys) { menu(control, Qt::Key_Menu, keys); }

    std::unique_ptr<Fixture> f_;
};

// The old fixture is destroyed before the new one is built, so two never exist at once. The clock
// is set before a window opens, and 9:00 keeps the schedule at its morning rows.
void tst_DayPlannerKeyboard::init() {
    f_.reset();
    f_ = std::make_unique<Fixture>();
    f_->platform.clock.set(kToday, QTime(9, 0));
}

// Calling init() here gives each run its own fixture, so nothing from an earlier run can reach the
// files. If the window does not open or the save fails, the result is empty. The files are read
// only after the save, as the work itself changes just the window.
Files tst_DayPlannerKeyboard::dayAfter(const Work& work) {
    init();
    f_->dir.write("TODO.dat", test::TodoDat().task("Write the report", "1").task("Pay the rent", "2"));
    f_->dir.write("apcal.dat", test::ApcalDat().line(kToday, 2, "Dentist"));
    DayPlannerWindow* window = f_->open();
    if (!window)
        return {};
    work(*this);
    if (!window->SaveDayPlan())
        return {};
    return {f_->dir.read("TODO.dat"), f_->dir.read("apcal.dat")};
}

void tst_DayPlannerKeyboard::menu(QWidget* control, Qt::Key key, const QList<Qt::Key>& keys) {
    control->setFocus(Qt::TabFocusReason);
    // Only F10 needs Shift to ask for a context menu; the Menu key is sent bare.
    QTest::keyClick(control, key, key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier);
    // A failed check leaves only this helper, not the calling test, but the test is still recorded
    // as failed.
    QVERIFY2(KeyboardMenu::openMenu(), "the key opened no menu");
    for (Qt::Key typed : keys) {
        // Looked up again for each key, because a key such as S opens a submenu, which then is the
        // popup that must get the next key.
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY2(popup, "the menu closed before all keys were typed");
        QTest::keyClick(popup, typed);
    }
    // Waits until the last menu has gone, so that the work does not go on while a menu is still
    // open.
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void tst_DayPlannerKeyboard::menuKeysLeaveWhatTheMouseLeaves_data() {
    QTest::addColumn<Work>("byMouse");
    QTest::addColumn<Work>("byKeys");
    // The button's name and index are captured, not the button, because the work is built before
    // the fixture it will run in exists.
    const auto click = [](const char* button, int i) {
        return [=](tst_DayPlannerKeyboard& t) {
            QTest::mouseClick(t.f_->control<QPushButton>(button, i), Qt::LeftButton);
        };
    };
    QTest::newRow("mark a task done")
        << Work(click("Clrtskbut", 1))
        << Work([](tst_DayPlannerKeyboard& t) { t.menu(t.box("Text2", 1), {Qt::Key_D}); });
    // The first D marks the task done and the second, on the same row, deletes it, just as two
    // clicks on the button do.
    QTest::newRow("mark done and delete, Shift+F10") << Work([click](tst_DayPlannerKeyboard& t) {
        click("Clrtskbut", 0)(t);
        click("Clrtskbut", 0)(t);
    }) << Work([](tst_DayPlannerKeyboard& t) {
        t.menu(t.box("Text1", 0), Qt::Key_F10, {Qt::Key_D});
        t.menu(t.box("Text1", 0), Qt::Key_F10, {Qt::Key_D});
    });
    // Slots are half an hour apart from 7:00, so 8:30 is row 3. S opens the submenu of times and
    // the number of Down keys equals the row: three here, two for 8:00 in the next case.
    QTest::newRow("a task into the schedule at 8:30") << Work([](tst_DayPlannerKeyboard& t) {
        test::dropOnto(t.box("sked", 3),
                       DragSource::from(DragOrigins::kTaskText, 0, t.box("Text2", 0)->text()));
    }) << Work([](tst_DayPlannerKeyboard& t) {
        t.menu(t.box("Text2", 0), {Qt::Key_S, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    });
    QTest::newRow("a task onto a taken slot") // the 8:00 entry is replaced
        << Work([](tst_DayPlannerKeyboard& t) {
               test::dropOnto(t.box("sked", 2),
                              DragSource::from(DragOrigins::kTaskText, 1, t.box("Text2", 1)->text()));
           })
        << Work([](tst_DayPlannerKeyboard& t) {
               t.menu(t.box("Text1", 1), {Qt::Key_S, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
           });
    QTest::newRow("a schedule entry deleted") << Work([](tst_DayPlannerKeyboard& t) {
        test::dropOnto(t.f_->control<PictureBox>("Delpic"),
                       DragSource::from(DragOrigins::kScheduleEntry, 2, t.box("sked", 2)->text()));
    }) << Work([](tst_DayPlannerKeyboard& t) { t.menu(t.box("sked", 2), {Qt::Key_D}); });
    // One click on skup moves the view on by one row, so the 8:00 entry of slot 2 now stands in
    // box 1. Both ways must delete by what the box shows, not by its bare index.
    QTest::newRow("a schedule entry deleted after scrolling") << Work([](tst_DayPlannerKeyboard& t) {
        QTest::mouseClick(t.f_->control<QPushButton>("skup"), Qt::LeftButton);
        test::dropOnto(t.f_->control<PictureBox>("Delpic"),
                       DragSource::from(DragOrigins::kScheduleEntry, 1, t.box("sked", 1)->text()));
    }) << Work([](tst_DayPlannerKeyboard& t) {
        QTest::mouseClick(t.f_->control<QPushButton>("skup"), Qt::LeftButton);
        t.menu(t.box("sked", 1), {Qt::Key_D});
    });
}

void tst_DayPlannerKeyboard::menuKeysLeaveWhatTheMouseLeaves() {
    QFETCH(Work, byMouse);
    QFETCH(Work, byKeys);
    const Files untouched = dayAfter([](tst_DayPlannerKeyboard&) {});
    const Files mouse = dayAfter(byMouse);
    // Without this, a mouse action that did nothing would equal keys that did nothing, and the
    // comparison below would pass.
    QVERIFY(!(mouse == untouched));
    QCOMPARE(dayAfter(byKeys), mouse);
    // f_ is the fixture of the last run by now, so this speaks of the keyboard run.
    QVERIFY(f_->platform.dialogs.shown.isEmpty());
}

void tst_DayPlannerKeyboard::namesSayWhatControlsDoNow() {
    f_->dir.write("TODO.dat", test::TodoDat().task("Write the report", "1"));
    QVERIFY(f_->open());
    const auto view = [this](const char* array, int i) {
        return ScreenReaderView::of(f_->control<QWidget>(array, i));
    };
    const auto named = [](QAccessible::Role role, const char* name) { return ScreenReaderView{role, name}; };
    // Names count from 1 while the arrays count from 0, so box 2 is task 3.
    QCOMPARE(view("Text2", 2), named(QAccessible::EditableText, "Task 3"));
    QCOMPARE(view("Text1", 2), named(QAccessible::EditableText, "Priority, task 3"));
    QCOMPARE(view("Clrtskbut", 0), named(QAccessible::Button, "Mark task 1 done"));
    QTest::mouseClick(f_->control<QPushButton>("Clrtskbut", 0), Qt::LeftButton);
    QCOMPARE(view("Clrtskbut", 0), named(QAccessible::Button, "Delete task 1"));
    // The second click deletes the only task. The row is empty again and the button returns to its
    // first name.
    QTest::mouseClick(f_->control<QPushButton>("Clrtskbut", 0), Qt::LeftButton);
    QCOMPARE(view("Clrtskbut", 0), named(QAccessible::Button, "Mark task 1 done"));

    // The spoken names follow the direction the view moves: skdn goes back to earlier times and
    // skup on to later ones.
    QCOMPARE(ScreenReaderView::of(f_->control<QPushButton>("skdn")),
             named(QAccessible::Button, "Scroll the schedule up"));
    QCOMPARE(ScreenReaderView::of(f_->control<QPushButton>("skup")),
             named(QAccessible::Button, "Scroll the schedule down"));
    QCOMPARE(view("sked", 5), named(QAccessible::EditableText, "Schedule 9:30"));
    QTest::mouseClick(f_->control<QPushButton>("skedup"), Qt::LeftButton);
    // After skedup the view begins at slot 12, so box 5 shows slot 17: 7:00 plus 17 half hours is
    // 15:30, spoken as 3:30. Box 17 shows slot 29, which is 9:30 in the evening.
    QCOMPARE(view("sked", 5), named(QAccessible::EditableText, "Schedule 3:30"));
    QCOMPARE(view("sked", 17), named(QAccessible::EditableText, "Schedule 9:30"));
}

void tst_DayPlannerKeyboard::windowsAreNamedFramesOrModalDialogs() {
    BareWindow window;
    window.setWindowTitle("Quick Notes");
    QCOMPARE(ScreenReaderView::of(&window), (ScreenReaderView{QAccessible::Window, "Quick Notes"}));
    // The role is asked for again after the change, so it must follow the current modality and not
    // the one at creation.
    window.setWindowModality(Qt::ApplicationModal);
    QCOMPARE(ScreenReaderView::of(&window).role, QAccessible::Dialog);
    QVERIFY(f_->open());
    QCOMPARE(ScreenReaderView::of(f_->window()), (ScreenReaderView{QAccessible::Window, "DAY PLANNER"}));
}

void tst_DayPlannerKeyboard::tabLeavesMultiLineBoxes_data() {
    QTest::addColumn<TabMovesFocus::CtrlTab>("ctrlTab");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("afterCtrlTab");
    QTest::newRow("a text that may hold a tab") << TabMovesFocus::CtrlTab::TypesTab << false << "ab\t";
    QTest::newRow("a text that holds none") << TabMovesFocus::CtrlTab::DoesNothing << false << "ab";
    // A read-only box takes no tab even when its setting would let Ctrl+Tab type one.
    QTest::newRow("a text only shown") << TabMovesFocus::CtrlTab::TypesTab << true << "ab";
}

void tst_DayPlannerKeyboard::tabLeavesMultiLineBoxes() {
    QFETCH(TabMovesFocus::CtrlTab, ctrlTab);
    QFETCH(bool, readOnly);
    QFETCH(QString, afterCtrlTab);
    QWidget window;
    // Qt's tab order follows the order in which the children are created, so the box needs one
    // neighbour made before it and one after it.
    auto* before = new QLineEdit(&window);
    auto* box = new QPlainTextEdit(&window);
    auto* after = new QLineEdit(&window);
    before->move(0, 0);
    box->move(0, 40);
    after->move(0, 200);
    TabMovesFocus::install(box, ctrlTab);
    box->setPlainText("ab");
    // setPlainText() leaves the cursor at the start. At the end, a typed tab gives "ab" plus tab,
    // as the data rows expect.
    box->moveCursor(QTextCursor::End);
    box->setReadOnly(readOnly);
    window.show();
    // A widget only gets keyboard focus in an active window, so the focus checks must wait for
    // this.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), afterCtrlTab);
    QVERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(after->hasFocus());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(before->hasFocus());
    // Still the text from after Ctrl+Tab, so neither plain Tab nor Shift+Tab typed anything on the
    // way out.
    QCOMPARE(box->toPlainText(), afterCtrlTab);
}

QTEST_MAIN(tst_DayPlannerKeyboard)
#include "tst_dayplannerkeyboard.moc"
