/*
 * Builds the 14 task rows and answers their clicks, keys, focus moves and drags. The widgets
 * themselves are the store: rows() reads the tasks out of the boxes, while loadRows() and
 * sort_Click() write them back. Two marks steer a row: the button's caption decides what
 * Clrtskbut_Click does, and the strike-through decides what isDone() reports, so code that changes
 * one has to consider the other. Focus handlers turn a row yellow while an empty box waits for
 * input, and colorRowAtRest() gives it its resting colour again.
 */
#include "dayplanner/TaskListPanel.h"

#include "common/AccessibleNames.h"
#include "common/ColorTable.h"
#include "common/ControlFactory.h"
#include "common/DragDrop.h"
#include "common/EntryBox.h"
#include "common/Frames.h"
#include "common/KeyboardMenu.h"
#include "common/PersistentDrawing.h"
#include "common/Twips.h"
#include "dayplanner/TaskSort.h"
#include "platform/Platform.h"

#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>

namespace quillo {

namespace {

// Rows stand 390 twips apart: row 0 at 180, row 13 at 180 + 13 * 390 = 5250. A higher kTaskRows
// without more values here would put the added rows at 0.
constexpr int kRowTops[kTaskRows] = {180,  570,  960,  1350, 1740, 2130, 2520,
                                     2910, 3300, 3690, 4080, 4470, 4860, 5250};
constexpr int kLastRow = kTaskRows - 1;

// More than a label: Clrtskbut_Click and fillRowMenu compare the button's text with it to choose
// between marking and deleting.
const QString kNotDone = QStringLiteral("---");
const QString kDone = QStringLiteral("C");

// Rows are counted from 1 where a person reads them.
QString taskNumber(int i) {
    return QString::number(i + 1);
}

} // namespace

TaskListPanel::TaskListPanel(QWidget* form, QWidget* strip) : PictureBox(form) {
    setObjectName(QStringLiteral("Picture1"));
    placeByTwips(*this, {105, 930, 4440, 5640});
    setBackColor(standardColor(kLightGray));

    // Never shown; it only keeps the drag picture loaded so that dragIcon() can hand it out for
    // each drag.
    Picture8 = ControlFactory::make<PictureBox>(form, QStringLiteral("Picture8"), {});
    Picture8->setPicture(dragImage());
    Picture8->hide();

    for (int i = 0; i < kTaskRows; ++i) {
        Clrtskbut[i] = ControlFactory::make<QPushButton>(this, ControlFactory::indexedName("Clrtskbut", i),
                                                         {180, kRowTops[i], 270, 255}, kNotDone);
        // A click on the button leaves the focus in the box that had it, so no LostFocus handler
        // runs because of the click. Keyboard users reach the same action through the row menu.
        Clrtskbut[i]->setFocusPolicy(Qt::NoFocus);
        connect(Clrtskbut[i], &QPushButton::clicked, this, [this, i] { Clrtskbut_Click(i); });

        Text1[i] = ControlFactory::make<EntryBox>(this, ControlFactory::indexedName("Text1", i),
                                                  {510, kRowTops[i], 285, 285});
        connect(Text1[i], &EntryBox::gotFocus, this, [this, i] { Text1_GotFocus(i); });
        connect(Text1[i], &EntryBox::lostFocus, this, [this, i] { Text1_LostFocus(i); });
        connect(Text1[i], &EntryBox::keyDown, this, [this, i](int key) { Text1_KeyDown(i, key); });

        Text2[i] = ControlFactory::make<EntryBox>(this, ControlFactory::indexedName("Text2", i),
                                                  {870, kRowTops[i], 3435, 285});
        connect(Text2[i], &EntryBox::gotFocus, this, [this, i] { Text2_GotFocus(i); });
        connect(Text2[i], &EntryBox::lostFocus, this, [this, i] { Text2_LostFocus(i); });
        connect(Text2[i], &EntryBox::keyDown, this, [this, i](int key) { Text2_KeyDown(i, key); });
        // The text is read when the lambda runs, not here, so a drag carries what the box holds at
        // that moment.
        DragDrop::makeSource(
            Text2[i], [this, i] { return DragSource::from(DragOrigins::kTaskText, i, Text2[i]->text()); },
            [this] { return dragIcon(); });
        DragDrop::makeTarget(Text2[i], [this, i](const DragSource& source) { Text2_DragDrop(i, source); });
        for (EntryBox* box : {Text1[i], Text2[i]})
            KeyboardMenu::attach(box, [this, i](QMenu& menu) { fillRowMenu(menu, i); });

        setRowColor(i, kLightGray);
        // The caption is already "---" from the creation above; this call adds the button's spoken
        // name.
        setButtonCaption(i, kNotDone);
    }
    AccessibleNames::nameEach(Text2, [](int i) { return QStringLiteral("Task ") + taskNumber(i); });
    AccessibleNames::nameEach(Text1, [](int i) { return QStringLiteral("Priority, task ") + taskNumber(i); });
    // setTabOrder links two widgets at a time, so the chain is walked in overlapping pairs: first
    // with second, second with third, and so on.
    const QList<QWidget*> chain = tabChain();
    for (qsizetype k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);

    Command3 = ControlFactory::make<QPushButton>(strip, QStringLiteral("Command3"), {1680, 105, 705, 255},
                                                 QStringLiteral("C&lear"));
    connect(Command3, &QPushButton::clicked, this, &TaskListPanel::Command3_Click);

    sort = ControlFactory::make<QPushButton>(strip, QStringLiteral("sort"), {1680, 345, 705, 255},
                                             QStringLiteral("&Sort"));
    connect(sort, &QPushButton::clicked, this, &TaskListPanel::sort_Click);
}

bool TaskListPanel::isDone(int i) const {
    // Reads the priority box alone, which speaks for the row because setRowStruck always changes
    // both boxes together.
    return Text1[i]->struckThrough();
}

void TaskListPanel::setRowColor(int i, int colorNumber) {
    Text1[i]->setBackColor(colorNumber);
    Text2[i]->setBackColor(colorNumber);
}

void TaskListPanel::setRowStruck(int i, bool struck) {
    Text1[i]->setStruckThrough(struck);
    Text2[i]->setStruckThrough(struck);
}

void TaskListPanel::colorRowAtRest(int i) {
    setRowColor(i, kLightGray);
    if (!isDone(i) && !Text2[i]->text().isEmpty())
        setRowColor(i, kLightCyan);
}

void TaskListPanel::emptyRow(int i) {
    Text1[i]->clear();
    Text2[i]->clear();
    setRowStruck(i, false);
    setRowColor(i, kLightGray);
}

void TaskListPanel::setButtonCaption(int i, const QString& caption) {
    Clrtskbut[i]->setText(caption);
    // The spoken name follows the caption: for row 0, "---" gives "Mark task 1 done" and "C" gives
    // "Delete task 1".
    AccessibleNames::name(Clrtskbut[i], caption == kNotDone
                                            ? QStringLiteral("Mark task %1 done").arg(taskNumber(i))
                                            : QStringLiteral("Delete task %1").arg(taskNumber(i)));
}

void TaskListPanel::fillRowMenu(QMenu& menu, int i) {
    // Same test as in Clrtskbut_Click, so the menu entry names what the click will do.
    const bool marks = Clrtskbut[i]->text() == kNotDone;
    menu.addAction(marks ? QStringLiteral("Mark &Done") : QStringLiteral("&Delete"), this,
                   [this, i] { Clrtskbut_Click(i); });
    // Without a function from setSchedulePlaces the menu offers no move; calling an empty
    // std::function would throw.
    if (!schedulePlaces_)
        return;
    QMenu* places = menu.addMenu(QStringLiteral("Move to &Schedule"));
    schedulePlaces_(*places, DragSource::from(DragOrigins::kTaskText, i, Text2[i]->text()));
}

// Deleting takes two clicks: the first turns "---" into "C" and strikes the row through, the
// second empties it and restores "---". Only the second reports a deletion.
void TaskListPanel::Clrtskbut_Click(int i) {
    if (Clrtskbut[i]->text() != kNotDone) {
        emptyRow(i);
        setButtonCaption(i, kNotDone);
        emit tasksDeleted();
        return;
    }
    // A row without task text can't be marked done. It keeps its "---" and any priority typed, and
    // loses only strike-through and colour; Command3_Click relies on this branch.
    if (Text2[i]->text().isEmpty()) {
        setRowStruck(i, false);
        setRowColor(i, kLightGray);
        return;
    }
    setRowStruck(i, true);
    setRowColor(i, kLightGray);
    setButtonCaption(i, kDone);
}

void TaskListPanel::Text1_GotFocus(int i) {
    // Yellow invites input, so a box that already has text, or a row that is done, keeps its
    // colour.
    if (Text1[i]->text().isEmpty() && !isDone(i))
        setRowColor(i, kYellow);
}

void TaskListPanel::Text2_GotFocus(int i) {
    if (Text2[i]->text().isEmpty() && !isDone(i))
        setRowColor(i, kYellow);
}

void TaskListPanel::Text2_LostFocus(int i) {
    colorRowAtRest(i);
}

// An entry such as "4" brings up the message, is wiped and gets the focus back. The emptied box
// then passes the check, so the user can leave it without a second message.
void TaskListPanel::Text1_LostFocus(int i) {
    colorRowAtRest(i);
    // Sending the focus back below moves it once more; that move must not check again.
    if (checkingPriority_ || TaskSort::isValidPriority(Text1[i]->text()))
        return;
    // The flag falls back to false when the method returns, after the setFocus call below, so
    // focus changes made by the message box and the refocus are both covered.
    QScopedValueRollback checking(checkingPriority_, true);
    dialogs().messageBox(TaskSort::kPriorityMessage);
    Text1[i]->setBackColor(kYellow);
    // Emptied before the focus returns, because Text1_GotFocus turns the row yellow only for an
    // empty box.
    Text1[i]->clear();
    Text1[i]->setFocus(Qt::OtherFocusReason);
}

// Down past the last task continues at the top of the priority column; Up on the first task does
// nothing.
void TaskListPanel::Text2_KeyDown(int i, int key) {
    if (key == Qt::Key_Down)
        (i == kLastRow ? Text1[0] : Text2[i + 1])->setFocus(Qt::OtherFocusReason);
    else if (key == Qt::Key_Up && i > 0)
        Text2[i - 1]->setFocus(Qt::OtherFocusReason);
}

// Up on the first priority goes to the last task, the reverse of Down in Text2_KeyDown. Down on
// the last priority leaves the panel by signal, since the next box belongs to the schedule.
void TaskListPanel::Text1_KeyDown(int i, int key) {
    if (key == Qt::Key_Down) {
        if (i == kLastRow)
            emit leftDownward();
        else
            Text1[i + 1]->setFocus(Qt::OtherFocusReason);
    } else if (key == Qt::Key_Up) {
        (i == 0 ? Text2[kLastRow] : Text1[i - 1])->setFocus(Qt::OtherFocusReason);
    }
}

void TaskListPanel::Text2_DragDrop(int i, const DragSource& source) {
    Q_UNUSED(source); // the list takes nothing in by dragging
    Text2[i]->setFocus(Qt::MouseFocusReason);
}

void TaskListPanel::Command3_Click() {
    const MsgResult answer = dialogs().messageBox(
        QStringLiteral("This will clear all of the contents of the TASK/GOALS list...are you sure?"),
        QStringLiteral("Clear TASKS/GOALS list?"), MsgButtons::YesNo, MsgIcon::Exclamation, MsgResult::Yes);
    if (answer != MsgResult::Yes)
        return;
    // Emptying has to come before the click: a "---" row that still had text would be marked done
    // instead. With the text gone, the click only resets a "---" row, and turns a "C" back into
    // "---". Each "C" row also emits tasksDeleted, so two done rows give three signals with the
    // one after the loop.
    for (int i = 0; i < kTaskRows; ++i) {
        emptyRow(i);
        Clrtskbut_Click(i);
    }
    emit tasksDeleted();
}

void TaskListPanel::sort_Click() {
    // rows() takes a copy of all boxes first, so writing the sorted rows over them can't lose a
    // task still to be placed. With priorities "2", "" and "1" in the first three rows and the
    // rest empty, row 0 gets the "1", row 1 the "2", and rows 2 to 13 are emptied.
    const TaskRows sorted = TaskSort::byPriority(rows());
    int filled = 0;
    for (const TaskRow& row : sorted) {
        if (row.priority.isEmpty())
            break; // only rows with a priority survive the sort, and they come first
        Text2[filled]->setText(row.text);
        Text1[filled]->setText(row.priority);
        setRowStruck(filled, row.done);
        setRowColor(filled, row.done ? kLightGray : kLightCyan);
        setButtonCaption(filled, row.done ? kDone : kNotDone);
        ++filled;
    }
    // The rows left over keep whatever caption their button had.
    for (int i = filled; i < kTaskRows; ++i)
        emptyRow(i);
}

TaskRows TaskListPanel::rows() const {
    TaskRows out;
    // The braces fill TaskRow in its declared order: text, done, priority.
    for (int i = 0; i < kTaskRows; ++i)
        out[i] = {Text2[i]->text(), isDone(i), Text1[i]->text()};
    return out;
}

void TaskListPanel::loadRows(const TaskRows& rows) {
    for (int i = 0; i < kTaskRows; ++i) {
        const TaskRow& row = rows[i];
        Text2[i]->setText(row.text);
        setRowStruck(i, row.done);
        // Same resting colours as colorRowAtRest, worked out from the loaded data.
        setRowColor(i, row.done || row.text.isEmpty() ? kLightGray : kLightCyan);
        Text1[i]->setText(row.priority);
        setButtonCaption(i, kNotDone);
    }
}

// Only the task text counts, so a row that has a priority but no text is taken as free and keeps
// that priority.
bool TaskListPanel::putInFirstEmptyRow(const QString& task) {
    for (int i = 0; i < kTaskRows; ++i) {
        if (!Text2[i]->text().isEmpty())
            continue;
        Text2[i]->setText(task);
        Text2[i]->setBackColor(kLightCyan);
        return true;
    }
    return false;
}

void TaskListPanel::drawFrames() {
    PersistentDrawing persistent(*this);
    for (int i = 0; i < kTaskRows; ++i) {
        FrameControl(*Text1[i], *this, kSingleRing);
        FrameControl(*Text2[i], *this, kSingleRing);
    }
    SinkBox(*this, kSingleRing);
}

// The task comes before its priority, although the priority box stands to its left (510 against
// 870 twips).
QList<QWidget*> TaskListPanel::tabChain() const {
    QList<QWidget*> chain;
    for (int i = 0; i < kTaskRows; ++i)
        chain << Text2[i] << Text1[i];
    return chain;
}

QWidget* TaskListPanel::firstTaskBox() const {
    return Text2[0];
}

QPixmap TaskListPanel::dragIcon() const {
    return Picture8->picture();
}

// Static, so the picture can be had without a panel; the path names a Qt resource built into the
// program.
QPixmap TaskListPanel::dragImage() {
    return QPixmap(QStringLiteral(":/dragtask.xpm"));
}

} // namespace quillo
