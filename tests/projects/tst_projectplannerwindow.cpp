/*
 * Drives the Project Planner window through its controls and handlers, then checks what it shows,
 * asks, prints and saves. Each test gets a new fixture with its own directory and scripted
 * platform. It usually writes project.dat first, opens the window, queues the answers to the
 * coming message boxes and only then triggers the action, because a box is answered while the
 * action runs. The list page shows the 30 slots and the detail page one project; edits made there
 * reach the file through Save or on leaving.
 */
#include "app/Globals.h"
#include "app/WindowRegistry.h"
#include "calendar/CalendarWindow.h"
#include "common/ColorTable.h"
#include "common/EntryBox.h"
#include "common/KeyboardMenu.h"
#include "common/NoteTextBox.h"
#include "common/PictureBox.h"
#include "contacts/ContactTrackerWindow.h"
#include "contacts/TodayCallsWindow.h"
#include "dayplanner/DayPlannerWindow.h"
#include "notes/QuickNotesWindow.h"
#include "projects/ProjectDetailPage.h"
#include "projects/ProjectFile.h"
#include "projects/ProjectListPage.h"
#include "projects/ProjectNameBox.h"
#include "projects/ProjectPlannerWindow.h"
#include "projects/ProjectSlotButtons.h"

#include "ProjectFixtures.h"
#include "support/TodoDat.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <functional>
#include <memory>

using namespace quillo;
using test::emptyRecords;
using test::sampleProject;
using Fixture = test::WindowFixture<ProjectPlannerWindow>;

namespace {

const QString kFile = QStringLiteral("project.dat");
// Only the beginning of these two messages is compared, with startsWith(), since more text may
// follow.
const QString kLoadError = QStringLiteral("Unable to load data");
const QString kSaveError = QStringLiteral("Unable to save data");

// A drag that began on a task row of the detail page. The text is what the drag carries along, and
// most tests leave it empty because the handlers need the row number.
DragSource task(int row, const QString& text = {}) {
    return DragSource::from(DragOrigins::kProjectTask, row, text);
}

// A drag that began on the label of a slot on the list page.
DragSource label(int slot) {
    return DragSource::from(DragOrigins::kProjectLabel, slot, {});
}

// A file whose slots hold the given projects (the rest empty).
QByteArray fileWith(const QList<std::pair<int, Project>>& projects) {
    ProjectList list;
    for (const auto& [slot, project] : projects)
        list[std::size_t(slot)] = project;
    return ProjectFile::serialize(list);
}

// Fills slots 0 to count - 1 and puts the slot number into each name, so after a deletion or a
// move the name tells which slot a project came from.
QByteArray fileOfNamed(int count) {
    QList<std::pair<int, Project>> projects;
    for (int p = 0; p < count; ++p)
        projects.append({p, sampleProject(QStringLiteral("Project %1").arg(p))});
    return fileWith(projects);
}

// Reads the file again from disk, so it shows what was saved and not what the window holds in
// memory. The status is not looked at.
Project readSlot(int slot) {
    return ProjectFile::read().projects[std::size_t(slot)];
}

} // namespace

class tst_ProjectPlannerWindow : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init() and cleanup() around each test function and, for a table, around each of
    // its rows, so no case sees the files or dialogs of another.
    void init() { f_ = std::make_unique<Fixture>(); }
    void cleanup() { f_.reset(); }

    void firstStartOpensAnEmptyListAndWritesTheFileOnClose();
    void damagedFileIsKeptAsideAndTheWindowCloses();
    void listShowsTheSlotsAndOpensAProject();
    void arrowKeysMoveAmongTheBoxes_data();
    void arrowKeysMoveAmongTheBoxes();
    void typedDoubleQuoteIsStoredAsApostrophe();
    void nameWrapsInItsBoxAndStaysOneLine();
    void deadlineCheck_data();
    void deadlineCheck();
    void everyActionChecksTheFocusedDeadlineFirst_data();
    void everyActionChecksTheFocusedDeadlineFirst();
    void deletingATaskMovesTheRowsBelowUp();
    void deletingAProjectMovesTheSlotsBelowUp();
    void deletionsKeepACopyAtTheNextSave_data();
    void deletionsKeepACopyAtTheNextSave();
    void noCopyKeepsTheWindowUntilTheUserAllows();
    void previousAndNextStoreAndStopAtTheEnds();
    void movingAProjectOnTheList();
    void keyboardMenusDoWhatTheDropsDo_data();
    void keyboardMenusDoWhatTheDropsDo();
    void aSlotNoButtonHasMovesNothing();
    void slotsAreTypedByTheirButtonsKeys_data();
    void slotsAreTypedByTheirButtonsKeys();
    void sendingATaskToTodaysList();
    void promotingATaskAndFollowingItsLink();
    void sortMovesNotesAndMarksAlong();
    void printingThisAndAll();
    void helpOnBothPages();
    void dropPanelTakesTheNotesPlace();
    void everyWayOutKeepsWhatWasTyped_data();
    void everyWayOutKeepsWhatWasTyped();
    void failedSaveKeepsTheWindowOpen();
    void visitingLeavesTheFileAsItWas_data();
    void visitingLeavesTheFileAsItWas();
    void callsAndNotesOpenBesideIt();
    void theOtherModulesOpenTheProjectPlanner_data();
    void theOtherModulesOpenTheProjectPlanner();

private:
    // Returns null when the window refuses to open, as it does for a damaged file. The window is
    // shown here because isVisible() is false for the children of a window that is not.
    ProjectPlannerWindow* open() {
        ProjectPlannerWindow* window = f_->open();
        if (window)
            window->show();
        return window;
    }
    template <class T> T* c(const QString& name) { return f_->control<T>(name); }
    EntryBox* box(const char* array, int row) { return f_->control<EntryBox>(array, row); }
    ProjectNameBox* nameBox() { return f_->control<ProjectNameBox>("ITEM_0"); }
    // Asks isHidden(), which tells whether the button itself was hidden, and not isVisible(),
    // which would also be false while the page around it is not shown.
    bool marked(int row) { return !f_->control<QPushButton>("whencebut", row)->isHidden(); }
    QLabel* slotLabel(int slot) { return f_->control<QLabel>("Label2", slot); }
    // At least one box must have been shown, since last() must not be called on an empty list.
    const test::ScriptedDialogs::Shown& lastBox() { return f_->platform.dialogs.shown.last(); }
    ProjectPlannerWindow* window() { return f_->window(); }

    // Owns the directory, the scripted platform and the access to the window. One test replaces it
    // halfway to run two sessions in a row.
    std::unique_ptr<Fixture> f_;
};

void tst_ProjectPlannerWindow::firstStartOpensAnEmptyListAndWritesTheFileOnClose() {
    auto window = open();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("Project Planner - Project Listing"));
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QVERIFY(c<ProjectListPage>("projpic")->isVisible());
    QVERIFY(!c<ProjectDetailPage>("Projdetpic")->isVisible());
    // Opening without a file writes nothing; the 330 empty records appear at the close.
    QVERIFY(f_->dir.files().isEmpty());
    QVERIFY(window->close());
    QCOMPARE(f_->dir.read(kFile), emptyRecords(330));
    QVERIFY(f_->platform.dialogs.shown.isEmpty());
}

void tst_ProjectPlannerWindow::damagedFileIsKeptAsideAndTheWindowCloses() {
    // 329 records: the first project is whole, the file one record short.
    const QByteArray damaged = fileOfNamed(1).left(fileOfNamed(1).size() - test::kEmptyRecord.size());
    f_->dir.write(kFile, damaged);
    // Two boxes are expected: the load error, then the notice that names the copy kept aside.
    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    QVERIFY(!open());
    QCOMPARE(f_->platform.dialogs.shown.size(), 2);
    QVERIFY(f_->platform.dialogs.shown[0].text.startsWith(kLoadError));
    QVERIFY(f_->platform.dialogs.shown[1].text.contains("project.dat.damaged"));
    QCOMPARE(f_->dir.read("project.dat.damaged"), damaged);
    // After the refused opening project.dat holds what could be read, while the damaged bytes live
    // on in the copy. That is why the second opening below succeeds without another box.
    QCOMPARE(readSlot(0).name(), QString("Project 0"));

    auto window = open();
    QVERIFY(window);
    QCOMPARE(slotLabel(0)->text(), QString("Project 0"));
    QCOMPARE(f_->platform.dialogs.pending(), 0);
}

void tst_ProjectPlannerWindow::listShowsTheSlotsAndOpensAProject() {
    Project garden = sampleProject("Garden", 4);
    garden.rows[2].flag = 1;
    garden.rows[0].note = "Seeds, bulbs\nand a spade";
    f_->dir.write(kFile, fileWith({{0, sampleProject("House")}, {7, garden}}));
    auto window = open();
    // The slot keys run from A to Z without Y, then from 0 to 4. So slot 23 is X, slot 24 is Z and
    // slot 25 is 0.
    QCOMPARE(c<QPushButton>("ProjectButton_0")->text(), QString("&A"));
    QCOMPARE(c<QPushButton>("ProjectButton_24")->text(), QString("&Z"));
    QCOMPARE(c<QPushButton>("ProjectButton_25")->text(), QString("&0"));
    QCOMPARE(slotLabel(7)->text(), QString("Garden"));
    // A used slot has a teal label, an empty one a grey label.
    QCOMPARE(slotLabel(7)->palette().color(slotLabel(7)->backgroundRole()), QColor(0, 128, 128));
    QCOMPARE(slotLabel(1)->palette().color(slotLabel(1)->backgroundRole()), QColor(192, 192, 192));

    QTest::mouseClick(c<QPushButton>("ProjectButton_7"), Qt::LeftButton);
    QCOMPARE(window->windowTitle(), QString("Project Planner - Project Detail"));
    QVERIFY(c<ProjectDetailPage>("Projdetpic")->isVisible());
    QCOMPARE(nameBox()->text(), QString("Garden"));
    QCOMPARE(c<NoteTextBox>("NOTES_0")->toPlainText(), QString("Seeds, bulbs\nand a spade"));
    QCOMPARE(box("DOBY", 3)->text(), QString("01-03"));
    QCOMPARE(box("NOTES", 4)->text(), QString("Note 4"));
    QVERIFY(marked(2) && !marked(1) && !marked(0));
    // 15 twips make one pixel: 555 / 15 = 37, 975 / 15 = 65, and 800 / 15 = 53.3 gives 53. The
    // deadline of a marked row is narrower to leave room for the mark.
    QCOMPARE(box("DOBY", 2)->width(), 37); // 555 twips beside its "#"
    QCOMPARE(box("DOBY", 1)->width(), 65); // 975 twips
    QCOMPARE(box("DOBY", 0)->width(), 53); // 800 twips
    // Opening a project puts the focus on its first empty task row: row 5 after four tasks, and
    // row 4 for the three tasks of "House" below.
    QCOMPARE(QApplication::focusWidget(), box("ITEM", 5));

    // Back on the list, the right button on a label opens its slot.
    QTest::mouseClick(c<QPushButton>("listbut"), Qt::LeftButton);
    QCOMPARE(window->windowTitle(), QString("Project Planner - Project Listing"));
    // The press alone opens the slot; no release is sent.
    QTest::mousePress(slotLabel(0), Qt::RightButton);
    QCOMPARE(nameBox()->text(), QString("House"));
    QCOMPARE(QApplication::focusWidget(), box("ITEM", 4));
}

// Up and Down follow one path through the boxes: the name and tasks 1 to 10, then deadlines 1 to
// 10, then notes 1 to 10. The ends of the path stop, and the end date of row 0 is not left by Up.
void tst_ProjectPlannerWindow::arrowKeysMoveAmongTheBoxes_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("Up in the end date stays") << "DOBY_0" << int(Qt::Key_Up) << "DOBY_0";
    QTest::newRow("Up in the name stays") << "ITEM_0" << int(Qt::Key_Up) << "ITEM_0";
    QTest::newRow("Down from the name") << "ITEM_0" << int(Qt::Key_Down) << "ITEM_1";
    QTest::newRow("Down from the last task") << "ITEM_10" << int(Qt::Key_Down) << "DOBY_1";
    QTest::newRow("Up from the first deadline") << "DOBY_1" << int(Qt::Key_Up) << "ITEM_10";
    QTest::newRow("Down from the last deadline") << "DOBY_10" << int(Qt::Key_Down) << "NOTES_1";
    QTest::newRow("Up from the first note") << "NOTES_1" << int(Qt::Key_Up) << "DOBY_10";
    QTest::newRow("Down in the last note stays") << "NOTES_10" << int(Qt::Key_Down) << "NOTES_10";
}

void tst_ProjectPlannerWindow::arrowKeysMoveAmongTheBoxes() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    f_->dir.write(kFile, fileOfNamed(1)); // every deadline passes its check
    auto window = open();
    window->openProject(0);
    auto* start = c<QWidget>(from);
    start->setFocus();
    QTest::keyClick(start, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    const auto background = [](QWidget* box) { return box->palette().color(QPalette::Base); };
    QCOMPARE(background(c<QWidget>(to)), standardColor(kLightCyan)); // while focused
    // When the key moves nothing, start is still the focused box and keeps the colour of the
    // focus.
    if (from != to)
        QCOMPARE(background(start), standardColor(kLightGray));
    QVERIFY(f_->platform.dialogs.shown.isEmpty());
}

// The file puts its texts between double quotes, so a typed one is turned into an apostrophe, in
// the name as well as in the notes. Save stores the shown project and writes the file, which is
// then read from disk.
void tst_ProjectPlannerWindow::typedDoubleQuoteIsStoredAsApostrophe() {
    auto window = open();
    window->openProject(0);
    QTest::keyClicks(nameBox(), "The \"big\" one");
    QTest::keyClicks(c<NoteTextBox>("NOTES_0"), "a \"b\"");
    QTest::mouseClick(c<QPushButton>("savebut"), Qt::LeftButton);
    QCOMPARE(readSlot(0).rows[0].text, QString("The 'big' one"));
    QCOMPARE(readSlot(0).rows[0].note, QString("a 'b'"));
}

void tst_ProjectPlannerWindow::nameWrapsInItsBoxAndStaysOneLine() {
    Project linked = sampleProject("Roof", 2);
    // A flag on row 0 makes the "<--" button appear, whose place is checked at the end.
    linked.rows[0].flag = 1;
    f_->dir.write(kFile, fileWith({{0, linked}}));
    auto window = open();
    window->openProject(0);
    ProjectNameBox* name = nameBox();
    // At 15 twips a pixel: 120 / 15 = 8, 540 / 15 = 36, 3855 / 15 = 257 and 855 / 15 = 57.
    QCOMPARE(name->geometry(), QRect(8, 36, 257, 57)); // 3855 x 855 twips at (120, 540)
    const QString longName = QStringLiteral("Roof, gutters and the north wall of the garden shed");
    name->setText(longName);
    // The layout breaks the one paragraph into several display lines; the text itself holds no
    // line break.
    QVERIFY(name->document()->firstBlock().layout()->lineCount() > 1);

    // Enter adds no line break; a pasted one becomes a blank.
    name->moveCursor(QTextCursor::End);
    QTest::keyClick(name, Qt::Key_Return);
    // Shift+Enter is tried as well, because Qt's text editors insert a line separator for it
    // instead of a new paragraph.
    QTest::keyClick(name, Qt::Key_Return, Qt::ShiftModifier);
    // CR LF counts as one break when pasted and gives one blank, as the single LF does.
    QGuiApplication::clipboard()->setText(QStringLiteral(" and\r\nthe\nporch"));
    name->paste();
    QCOMPARE(name->text(), longName + " and the porch");

    // "<--" stands at the far left of the name row, and the name begins right of it.
    auto* back = c<QPushButton>("whencebut_0");
    QVERIFY(back->isVisible());
    QVERIFY(back->x() <= name->x() && back->y() >= name->y() && back->y() < name->geometry().bottom());
    // The viewport's corner is mapped to the page, since the button's geometry is in page
    // coordinates. The text area has to begin at or after the button's right edge although the box
    // itself starts further left.
    QVERIFY(name->viewport()->mapTo(&window->detailPage(), QPoint(0, 0)).x() >= back->geometry().right());
}

// A month of one digit passes, and so do the separators "/", "," and "-"; an empty deadline is
// fine too. Month 13, day 32 and day 00 are refused, while "0-15" passes.
void tst_ProjectPlannerWindow::deadlineCheck_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    for (const char* good : {"9/09", "9,24", "12-31", "0-15", ""})
        QTest::newRow(good) << QString(good) << true;
    for (const char* bad : {"13-01", "01-32", "05-00", "-1-05", "x"})
        QTest::newRow(bad) << QString(bad) << false;
}

// The check runs when the focus leaves the box. A refused entry is cleared and the focus stays, so
// that the user types it again or leaves the box empty.
void tst_ProjectPlannerWindow::deadlineCheck() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    auto window = open();
    window->openProject(0);
    EntryBox* deadline = box("DOBY", 3);
    deadline->setFocus();
    QTest::keyClicks(deadline, typed);
    // Another window taking the keyboard is no leaving of the box.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(deadline, &away);
    QVERIFY(f_->platform.dialogs.shown.isEmpty());
    // Queued before the Tab key, because the box opens while keyClick() is still running.
    if (!accepted)
        f_->platform.dialogs.answerMessage(MsgResult::Ok);
    QTest::keyClick(deadline, Qt::Key_Tab);
    if (accepted) {
        QVERIFY(f_->platform.dialogs.shown.isEmpty());
        QCOMPARE(deadline->text(), typed);
        // Tab goes across the row from the deadline to its note, whereas Down goes to the next
        // deadline.
        QCOMPARE(QApplication::focusWidget(), box("NOTES", 3));
        return;
    }
    QCOMPARE(f_->platform.dialogs.shown.size(), 1);
    QCOMPARE(lastBox().text,
             QString("Deadline entry must be in the format - mm - dd.     For example, January 4th "
                     "would be written as 01-04."));
    QVERIFY(deadline->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), deadline);
    // Left empty now, the box lets the focus go.
    QTest::keyClick(deadline, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), box("DOBY", 4));
    // The count is still 1: the emptied box was checked again without a second message.
    QCOMPARE(f_->platform.dialogs.shown.size(), 1);
}

// Lists ways to start an action while the cursor is in a deadline: by access key, by a click on a
// button and by a click on an icon. Both key and mouse are tried for Save and Day, since the two
// ways handle the focus differently.
void tst_ProjectPlannerWindow::everyActionChecksTheFocusedDeadlineFirst_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("accessKey"); // 0: a mouse click
    QTest::newRow("S&ave by key") << "savebut" << int(Qt::Key_A);
    QTest::newRow("Da&y by key") << "daybut" << int(Qt::Key_Y);
    QTest::newRow("Project &List by key") << "listbut" << int(Qt::Key_L);
    QTest::newRow("=&> by key") << "nextbut" << int(Qt::Key_Greater);
    QTest::newRow("&Print by key") << "printbut" << int(Qt::Key_P);
    QTest::newRow("Print A&LL by mouse") << "printall" << 0;
    QTest::newRow("S&ave by mouse") << "savebut" << 0;
    QTest::newRow("Da&y by mouse") << "daybut" << 0;
    QTest::newRow("calendar icon") << "ToApCal" << 0;
    QTest::newRow("&Done by key") << "dropDone" << int(Qt::Key_D);
}

// With a wrong deadline in the focused box, the message must come first and the action must not
// follow. The test then looks for the traces that the actions would leave: a file, a printed
// document, a closed window, another project or a changed panel.
void tst_ProjectPlannerWindow::everyActionChecksTheFocusedDeadlineFirst() {
    QFETCH(QString, button);
    QFETCH(int, accessKey);
    auto window = open();
    window->activateWindow();
    // Access keys are shortcuts, which Qt matches only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->openProject(0);
    nameBox()->setText("Roof");
    // These two buttons stand on panels that are hidden at first, so their panel is opened before
    // the deadline gets its wrong text.
    if (button == "printall")
        window->printbut_Click();
    if (button == "dropDone")
        window->Dragdrop_Click();
    EntryBox* deadline = box("DOBY", 3);
    deadline->setFocus();
    QTest::keyClicks(deadline, "13-01");
    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    if (accessKey)
        QTest::keyClick(window, Qt::Key(accessKey), Qt::AltModifier);
    else if (button.startsWith("To"))
        QTest::mouseClick(c<PictureBox>(button), Qt::LeftButton);
    else
        QTest::mouseClick(c<QPushButton>(button), Qt::LeftButton);

    // An access key clicks its button after a short press animation.
    QTRY_COMPARE(f_->platform.dialogs.shown.size(), 1);
    QVERIFY(lastBox().text.startsWith("Deadline entry must be in the format"));
    QVERIFY(deadline->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), deadline);
    // The action did not happen: nothing stored, printed or left.
    QVERIFY(!f_->dir.exists(kFile));
    QCOMPARE(f_->platform.printer.documents, 0);
    QVERIFY(WindowRegistry::loaded<ProjectPlannerWindow>());
    QVERIFY(window->detailPage().isVisible());
    // The "=>" action would have moved on to project 1.
    QCOMPARE(window->book().CurrentProject, 0);
    // A panel that was opened above is still open, and the others are still closed, because its
    // button did nothing.
    QCOMPARE(c<PictureBox>("DroPic")->isVisible(), button == "dropDone");
    QCOMPARE(c<PictureBox>("printopt")->isVisible(), button == "printall");
}

// Deleting row 3 of five moves row 4 to 3 and row 5 to 4 and leaves row 5 empty. The deadline,
// note, mark and box width move with the task, so the mark set on row 4 ends on row 3. Rows above
// the deleted one stay.
void tst_ProjectPlannerWindow::deletingATaskMovesTheRowsBelowUp() {
    Project house = sampleProject("House", 5);
    house.rows[4].flag = 1;
    f_->dir.write(kFile, fileWith({{0, house}}));
    auto window = open();
    window->openProject(0);
    auto& page = window->detailPage();

    // The answer No comes first: the same drop must leave the row as it was.
    f_->platform.dialogs.answerMessage(MsgResult::No);
    page.DelPic_DragDrop(task(3));
    QCOMPARE(lastBox().text, QString("DELETE this Task...are you sure?"));
    QCOMPARE(lastBox().title, QString("Delete?"));
    QCOMPARE(lastBox().buttons, MsgButtons::YesNoCancel);
    QCOMPARE(lastBox().icon, MsgIcon::Question);
    QCOMPARE(box("ITEM", 3)->text(), QString("Task 3"));

    f_->platform.dialogs.answerMessage(MsgResult::Yes);
    page.DelPic_DragDrop(task(3));
    QCOMPARE(box("ITEM", 3)->text(), QString("Task 4"));
    QCOMPARE(box("DOBY", 3)->text(), QString("01-04"));
    QCOMPARE(box("NOTES", 4)->text(), QString("Note 5"));
    QVERIFY(marked(3) && !marked(4));
    QCOMPARE(box("DOBY", 3)->width(), 37);
    QVERIFY(box("ITEM", 5)->text().isEmpty() && box("ITEM", 10)->text().isEmpty());
    QCOMPARE(box("ITEM", 2)->text(), QString("Task 2"));

    // A drop of anything but a task row does nothing.
    page.DelPic_DragDrop(label(0));
    // Row 0 holds the project's name and general notes, so it is no task. Neither drop asks a
    // question, and the number of boxes stays at 2.
    page.DelPic_DragDrop(task(0));
    QCOMPARE(f_->platform.dialogs.shown.size(), 2);
}

// All 30 slots are in use, so the shift reaches the end: slot 6 moves to 5, slot 29 to 28, and
// slot 29 becomes empty. The page keeps its slot and shows the project that moved into it.
void tst_ProjectPlannerWindow::deletingAProjectMovesTheSlotsBelowUp() {
    f_->dir.write(kFile, fileOfNamed(30));
    auto window = open();
    window->openProject(5);
    f_->platform.dialogs.answerMessage(MsgResult::Cancel);
    window->delproj_Click();
    QCOMPARE(lastBox().text, QString("DELETE this Project...are you sure?"));
    QCOMPARE(lastBox().title, QString("DELETE?"));
    QCOMPARE(nameBox()->text(), QString("Project 5"));

    f_->platform.dialogs.answerMessage(MsgResult::Yes);
    window->delproj_Click();
    QCOMPARE(nameBox()->text(), QString("Project 6"));
    // Returning to the list shows the slots after the shift; the close below then writes them to
    // the file.
    window->listbut_Click();
    QCOMPARE(slotLabel(4)->text(), QString("Project 4"));
    QCOMPARE(slotLabel(5)->text(), QString("Project 6"));
    QCOMPARE(slotLabel(28)->text(), QString("Project 29"));
    QVERIFY(slotLabel(29)->text().isEmpty());
    QVERIFY(window->close());
    QVERIFY(!readSlot(29).isUsed());
    QCOMPARE(readSlot(28).name(), QString("Project 29"));
}

void tst_ProjectPlannerWindow::deletionsKeepACopyAtTheNextSave_data() {
    QTest::addColumn<bool>("wholeProject"); // else a task row
    QTest::newRow("a project") << true;
    QTest::newRow("a task row") << false;
}

// The first save after a deletion puts a copy of the old file into the backups folder, once per
// visit. A save without a deletion makes no copy. A visit lasts from opening the window to closing
// it.
void tst_ProjectPlannerWindow::deletionsKeepACopyAtTheNextSave() {
    QFETCH(bool, wholeProject);
    // The name of the copy ends in the date and time of this scripted clock, so the time must be
    // fixed for the name to be known.
    f_->platform.clock.set(QDate(2026, 12, 20), QTime(10, 0));
    f_->dir.write(kFile, fileOfNamed(3));
    auto window = open();
    window->openProject(1);
    // Earlier edits, saved: nothing deleted, no copy.
    QTest::keyClicks(box("ITEM", 1), " and more");
    window->savebut_Click();
    QVERIFY(!QFileInfo::exists("backups"));
    // The copy must equal the file as it stood just before the save, with the earlier edit in it,
    // and not the file as it was when the window opened.
    const QByteArray beforeStep = f_->dir.read(kFile);
    QVERIFY(beforeStep != fileOfNamed(3));

    // Captures window by reference, so after the window is opened again below the same lambda
    // works on the new one.
    const auto deleteOne = [&] {
        f_->platform.dialogs.answerMessage(MsgResult::Yes);
        if (wholeProject)
            window->delproj_Click();
        else
            window->detailPage().DelPic_DragDrop(task(2));
    };
    deleteOne();
    QVERIFY(!QFileInfo::exists("backups")); // nothing is written before the save
    window->savebut_Click();
    QCOMPARE(QDir("backups").entryList(QDir::Files), QStringList{"project.dat.2026-12-20-100000"});
    QCOMPARE(f_->dir.read("backups/project.dat.2026-12-20-100000"), beforeStep);
    QVERIFY(f_->dir.read(kFile) != beforeStep);

    // Another deletion of this visit keeps that copy; the next opening is a visit of its own.
    deleteOne();
    QVERIFY(window->close());
    QCOMPARE(QDir("backups").entryList(QDir::Files), QStringList{"project.dat.2026-12-20-100000"});
    const QByteArray beforeNextVisit = f_->dir.read(kFile);
    // Five minutes later, so the copy of the second visit gets a name of its own beside the first.
    f_->platform.clock.set(QDate(2026, 12, 20), QTime(10, 5));
    window = open();
    window->openProject(0);
    deleteOne();
    QVERIFY(window->close());
    QCOMPARE(f_->dir.read("backups/project.dat.2026-12-20-100500"), beforeNextVisit);
    QCOMPARE(f_->platform.dialogs.pending(), 0);
}

// If the copy cannot be made, the user decides. No, which is also the default, keeps the window
// open and the file unchanged; Yes saves without a copy.
void tst_ProjectPlannerWindow::noCopyKeepsTheWindowUntilTheUserAllows() {
    f_->dir.write(kFile, fileOfNamed(3));
    // A plain file takes the name of the folder, so the folder cannot be created.
    f_->dir.write("backups", "a file where the folder should be");
    const QByteArray before = f_->dir.read(kFile);
    auto window = open();
    window->openProject(0);
    f_->platform.dialogs.answerMessage(MsgResult::Yes);
    window->delproj_Click();

    f_->platform.dialogs.answerMessage(MsgResult::No);
    QVERIFY(!window->close());
    QCOMPARE(lastBox().text,
             QString("A copy of project.dat could not be kept in the backups folder. Go on without it?"));
    QCOMPARE(lastBox().title, QString("QUILLO"));
    QCOMPARE(lastBox().buttons, MsgButtons::YesNo);
    QCOMPARE(lastBox().defaultButton, MsgResult::No);
    QCOMPARE(f_->dir.read(kFile), before);

    f_->platform.dialogs.answerMessage(MsgResult::Yes);
    QVERIFY(window->close());
    // Project 0 was deleted, so project 1 has moved up into its slot.
    QCOMPARE(readSlot(0).name(), QString("Project 1"));
    QCOMPARE(f_->platform.dialogs.pending(), 0);
}

// Both buttons store the shown project before they turn to its neighbour, so text typed on 28 and
// 29 is found again later. Next on slot 29 shows a message and stays; Previous on slot 0 stays
// too.
void tst_ProjectPlannerWindow::previousAndNextStoreAndStopAtTheEnds() {
    auto window = open();
    window->openProject(28);
    QTest::keyClicks(nameBox(), "Typed on 28");
    window->nextbut_Click();
    // Slot 29 was empty, so nothing typed on 28 may be carried over to it.
    QVERIFY(nameBox()->text().isEmpty());
    QTest::keyClicks(nameBox(), "Typed on 29");
    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    window->nextbut_Click();
    QCOMPARE(lastBox().text, QString("Last Project"));
    QCOMPARE(nameBox()->text(), QString("Typed on 29"));
    window->prevbut_Click();
    QCOMPARE(nameBox()->text(), QString("Typed on 28"));
    window->openProject(0);
    window->prevbut_Click();
    QCOMPARE(window->book().CurrentProject, qint16(0));
    window->listbut_Click();
    QCOMPARE(slotLabel(29)->text(), QString("Typed on 29"));
}

// Follows one project from slot 0 to 7 and on to 3. A drop on its own slot does nothing, a used
// slot asks before it is overwritten, and an empty one takes the project at once. After each move
// the old slot is empty and its label grey again.
void tst_ProjectPlannerWindow::movingAProjectOnTheList() {
    f_->dir.write(kFile, fileWith({{0, sampleProject("House")}, {7, sampleProject("Garden")}}));
    auto window = open();
    auto& list = window->listPage();
    list.Label2_DragDrop(0, label(0));
    QVERIFY(f_->platform.dialogs.shown.isEmpty());

    f_->platform.dialogs.answerMessage(MsgResult::No);
    list.Label2_DragDrop(7, label(0));
    QCOMPARE(lastBox().text, QString("Overwrite project in this slot?"));
    QCOMPARE(lastBox().buttons, MsgButtons::YesNo);
    QCOMPARE(lastBox().defaultButton, MsgResult::No);
    QCOMPARE(slotLabel(7)->text(), QString("Garden"));

    f_->platform.dialogs.answerMessage(MsgResult::Yes);
    list.Label2_DragDrop(7, label(0));
    QCOMPARE(slotLabel(7)->text(), QString("House"));
    QVERIFY(slotLabel(0)->text().isEmpty());
    QCOMPARE(slotLabel(0)->palette().color(slotLabel(0)->backgroundRole()), QColor(192, 192, 192));

    list.Label2_DragDrop(3, label(7)); // an empty slot takes it without a question
    // Still the two boxes of the drop on slot 7, No and then Yes.
    QCOMPARE(f_->platform.dialogs.shown.size(), 2);
    QCOMPARE(slotLabel(3)->palette().color(slotLabel(3)->backgroundRole()), QColor(0, 128, 128));
    QVERIFY(window->close());
    QCOMPARE(readSlot(3), sampleProject("House"));
    QVERIFY(!readSlot(0).isUsed() && !readSlot(7).isUsed());
}

using Steps = std::function<void(tst_ProjectPlannerWindow&)>;
// Lets a function be a column of the test table, so each row can bring its own steps for the mouse
// and for the keyboard. It has to stand before addColumn<Steps>() below.
Q_DECLARE_METATYPE(Steps)

void tst_ProjectPlannerWindow::keyboardMenusDoWhatTheDropsDo_data() {
    QTest::addColumn<Steps>("byMouse");
    QTest::addColumn<Steps>("byKeys");
    // The control's keyboard menu, opened by its key, and the entry of the access key.
    const auto menu = [](const char* array, int i, Qt::Key entry) {
        return [=](tst_ProjectPlannerWindow& t) {
            QWidget* control = t.f_->control<QWidget>(array, i);
            control->setFocus(Qt::TabFocusReason);
            QTest::keyClick(control, Qt::Key_Menu);
            QVERIFY(KeyboardMenu::openMenu());
            QTest::keyClick(KeyboardMenu::openMenu(), entry);
        };
    };
    // Moving by keyboard asks for the target slot, so that answer is queued before the menu is
    // used. "d" is slot 3 (A is 0), the slot on which the mouse steps drop the label.
    const auto onList = [](const char* answer, Steps then) {
        return [=](tst_ProjectPlannerWindow& t) {
            t.f_->platform.dialogs.answerInput(answer);
            then(t);
        };
    };
    QTest::newRow("a project to an empty slot")
        << Steps([](tst_ProjectPlannerWindow& t) { t.window()->listPage().Label2_DragDrop(3, label(0)); })
        << Steps(onList("d", menu("Label2", 0, Qt::Key_M)));
    QTest::newRow("a project over another, answered Yes") << Steps([](tst_ProjectPlannerWindow& t) {
        t.f_->platform.dialogs.answerMessage(MsgResult::Yes);
        t.window()->listPage().Label2_DragDrop(7, label(0));
    }) << Steps([menu](tst_ProjectPlannerWindow& t) {
        // H is slot 7, the used slot of the mouse steps. The blanks around the letter are ignored,
        // and the question about overwriting follows the one about the slot.
        t.f_->platform.dialogs.answerInput(" h ");
        t.f_->platform.dialogs.answerMessage(MsgResult::Yes);
        menu("Label2", 0, Qt::Key_M)(t);
    });
    // Opens project 0 and queues the Yes for the deletion, for the mouse and the keyboard steps
    // alike.
    const auto onDetail = [](Steps then) {
        return [=](tst_ProjectPlannerWindow& t) {
            t.window()->openProject(0);
            t.f_->platform.dialogs.answerMessage(MsgResult::Yes);
            then(t);
        };
    };
    QTest::newRow("a task deleted") << Steps(onDetail([](tst_ProjectPlannerWindow& t) {
        t.window()->detailPage().DelPic_DragDrop(task(3));
    })) << Steps(onDetail(menu("ITEM", 3, Qt::Key_D)));
    QTest::newRow("a task promoted") << Steps([](tst_ProjectPlannerWindow& t) {
        t.window()->openProject(0);
        // The drop target is on the drag-and-drop panel, so the mouse steps open it first; the
        // menu does without the panel.
        t.window()->Dragdrop_Click();
        t.window()->detailPage().MATLISTEXT_DragDrop(task(2));
    }) << Steps([menu](tst_ProjectPlannerWindow& t) {
        t.window()->openProject(0);
        menu("ITEM", 2, Qt::Key_P)(t);
    });
}

// The file the window leaves and the messages it showed, after the drop and after the menu.
void tst_ProjectPlannerWindow::keyboardMenusDoWhatTheDropsDo() {
    QFETCH(Steps, byMouse);
    QFETCH(Steps, byKeys);
    // Runs the steps in a new session that starts from the same file, then closes the window so
    // that the changes are written, and returns the file with the texts of the message boxes.
    const auto after = [this](const Steps& steps) {
        f_.reset(); // the old fixture puts back what it found before the new one starts
        init();
        f_->dir.write(kFile, fileWith({{0, sampleProject("House", 5)}, {7, sampleProject("Garden")}}));
        if (!open())
            return QPair<QByteArray, QStringList>{};
        steps(*this);
        QStringList boxes;
        for (const auto& shown : f_->platform.dialogs.shown)
            if (!shown.input) // the question of the slot is the keyboard's own
                boxes << shown.text;
        window()->close();
        return QPair{f_->dir.read(kFile), boxes};
    };
    const auto mouse = after(byMouse);
    // The pair compares the saved bytes and the messages together, so a keyboard way that skips or
    // adds a question fails even if the file is right.
    QCOMPARE(after(byKeys), mouse);
}

// "y" belongs to no slot: a message follows and nothing moves. A cancelled question gives an empty
// text and ends without a message.
void tst_ProjectPlannerWindow::aSlotNoButtonHasMovesNothing() {
    f_->dir.write(kFile, fileWith({{0, sampleProject("House")}}));
    QVERIFY(open());
    f_->platform.dialogs.answerInput("y");
    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    window()->listPage().moveToSlot(0);
    QCOMPARE(lastBox().text, QString("There is no slot of that letter or number."));
    QCOMPARE(slotLabel(0)->text(), QString("House"));
    f_->platform.dialogs.answerInput(""); // Cancel
    window()->listPage().moveToSlot(0);
    // One question and its message for "y", then one question for the cancelled try, make 3.
    QCOMPARE(f_->platform.dialogs.shown.size(), 3);
    QCOMPARE(slotLabel(0)->text(), QString("House"));
}

// Blanks around the key and its letter case do not matter. Y is left out, so Z follows X as slot
// 24, and the digits 0 to 4 are slots 25 to 29: "4" is 25 + 4 = 29. Anything else gives -1.
void tst_ProjectPlannerWindow::slotsAreTypedByTheirButtonsKeys_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("slot");
    QTest::newRow("a letter") << "a" << 0;
    QTest::newRow("in capitals, with blanks") << " X " << 23;
    QTest::newRow("Z after X") << "z" << 24;
    QTest::newRow("a number") << "4" << 29;
    QTest::newRow("Y, the Day Planner's key") << "y" << -1;
    QTest::newRow("two keys") << "ab" << -1;
    QTest::newRow("a number of no slot") << "5" << -1;
}

void tst_ProjectPlannerWindow::slotsAreTypedByTheirButtonsKeys() {
    QFETCH(QString, typed);
    QFETCH(int, slot);
    QCOMPARE(ProjectSlotButtons::slotOfKey(typed), slot);
}

// Uses a fixture of its own for the Day Planner, whose directory and dialogs serve both windows.
// The project window is therefore opened through WindowRegistry and the messages are read from
// day.platform.
void tst_ProjectPlannerWindow::sendingATaskToTodaysList() {
    test::WindowFixture<DayPlannerWindow> day;
    day.dir.write("TODO.dat", test::TodoDat().task("Pay the rent", "1"));
    day.dir.write(kFile, fileWith({{0, sampleProject("House")}}));
    DayPlannerWindow* form = day.open();
    auto* window = WindowRegistry::show<ProjectPlannerWindow>(Showing::Maximized);
    QVERIFY(form && window);
    window->openProject(0);
    // The text carried by the drag differs from the row on purpose: what arrives in the list is
    // "Task 2", the text of the row itself.
    window->detailPage().TODOLIST_DragDrop(task(2, "stale payload"));
    auto* row1 = day.control<EntryBox>("Text2", 1);
    // The saved task takes the first line, index 0, so the new one goes to the next free line.
    QCOMPARE(row1->text(), QString("Task 2"));
    QCOMPARE(row1->backColor(), 11);
    QVERIFY(day.platform.dialogs.shown.isEmpty());

    for (int i = 2; i < 14; ++i)
        day.control<EntryBox>("Text2", i)->setText("busy");
    day.platform.dialogs.answerMessage(MsgResult::Ok);
    window->detailPage().TODOLIST_DragDrop(task(3));
    QCOMPARE(day.platform.dialogs.shown.size(), 1);
    QCOMPARE(day.platform.dialogs.shown[0].text, QString("Today's list is full!"));
    QCOMPARE(day.platform.dialogs.shown[0].title, QString("SORRY"));
    QCOMPARE(day.platform.dialogs.shown[0].icon, MsgIcon::Information);
    QCOMPARE(day.control<EntryBox>("Text2", 13)->text(), QString("busy"));

    // Back in the Day Planner, the task is saved with its list.
    QVERIFY(window->close());
    form->sav_Click();
    QVERIFY(day.dir.read("TODO.dat").contains("\"Task 2\""));
}

// Promoting turns a task into a project of its own in the first free slot and marks the row. Slot
// 0 is the open project and slot 1 is in use, so the task goes to slot 2, with its text as name,
// its deadline as end date and its note as general notes.
void tst_ProjectPlannerWindow::promotingATaskAndFollowingItsLink() {
    f_->dir.write(kFile, fileWith({{1, sampleProject("Garden")}}));
    auto window = open();
    window->openProject(0); // a new project, not stored yet, is no free slot
    QTest::keyClicks(nameBox(), "House");
    box("ITEM", 1)->setText("Paint the fence");
    box("DOBY", 1)->setText("05-01");
    box("NOTES", 1)->setText("green");
    window->detailPage().MATLISTEXT_DragDrop(task(1));
    QVERIFY(marked(1));
    QCOMPARE(box("DOBY", 1)->width(), 37);
    // The extra parentheses keep the commas inside the braces from being taken as further
    // arguments of the QCOMPARE macro.
    QCOMPARE(window->book().project(2).rows[0], (ProjectRow{"Paint the fence", "05-01", "green", 0}));
    QCOMPARE(window->book().project(0).name(), QString("House"));

    // The button in a marked row opens the project that was made from the task.
    QTest::mouseClick(f_->control<QPushButton>("whencebut", 1), Qt::LeftButton);
    QCOMPARE(window->book().CurrentProject, qint16(2));
    QCOMPARE(nameBox()->text(), QString("Paint the fence"));
    QCOMPARE(box("DOBY", 0)->text(), QString("05-01"));
}

// Sorting orders the tasks by deadline and puts those without one last. Notes and marks must move
// with their task: March, the only marked row, goes from row 1 to row 3 and takes its note, mark
// and narrow deadline box along.
void tst_ProjectPlannerWindow::sortMovesNotesAndMarksAlong() {
    Project p = sampleProject("House", 0);
    // The blank before the date must not affect the order, and it is gone from the box after the
    // sort.
    p.rows[1] = {"March", " 03-05", "third", 1};
    p.rows[2] = {"January", "01-10", "first", 0};
    p.rows[3] = {"No date", "", "last", 0};
    p.rows[4] = {"February", "02-01", "second", 0};
    f_->dir.write(kFile, fileWith({{0, p}}));
    auto window = open();
    window->openProject(0);
    QTest::mouseClick(c<QPushButton>("sortbut"), Qt::LeftButton);
    const QStringList expected{"January", "February", "March", "No date"};
    for (int r = 1; r <= 4; ++r)
        QCOMPARE(box("ITEM", r)->text(), expected[r - 1]);
    QCOMPARE(box("DOBY", 3)->text(), QString("03-05"));
    QCOMPARE(box("NOTES", 3)->text(), QString("third"));
    QVERIFY(marked(3) && !marked(1));
    QCOMPARE(box("DOBY", 3)->width(), 37);
    QCOMPARE(box("DOBY", 1)->width(), 65);
}

// The Print button opens a panel that takes the place of the icons, and printing closes it. "This"
// prints the shown project with what was just typed; "ALL" prints the used slots in their order.
void tst_ProjectPlannerWindow::printingThisAndAll() {
    f_->dir.write(kFile, fileWith({{0, sampleProject("House")}, {7, sampleProject("Garden")}}));
    auto window = open();
    window->openProject(0);
    box("ITEM", 1)->setText("Typed just now");
    QTest::mouseClick(c<QPushButton>("printbut"), Qt::LeftButton);
    QVERIFY(c<PictureBox>("printopt")->isVisible() && !c<PictureBox>("ToApCal")->isVisible());
    QTest::mouseClick(c<QPushButton>("printthis"), Qt::LeftButton);
    auto& printer = f_->platform.printer;
    QCOMPARE(printer.documents, 1);
    QVERIFY(printer.lines().join('\n').contains("ACTION:  Typed just now"));
    QVERIFY(!c<PictureBox>("printopt")->isVisible() && c<PictureBox>("ToApCal")->isVisible());

    // Print ALL stores the shown project first, an edited one and a new one alike.
    printer.log.clear();
    window->openProject(7);
    box("ITEM", 2)->setText("Edited before Print ALL");
    window->printbut_Click();
    QTest::mouseClick(c<QPushButton>("printall"), Qt::LeftButton);
    QCOMPARE(printer.documents, 2);
    // Two slots are in use, and each project brings one page.
    QCOMPARE(printer.log.count("newpage"), 2);
    QVERIFY(printer.lines().join('\n').contains("ACTION:  Edited before Print ALL"));
    printer.log.clear();
    window->openProject(12);
    nameBox()->setText("Typed before Print ALL");
    window->printbut_Click();
    QTest::mouseClick(c<QPushButton>("printall"), Qt::LeftButton);
    // The new project in slot 12 is stored first and so becomes the third, after slots 0 and 7.
    // Names are printed in capitals.
    QCOMPARE(printer.log.filter("PROJECT:").size(), 3);
    QVERIFY(printer.log.filter("PROJECT:")[2].contains("TYPED BEFORE PRINT ALL"));
    QVERIFY(printer.log.filter("PROJECT:")[1].contains("GARDEN"));
    QVERIFY(!c<PictureBox>("printopt")->isVisible());
}

void tst_ProjectPlannerWindow::helpOnBothPages() {
    auto window = open();
    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    QTest::mouseClick(c<QPushButton>("inst_30"), Qt::LeftButton);
    QVERIFY(lastBox().text.startsWith("To get started or to open a new project"));
    QVERIFY(lastBox().title.isEmpty());

    window->openProject(0);
    QStringList titles;
    QString caption;
    // Must be set before the click: the help viewer keeps control until it is closed, so the timer
    // fires inside its event loop, reads the titles and closes it. Without this the test would
    // wait there.
    QTimer::singleShot(0, this, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // The viewer is found by its object name among the top-level windows; the planner is
            // one of them too and is skipped.
            if (top->objectName() != "Detail" || !top->isVisible())
                continue;
            caption = top->windowTitle();
            auto* list = top->findChild<QComboBox*>("DetailList");
            for (int i = 0; i < list->count(); ++i)
                titles << list->itemText(i);
            top->close();
        }
    });
    window->helpbut_Click();
    QCOMPARE(caption, QString(" Project Detail Functions "));
    QCOMPARE(titles.size(), 16);
    QCOMPARE(titles.first(), QString("How to ..."));
    QCOMPARE(titles[4], QString("send a task to today's action list"));
    QVERIFY(HelpTitles[0].isEmpty()); // put away with the viewer
}

// The panel with the drop targets and the general notes share one place, so one is hidden while
// the other is shown. The button's text names what a click will bring, and Done on the panel leads
// back as well.
void tst_ProjectPlannerWindow::dropPanelTakesTheNotesPlace() {
    auto window = open();
    window->openProject(0);
    auto* toggle = c<QPushButton>("Dragdrop");
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(c<PictureBox>("DroPic")->isVisible());
    QVERIFY(!c<NoteTextBox>("NOTES_0")->isVisible() && !c<QLabel>("Label7")->isVisible());
    QCOMPARE(toggle->text(), QString("Sho&wNotes"));
    QTest::mouseClick(c<QPushButton>("dropDone"), Qt::LeftButton);
    QVERIFY(!c<PictureBox>("DroPic")->isVisible() && c<NoteTextBox>("NOTES_0")->isVisible());
    QCOMPARE(toggle->text(), QString("D&rag-Drop"));
}

// These ways close the planner, two of them by opening another module in its place. Print and Save
// are not here, since they keep the window.
void tst_ProjectPlannerWindow::everyWayOutKeepsWhatWasTyped_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Da&y") << "daybut";
    QTest::newRow("close box") << "close";
    QTest::newRow("calendar icon") << "ToApCal";
    QTest::newRow("tracker icon") << "ToTracker";
    QTest::newRow("program's end") << "unloadAll";
}

// None of these ways has a separate save step, so the name and the two lines of notes must be
// stored by the leaving itself.
void tst_ProjectPlannerWindow::everyWayOutKeepsWhatWasTyped() {
    QFETCH(QString, way);
    auto window = open();
    window->openProject(3);
    QTest::keyClicks(nameBox(), "Roof");
    auto* notes = c<NoteTextBox>("NOTES_0");
    QTest::keyClicks(notes, "tiles, 40");
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, "nails");
    if (way == "daybut")
        QTest::mouseClick(c<QPushButton>("daybut"), Qt::LeftButton);
    else if (way.startsWith("To"))
        QTest::mouseClick(c<PictureBox>(way), Qt::LeftButton);
    else if (way == "close")
        QVERIFY(window->close());
    else
        WindowRegistry::unloadAll();
    // The window must be gone from the registry before the file is read, as the file is written on
    // the way out.
    QVERIFY(!WindowRegistry::loaded<ProjectPlannerWindow>());
    QCOMPARE(readSlot(3).rows[0], (ProjectRow{"Roof", "", "tiles, 40\nnails", 0}));
    // 330 records end in CR LF, and the break between the two lines of notes adds one: 331.
    QCOMPARE(f_->dir.read(kFile).count("\r\n"), 331); // the notes' line break is one of them
    if (way == "ToApCal")
        QVERIFY(WindowRegistry::loaded<CalendarWindow>());
    if (way == "ToTracker")
        QVERIFY(WindowRegistry::loaded<ContactTrackerWindow>());
}

// When the file cannot be written, the window stays open with its text, whether it was to be
// closed or left for the calendar. In the second case the calendar must not open either.
void tst_ProjectPlannerWindow::failedSaveKeepsTheWindowOpen() {
    auto window = open();
    window->openProject(0);
    QTest::keyClicks(nameBox(), "Roof");
    QVERIFY(QDir(f_->dir.path()).mkdir(kFile)); // nothing can replace a folder
    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    QVERIFY(!window->close());
    QVERIFY(lastBox().text.startsWith(kSaveError));
    QCOMPARE(nameBox()->text(), QString("Roof"));

    f_->platform.dialogs.answerMessage(MsgResult::Ok);
    QTest::mouseClick(c<PictureBox>("ToApCal"), Qt::LeftButton);
    QVERIFY(WindowRegistry::loaded<ProjectPlannerWindow>());
    QVERIFY(!WindowRegistry::loaded<CalendarWindow>());
    // Each of the two tries used up its one queued answer, so each showed a message.
    QCOMPARE(f_->platform.dialogs.pending(), 0);
}

void tst_ProjectPlannerWindow::visitingLeavesTheFileAsItWas_data() {
    QTest::addColumn<QString>("notes");
    QTest::newRow("a comma and a line break") << QString("Seeds, bulbs\nand a spade");
    // Qt's toPlainText() turns a no-break space into a blank and the separators U+2028 and U+2029
    // into line feeds. Text taken back from the box without need would therefore change the file.
    QTest::newRow("a no-break space and the separators")
        << QString("Seeds\u00a0and bulbs\u2028spade\u2029rake\nhoe");
    QString lines;
    // A line has 80 characters with its line feed, so 65536 lines make exactly 5 * 1024 * 1024.
    while (lines.size() < 5 * 1024 * 1024)
        lines += QString(79, u'n') + u'\n';
    QTest::newRow("5 MB of notes") << lines;
    QTest::newRow("5 MB of notes in one line") << QString(5 * 1024 * 1024, u'n');
}

// Showing a project, going to its neighbour and back, saving and closing must leave the file the
// same to the byte when nothing was typed.
void tst_ProjectPlannerWindow::visitingLeavesTheFileAsItWas() {
    QFETCH(QString, notes);
    Project garden = sampleProject("Garden,\u00a0north\u2028side", 4);
    garden.rows[0].note = notes;
    garden.rows[3].flag = 1;
    const QByteArray file = fileWith({{0, sampleProject("House")}, {6, garden}});
    f_->dir.write(kFile, file);
    auto window = open();
    window->openProject(6);
    // Sizes are compared, not texts, because the box may show a plain blank or a line feed for a
    // special character; each replaces exactly one.
    QCOMPARE(c<NoteTextBox>("NOTES_0")->toPlainText().size(), notes.size());
    window->prevbut_Click();
    window->nextbut_Click();
    window->savebut_Click();
    QCOMPARE(f_->dir.read(kFile), file);
    QVERIFY(window->close());
    QCOMPARE(f_->dir.read(kFile), file);
}

// The icons for calls and notes open their windows beside the planner, without closing or saving
// it, unlike the calendar and tracker icons.
void tst_ProjectPlannerWindow::callsAndNotesOpenBesideIt() {
    auto window = open();
    window->openProject(0);
    QTest::mouseClick(c<PictureBox>("ToCalls"), Qt::LeftButton);
    QTest::mouseClick(c<PictureBox>("ToReminders"), Qt::LeftButton);
    QVERIFY(WindowRegistry::loaded<TodayCallsWindow>() && WindowRegistry::loaded<QuickNotesWindow>());
    QVERIFY(WindowRegistry::loaded<ProjectPlannerWindow>());
    QVERIFY(f_->platform.dialogs.shown.isEmpty());
}

void tst_ProjectPlannerWindow::theOtherModulesOpenTheProjectPlanner_data() {
    QTest::addColumn<bool>("fromTracker");
    QTest::newRow("calendar") << false;
    QTest::newRow("tracker") << true;
}

// Goes the opposite way: the calendar or the tracker opens the planner and closes itself, and the
// planner loads its file as usual.
void tst_ProjectPlannerWindow::theOtherModulesOpenTheProjectPlanner() {
    QFETCH(bool, fromTracker);
    f_->dir.write(kFile, fileWith({{4, sampleProject("Garden")}}));
    QWidget* other =
        fromTracker ? static_cast<QWidget*>(WindowRegistry::show<ContactTrackerWindow>(Showing::Maximized))
                    : WindowRegistry::show<CalendarWindow>(Showing::Maximized);
    QVERIFY(other);
    QTest::mouseClick(other->findChild<PictureBox*>("ToProjPlan"), Qt::LeftButton);
    // A window that closes may be deleted later by an event. The test runs no event loop here, so
    // the pending deletions are carried out by hand before the registry is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!WindowRegistry::loaded<CalendarWindow>() && !WindowRegistry::loaded<ContactTrackerWindow>());
    auto* window = WindowRegistry::loaded<ProjectPlannerWindow>();
    QVERIFY(window && window->isVisible());
    QCOMPARE(slotLabel(4)->text(), QString("Garden"));
}

// The tests create widgets and therefore need the application object that QTEST_MAIN sets up,
// unlike the tests of the file format and the help texts.
QTEST_MAIN(tst_ProjectPlannerWindow)
#include "tst_projectplannerwindow.moc"
