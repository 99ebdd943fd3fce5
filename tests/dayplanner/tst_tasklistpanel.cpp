/*
 * Exercises the task list: 14 rows, each with a priority box (Text1), a task box (Text2) and a
 * button (Clrtskbut) that first marks the row done and then deletes it. The Harness loads rows
 * from a short text notation and reads them back from the controls in the same notation, so a
 * single string comparison covers the texts, the done mark, the colour and the button caption.
 * Questions and warnings go to the test platform's dialogs, whose answers must be queued before
 * the action that brings them up.
 */
#include "common/ColorTable.h"
#include "common/DragDrop.h"
#include "common/EntryBox.h"
#include "common/PictureBox.h"
#include "dayplanner/TaskListPanel.h"
#include "dayplanner/TaskSort.h"

#include "support/FindControl.h"
#include "support/TestPlatform.h"
#include "support/WidgetPaint.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace quillo;

namespace {

// The panel on a shown, active window of its own, as the Day Planner hosts it.
struct Harness {
    test::TestPlatform platform;
    // The initialisers below use this form, and the panel uses the strip, so the three have to be
    // declared in this order. The form owns both children.
    QWidget form;
    QWidget* strip = new QWidget(&form);
    TaskListPanel* panel = new TaskListPanel(&form, strip);

    Harness() {
        form.resize(700, 500);
        strip->setGeometry(0, 0, 700, 46);
        // Tests that check the focus depend on an active window; without one the run goes on with
        // only this warning.
        if (!test::showActive(form))
            qWarning("the test window did not become active");
    }

    EntryBox* entry(const char* array, int i) const { return test::findControl<EntryBox>(form, array, i); }
    QPushButton* button(const char* array, int i) const {
        return test::findControl<QPushButton>(form, array, i);
    }
    template <class Control> Control* control(const QString& name) const {
        return test::findControl<Control>(form, name);
    }

    // Lets the data tables name a box by its array; any name but "Text1" gives the task box.
    EntryBox* box(const QString& array, int i) const {
        return array == "Text1" ? entry("Text1", i) : entry("Text2", i);
    }
    // The click gives the box the focus first, and the keys then pass through its key handling,
    // which setText() would skip.
    void type(EntryBox* box, const QString& text) {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, text);
    }
    // Rows written as "text:priority", with a trailing "*" for a row marked done by its button;
    // they are loaded as from the day file, then marked.
    void fill(const QStringList& rows) {
        TaskRows loaded;
        // "Rent:2*" becomes the task "Rent" with priority "2". The done flag is loaded as false
        // because the click below sets it, and that click also turns the caption to "C", which
        // loading does not.
        for (int i = 0; i < rows.size(); ++i)
            loaded[i] = {rows[i].section(':', 0, 0), false, rows[i].section(':', 1, 1).remove('*')};
        panel->loadRows(loaded);
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].endsWith('*'))
                QTest::mouseClick(button("Clrtskbut", i), Qt::LeftButton);
    }
    // The row in the same notation, plus its colour number and button caption; the two boxes of a
    // row always look alike.
    QString describe(int i) const {
        // Builds for example "Rent:2* 7 C": task, priority, done mark, background colour and
        // caption. In the tests 14 is a row with the focus, 11 an open row with text and 7 an
        // empty or done one.
        const QString done = entry("Text1", i)->struckThrough() ? "*" : "";
        if (entry("Text2", i)->struckThrough() != entry("Text1", i)->struckThrough() ||
            entry("Text2", i)->backColor() != entry("Text1", i)->backColor())
            return QString("row %1: the boxes differ").arg(i);
        return QString("%1:%2%3 %4 %5")
            .arg(entry("Text2", i)->text(), entry("Text1", i)->text(), done)
            .arg(entry("Text2", i)->backColor())
            .arg(button("Clrtskbut", i)->text());
    }
};

// No task, no priority, no mark, colour 7 and the caption of an open row.
const QString kEmptyRow = QStringLiteral(": 7 ---");

} // namespace

class tst_TaskListPanel : public QObject {
    Q_OBJECT

private slots:
    void layoutAndNames();
    void sort_data();
    void sort();
    void doneButtonMarksThenDeletes();
    void focusColoursTheRow();
    void priorityCheck_data();
    void priorityCheck();
    void arrowKeys_data();
    void arrowKeys();
    void typedQuoteBecomesApostrophe();
    void clear_data();
    void clear();
    void dropOnTaskBoxOnlyFocuses();
    void draggedTextNeverLandsInTheList_data();
    void draggedTextNeverLandsInTheList();
    void putInFirstEmptyRow();
    void loadedRowsReadBack();
    void framesSurviveRepaints();
};

void tst_TaskListPanel::layoutAndNames() {
    Harness h;
    QCOMPARE(h.panel->objectName(), QString("Picture1"));
    QCOMPARE(h.panel->geometry(), QRect(7, 62, 296, 376));
    // An array name and an index make up the object name, so both ways must lead to the same box.
    QCOMPARE(h.form.findChild<QLineEdit*>("Text2_13"), h.entry("Text2", 13));
    QCOMPARE(h.form.findChild<QLineEdit*>("Text1_3")->geometry(), QRect(34, 90, 19, 19));
    QCOMPARE(h.form.findChild<QPushButton*>("Clrtskbut_0")->text(), QString("---"));
    QCOMPARE(h.strip->findChild<QPushButton*>("Command3")->text(), QString("C&lear"));
    QCOMPARE(h.strip->findChild<QPushButton*>("sort")->geometry(), QRect(112, 23, 47, 17));
    QVERIFY(!h.panel->dragIcon().isNull());
    QVERIFY(h.form.findChild<QWidget*>("Picture8")->isHidden());
    const QList<QWidget*> chain = h.panel->tabChain();
    // Two boxes for each of the 14 rows, the task before its priority, so Tab runs along a row and
    // then on to the next.
    QCOMPARE(chain.size(), 28);
    QCOMPARE(chain[0], h.panel->firstTaskBox());
    QCOMPARE(chain[1], h.entry("Text1", 0));
    QCOMPARE(chain[27], h.entry("Text1", 13));
}

void tst_TaskListPanel::sort_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after"); // the first rows; the rest must be empty

    // Bank and Milk share priority 1 and keep their order, Mail and Rent follow. Nap has no
    // priority and is lost, which leaves row 4 empty.
    QTest::newRow("by priority, stable, empty priority dropped")
        << QStringList{"Rent:3", "Bank:1", "Nap:", "Mail:2", "Milk:1"}
        << QStringList{"Bank:1 11 ---", "Milk:1 11 ---", "Mail:2 11 ---", "Rent:3 11 ---", kEmptyRow};
    // A done row keeps its mark at its new place; a row left over keeps its caption.
    QTest::newRow("done rows stay done")
        << QStringList{"Rent:2*", "Bank:1", "Mail:3", "Nap:*", "Odd:4"}
        << QStringList{"Bank:1 11 ---", "Rent:2* 7 C", "Mail:3 11 ---", ": 7 C", kEmptyRow};
    // A priority other than 1, 2 or 3 is treated like a missing one, so both rows go.
    QTest::newRow("nothing to keep") << QStringList{"Nap:", "Odd:x"} << QStringList{kEmptyRow, kEmptyRow};
}

void tst_TaskListPanel::sort() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    Harness h;
    h.fill(before);

    QTest::mouseClick(h.control<QPushButton>("sort"), Qt::LeftButton);

    QStringList shown;
    for (int i = 0; i < after.size(); ++i)
        shown << h.describe(i);
    QCOMPARE(shown, after);
    // The rows past the listed ones must be empty too; a task left at its old place would show up
    // here as a duplicate.
    for (int i = int(after.size()); i < kTaskRows; ++i)
        QCOMPARE(h.describe(i), kEmptyRow);
}

void tst_TaskListPanel::doneButtonMarksThenDeletes() {
    Harness h;
    h.fill({"Call Bob:2"});
    QPushButton* button = h.button("Clrtskbut", 0);

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(h.describe(0), QString("Call Bob:2* 7 C"));
    // TaskRow holds the task, the done flag and the priority in this order. Marking a row keeps
    // its texts; the second click below empties them and puts the caption back to "---".
    QCOMPARE(h.panel->rows()[0], (TaskRow{"Call Bob", true, "2"}));

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(h.describe(0), kEmptyRow);

    // On an empty row the button changes nothing visible.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(h.describe(0), kEmptyRow);
}

void tst_TaskListPanel::focusColoursTheRow() {
    Harness h;
    h.type(h.entry("Text2", 0), "Call Bob");
    QCOMPARE(h.entry("Text2", 0)->hasFocus(), true);
    QCOMPARE(h.describe(0), QString("Call Bob: 14 ---")); // yellow from the moment it took the focus

    QTest::keyClick(h.entry("Text2", 0), Qt::Key_Tab); // on to the empty priority box: yellow still
    QVERIFY(h.entry("Text1", 0)->hasFocus());
    QCOMPARE(h.describe(0), QString("Call Bob: 14 ---"));
    // Reads the painted pixel as well, since backColor() alone does not prove a repaint.
    QCOMPARE(h.entry("Text2", 0)->grab().toImage().pixelColor(2, 2), standardColor(kYellow));

    QTest::keyClicks(h.entry("Text1", 0), "1");
    // Tab from the priority box leaves row 0 altogether: it turns from 14 to 11 because it has
    // text, and row 1 turns 14 although it is empty.
    QTest::keyClick(h.entry("Text1", 0), Qt::Key_Tab);
    QVERIFY(h.entry("Text2", 1)->hasFocus());
    QCOMPARE(h.describe(0), QString("Call Bob:1 11 ---"));
    QCOMPARE(h.describe(1), QString(": 14 ---"));
    QCOMPARE(h.entry("Text2", 0)->grab().toImage().pixelColor(2, 2), standardColor(kLightCyan));

    // A done row stays gray whatever box of it has the focus.
    h.fill({"Call Bob:1*"});
    QTest::mouseClick(h.entry("Text2", 0), Qt::LeftButton);
    QTest::keyClick(h.entry("Text2", 0), Qt::Key_Tab);
    QTest::keyClick(h.entry("Text1", 0), Qt::Key_Tab);
    QCOMPARE(h.describe(0), QString("Call Bob:1* 7 C"));
}

void tst_TaskListPanel::priorityCheck_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("4") << "4" << true;
    QTest::newRow("letter") << "a" << true;
    QTest::newRow("two digits") << "12" << true;
    QTest::newRow("3") << "3" << false;
    // A blank priority is let through here, even though a later sort drops the row.
    QTest::newRow("nothing") << "" << false;
}

void tst_TaskListPanel::priorityCheck() {
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    Harness h;
    h.entry("Text2", 0)->setText("Call Bob");
    // Queued only where a message is expected, as an accepted priority must bring up none.
    if (refused)
        h.platform.dialogs.answerMessage(MsgResult::Ok);
    h.type(h.entry("Text1", 0), typed);

    // The check runs when the focus leaves the box, so the Tab sets it off.
    QTest::keyClick(h.entry("Text1", 0), Qt::Key_Tab);
    // Runs whatever the change of focus has posted, so that the focus has settled before it is
    // checked.
    QCoreApplication::processEvents();

    QCOMPARE(h.platform.dialogs.shown.size(), refused ? 1 : 0);
    if (refused) {
        const auto& shown = h.platform.dialogs.shown[0];
        QCOMPARE(shown.text, TaskSort::kPriorityMessage);
        QCOMPARE(shown.text,
                 QString("Sort function requires a '1', '2', or '3' here. If you leave this box blank "
                         "the task item will be lost if you attempt to sort your list."));
        QCOMPARE(shown.buttons, MsgButtons::Ok);
        QCOMPARE(shown.icon, MsgIcon::None);
        // A refused entry is emptied and the focus comes back to it, which makes the box yellow
        // again.
        QVERIFY(h.entry("Text1", 0)->hasFocus());
        QCOMPARE(h.entry("Text1", 0)->text(), QString());
        QCOMPARE(h.entry("Text1", 0)->backColor(), int(kYellow));
        QCOMPARE(h.describe(1), kEmptyRow); // the row the Tab went to is left as it was
    } else {
        QVERIFY(h.entry("Text2", 1)->hasFocus());
        QCOMPARE(h.entry("Text1", 0)->text(), typed);
        QCOMPARE(h.entry("Text1", 0)->backColor(), int(kLightCyan));
    }
}

void tst_TaskListPanel::arrowKeys_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<bool>("leaves"); // on to the schedule

    QTest::newRow("task down") << "Text2" << 4 << int(Qt::Key_Down) << "Text2" << 5 << false;
    // The two columns form one path: down from the last task leads to the first priority, and up
    // from the first priority leads back to the last task.
    QTest::newRow("last task down") << "Text2" << 13 << int(Qt::Key_Down) << "Text1" << 0 << false;
    QTest::newRow("task up") << "Text2" << 4 << int(Qt::Key_Up) << "Text2" << 3 << false;
    QTest::newRow("first task up") << "Text2" << 0 << int(Qt::Key_Up) << "Text2" << 0 << false;
    QTest::newRow("priority down") << "Text1" << 4 << int(Qt::Key_Down) << "Text1" << 5 << false;
    // Below the last priority the panel has nowhere to go; it keeps the focus and emits
    // leftDownward, so moving on is up to whoever is connected to the signal.
    QTest::newRow("last priority down") << "Text1" << 13 << int(Qt::Key_Down) << "Text1" << 13 << true;
    QTest::newRow("priority up") << "Text1" << 4 << int(Qt::Key_Up) << "Text1" << 3 << false;
    QTest::newRow("first priority up") << "Text1" << 0 << int(Qt::Key_Up) << "Text2" << 13 << false;
}

void tst_TaskListPanel::arrowKeys() {
    QFETCH(QString, from);
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(QString, to);
    QFETCH(int, toRow);
    QFETCH(bool, leaves);
    Harness h;
    // The spy counts only signals emitted after it is made, so it comes before the key.
    QSignalSpy leftDownward(h.panel, &TaskListPanel::leftDownward);
    h.box(from, row)->setFocus();
    // A valid priority, so that leaving a priority box brings up no message. It also shows that
    // the arrow keys leave the text alone.
    h.box(from, row)->setText("2");

    QTest::keyClick(h.box(from, row), Qt::Key(key));

    QVERIFY(h.box(to, toRow)->hasFocus());
    QCOMPARE(leftDownward.size(), leaves ? 1 : 0);
    QCOMPARE(h.box(from, row)->text(), QString("2"));
}

void tst_TaskListPanel::typedQuoteBecomesApostrophe() {
    Harness h;
    // The same rule as in the schedule: a typed double quote ends up as an apostrophe.
    h.type(h.entry("Text2", 2), "Read \"Emma\"");
    QCOMPARE(h.entry("Text2", 2)->text(), QString("Read 'Emma'"));
}

void tst_TaskListPanel::clear_data() {
    QTest::addColumn<MsgResult>("answer");
    QTest::newRow("yes") << MsgResult::Yes;
    QTest::newRow("no") << MsgResult::No;
}

void tst_TaskListPanel::clear() {
    QFETCH(MsgResult, answer);
    Harness h;
    // One done row and one open row, so that a Yes has to remove the mark and the "C" caption as
    // well as the texts.
    h.fill({"Rent:2*", "Bank:1"});
    // The click below waits for this answer, so it has to be queued first.
    h.platform.dialogs.answerMessage(answer);

    QTest::mouseClick(h.control<QPushButton>("Command3"), Qt::LeftButton);

    QCOMPARE(h.platform.dialogs.shown.size(), 1);
    const auto& shown = h.platform.dialogs.shown[0];
    QCOMPARE(shown.text,
             QString("This will clear all of the contents of the TASK/GOALS list...are you sure?"));
    QCOMPARE(shown.title, QString("Clear TASKS/GOALS list?"));
    QCOMPARE(shown.buttons, MsgButtons::YesNo);
    QCOMPARE(shown.icon, MsgIcon::Exclamation);
    QCOMPARE(shown.defaultButton, MsgResult::Yes);
    if (answer == MsgResult::Yes) {
        for (int i = 0; i < kTaskRows; ++i)
            QCOMPARE(h.describe(i), kEmptyRow);
    } else {
        QCOMPARE(h.describe(0), QString("Rent:2* 7 C"));
        QCOMPARE(h.describe(1), QString("Bank:1 11 ---"));
    }
}

void tst_TaskListPanel::dropOnTaskBoxOnlyFocuses() {
    Harness h;
    h.fill({"Milk:1", "Bank:2"});
    // A schedule row dropped on a task box: row 1 takes the focus but neither the text "Dentist"
    // nor a change to its own.
    h.panel->Text2_DragDrop(1, DragSource{"form1", "sked", 2, "Dentist"});
    QVERIFY(h.entry("Text2", 1)->hasFocus());
    QCOMPARE(h.panel->rows()[1], (TaskRow{"Bank", false, "2"}));

    // A click is a task dropped on its own box: it gives the focus and changes nothing.
    QTest::mouseClick(h.entry("Text2", 0), Qt::LeftButton);
    QVERIFY(h.entry("Text2", 0)->hasFocus());
    QCOMPARE(h.panel->rows()[0], (TaskRow{"Milk", false, "1"}));
}

void tst_TaskListPanel::draggedTextNeverLandsInTheList_data() {
    QTest::addColumn<QString>("array");
    QTest::addColumn<bool>("fromPlanner"); // a schedule row, or plain text from another program
    QTest::addColumn<bool>("taken");       // the box takes the drop (and only takes the focus)
    QTest::newRow("schedule row on a priority box") << "Text1" << true << false;
    QTest::newRow("other program's text on a priority box") << "Text1" << false << false;
    QTest::newRow("schedule row on a task box") << "Text2" << true << true;
    QTest::newRow("other program's text on a task box") << "Text2" << false << false;
}

void tst_TaskListPanel::draggedTextNeverLandsInTheList() {
    QFETCH(QString, array);
    QFETCH(bool, fromPlanner);
    QFETCH(bool, taken);
    Harness h;
    h.fill({"Milk:1", "Bank:2"});
    const TaskRows before = h.panel->rows();
    // toMime() gives the planner's own drag data; the other kind carries nothing but plain text.
    // The test owns either one, since the events do not.
    std::unique_ptr<QMimeData> mime(fromPlanner ? DragDrop::toMime(DragSource{"form1", "sked", 2, "Dentist"})
                                                : new QMimeData);
    if (!fromPlanner)
        mime->setText("Dentist");
    EntryBox* box = h.box(array, 1);

    // Through the window, as the desktop delivers a drag: the control under the pointer that
    // accepts drops gets it.
    const QPoint at = box->mapTo(&h.form, box->rect().center());
    // An entry box is a QLineEdit, which by default accepts plain text and inserts it. Sending the
    // event to the window shows whether the panel has really put a stop to that.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(h.form.windowHandle(), &enter);
    // As in a real drag, the drop follows only if the enter event was accepted.
    if (enter.isAccepted()) {
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(h.form.windowHandle(), &drop);
    }
    // Neither kind of drag may change a row, whether or not the box took the drop.
    QCOMPARE(h.panel->rows(), before);
    QCOMPARE(enter.isAccepted(), taken);
    QCOMPARE(box->hasFocus(), taken);
}

void tst_TaskListPanel::putInFirstEmptyRow() {
    Harness h;
    // Row 1 has a task but no priority and still counts as taken, because the task text decides.
    // Row 2 gets a blank next, so the first free row is 3.
    h.fill({"Milk:1", "Bank:"});
    h.entry("Text2", 2)->setText(" "); // a never-edited row read back from the file is not empty
    QVERIFY(h.panel->putInFirstEmptyRow("Draft report"));
    QCOMPARE(h.entry("Text2", 3)->text(), QString("Draft report"));
    QCOMPARE(h.entry("Text2", 3)->backColor(), int(kLightCyan));
    QCOMPARE(h.entry("Text2", 2)->text(), QString(" "));

    // Fills rows 4 to 13, after which the list is full and the next call must return false and
    // change nothing.
    for (int i = 4; i < kTaskRows; ++i)
        QVERIFY(h.panel->putInFirstEmptyRow(QString("Task %1").arg(i)));
    const TaskRows full = h.panel->rows();
    QVERIFY(!h.panel->putInFirstEmptyRow("One too many"));
    QCOMPARE(h.panel->rows(), full);
}

void tst_TaskListPanel::loadedRowsReadBack() {
    Harness h;
    // The load has to put this caption back to "---" for the check of row 0 to hold.
    h.fill({"Old:1*"}); // its button reads "C" before the load
    TaskRows rows;
    rows[0] = {"Rent", true, "2"};
    rows[1] = {"Bank", false, "1"};
    // Odd combinations must survive too: an empty row marked done, and a row of single blanks,
    // which are kept as they are.
    rows[2] = {"", true, ""};
    rows[3] = {" ", false, " "};

    h.panel->loadRows(rows);

    QCOMPARE(h.panel->rows(), rows);
    // The done flag brings back the strike-through and colour 7, but the caption stays "---" after
    // a load, unlike after a click on the button.
    QCOMPARE(h.describe(0), QString("Rent:2* 7 ---"));
    QCOMPARE(h.describe(1), QString("Bank:1 11 ---"));
    QCOMPARE(h.describe(2), QString(":* 7 ---"));
    // A blank counts as text, so the row has colour 11 and not the 7 of an empty one.
    QCOMPARE(h.describe(3), QString(" :  11 ---"));
    QCOMPARE(h.describe(4), kEmptyRow);
}

void tst_TaskListPanel::framesSurviveRepaints() {
    Harness h;
    h.panel->drawFrames();
    // The repaint this forces would wipe out frames that had been drawn only once.
    QVERIFY(!test::coverAndUncover(h.form).isNull());

    const QColor shadow(128, 128, 128);
    // Each entry pairs a point on the panel with the colour expected there: dark at the left edge,
    // at x 0, and bright at the right, at x 295.
    const QString wrong = test::pixelMismatches(test::shownImage(*h.panel),
                                                {{{0, 200}, shadow},  // the panel's sunken left edge
                                                 {{100, 11}, shadow}, // above the first task box
                                                 {{33, 11}, shadow},  // left of the first priority box
                                                 {{295, 200}, standardColor(kBrightWhite)}});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// Creates the QApplication that the widgets in these tests need.
QTEST_MAIN(tst_TaskListPanel)
#include "tst_tasklistpanel.moc"
