#pragma once

#include "calendar/DaySlots.h"
#include "common/DragSource.h"
#include "common/PictureBox.h"

#include <QList>

#include <array>

class QMenu;
class QPushButton;

namespace quillo {

class EntryBox;

// Today's schedule `Picture6`: 18 rows of a time box and an entry box showing the slots from
// `TopSlot` on, a delete target for dragged entries, and the scroll and Clear buttons in the
// window's top strip. The rows are a view of `TodaySlots`: every change of a box's text is copied
// into its slot. Its controls are found by their object names ("sked_0", "Text5_17", "Delpic").
class SchedulePanel : public PictureBox {
    Q_OBJECT

public:
    // The panel is placed on `form`; its buttons go on the top strip.
    SchedulePanel(QWidget* form, QWidget* strip);

    void skedown_Click();
    void skedup_Click();
    void skdn_Click();
    void skup_Click();
    void sked_Change(int r);
    void sked_GotFocus(int r);
    void sked_LostFocus(int r);
    void sked_KeyDown(int r, int key);
    void sked_DragDrop(int r, const DragSource& source);
    void Delpic_DragDrop(const DragSource& source);
    void Picture4_DragDrop(const DragSource& source);
    void Delpic_Click();
    void Picture6_Click();
    void Command6_Click();

    // The rows from `TopSlot` on: time labels and today's slot texts.
    void showRows();
    // Empties the 18 boxes and, through them, the slots they show.
    void clearRows();
    // The day whose lines the immediate writes (move, delete, Clear) append: the plan's day.
    void setPlanDay(int dayNumber);
    int planDay() const { return planDay_; }
    // The frames of the arrow icon and of the panel, drawn once into their persistent images.
    void drawFrames();

    // Keyboard order: sked(0) to sked(17).
    QList<QWidget*> tabChain() const;
    void focusRow(int r);
    // The showing rows as places a dragged item can be dropped on, one menu entry each, named by
    // its time (and what it holds); choosing one drops the item there as the mouse would.
    void fillDropPlaces(QMenu& places, const DragSource& source);

signals:
    // A slot of today changed in a row; slots emptied in the store at once by a move, a delete or Clear.
    void todaySlotChanged(int slot);
    void todaySlotsErased(const QList<int>& erased);

private:
    std::array<EntryBox*, kScheduleRows> Text5; // the time boxes, read-only
    std::array<EntryBox*, kScheduleRows> sked;  // the entry boxes, drag sources and drop targets
    PictureBox* Picture4;                       // the delete target's frame, a drop target itself
    PictureBox* Delpic;                         // the delete target's arrow icon
    QPushButton* skedown;                       // "&Top": the start of the day
    QPushButton* skedup;                        // "&Bot.": the end of the day
    QPushButton* skdn;                          // "/\": one slot earlier
    QPushButton* skup;                          // "\/": one slot later
    QPushButton* Command6;                      // " Cl&ear ": empties today's schedule

    void scrollTo(int topSlot);
    // A dragged schedule row erased: its box, its slot and its line in the store at once.
    void eraseRow(int q);
    // Names follow the times the rows show.
    void nameRows();

    int planDay_ = 0;
};

} // namespace quillo
