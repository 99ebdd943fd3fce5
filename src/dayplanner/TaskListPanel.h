#pragma once

#include "common/DragSource.h"
#include "common/PictureBox.h"
#include "dayplanner/TaskRow.h"

#include <QList>
#include <QPixmap>

#include <array>
#include <functional>

class QMenu;
class QPushButton;

namespace quillo {

class EntryBox;

// The day's task list `Picture1`: 14 rows of a done/delete button, a priority box and a task box,
// with the Clear and Sort buttons in the window's top strip. A row's state (empty, active, done)
// is shown by its boxes' colours and strike-through, not stored apart. Its controls are found by
// their object names ("Text2_0", "Clrtskbut_13", "Command3").
class TaskListPanel : public PictureBox {
    Q_OBJECT

public:
    // The panel is placed on `form`; its two buttons go on the top strip.
    TaskListPanel(QWidget* form, QWidget* strip);

    void Clrtskbut_Click(int i);
    void Text1_GotFocus(int i);
    void Text2_GotFocus(int i);
    void Text1_LostFocus(int i);
    void Text2_LostFocus(int i);
    void Text1_KeyDown(int i, int key);
    void Text2_KeyDown(int i, int key);
    void Text2_DragDrop(int i, const DragSource& source);
    void Command3_Click();
    void sort_Click();

    // The rows as the boxes show them; a struck-through row is done.
    TaskRows rows() const;
    // Shows rows read from the day file; every button reads "---" afterwards.
    void loadRows(const TaskRows& rows);
    // Puts a task into the first row whose task text is empty; false when the list is full.
    bool putInFirstEmptyRow(const QString& task);
    // The frames around the boxes and the panel, drawn once into the persistent image.
    void drawFrames();

    // Keyboard order: Text2(0), Text1(0), ..., Text2(13), Text1(13).
    QList<QWidget*> tabChain() const;
    QWidget* firstTaskBox() const;
    // What a dragged task or schedule entry looks like: the picture of `Picture8`.
    QPixmap dragIcon() const;
    static QPixmap dragImage();

    // The keyboard's way to drag a task onto the schedule: fills the "Move to Schedule" menu of a
    // task row with the places the task can go, each dropping it there as the mouse would.
    using DropPlaces = std::function<void(QMenu& places, const DragSource& task)>;
    void setSchedulePlaces(DropPlaces places) { schedulePlaces_ = std::move(places); }

signals:
    // Down arrow on the last priority box: the focus goes on to the first schedule row.
    void leftDownward();
    // A task was deleted or the list cleared: the plan file loses them at the next save.
    void tasksDeleted();

private:
    std::array<QPushButton*, kTaskRows> Clrtskbut; // "---" marks the row done, "C" deletes it
    std::array<EntryBox*, kTaskRows> Text1;        // the priority boxes: "1", "2", "3" or empty
    std::array<EntryBox*, kTaskRows> Text2;        // the task texts, drag sources
    QPushButton* Command3;                         // "C&lear": empties the list
    QPushButton* sort;                             // "&Sort": by priority
    PictureBox* Picture8;                          // hidden: holds the drag icon

    bool isDone(int i) const;
    void setRowColor(int i, int colorNumber);
    void setRowStruck(int i, bool struck);
    // The colour a row takes when the focus leaves it: light cyan for an active task, else gray.
    void colorRowAtRest(int i);
    void emptyRow(int i);
    // The done/delete button's caption, and its name for a screen reader, which says what it does now.
    void setButtonCaption(int i, const QString& caption);
    // The task row's keyboard menu: what its button and a drag of its task do.
    void fillRowMenu(QMenu& menu, int i);

    DropPlaces schedulePlaces_;

    bool checkingPriority_ = false; // the priority message and its refocus move the focus again
};

} // namespace quillo
