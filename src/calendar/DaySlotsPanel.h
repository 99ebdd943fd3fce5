#pragma once

#include "calendar/DaySlots.h"
#include "common/DragSource.h"

#include <QObject>

#include <array>

class QLabel;
class QWidget;

namespace quillo {

class EntryBox;
class PictureBox;

// The 34 slot boxes of the calendar's shown day: slots 0 to 25 in two columns beside their hour
// labels, the reminders 30 to 33 in the window's REMINDERS box, the evening slots 26 to 29 carried
// but never shown; and the delete arrow for dragged slots. The boxes sit on the window itself,
// where the layout puts them; they are found by their object names ("skdat_0" ... "skdat_33",
// "Picture8").
class DaySlotsPanel : public QObject {
    Q_OBJECT

public:
    // The boxes go on `window`, the reminders on `reminders`.
    DaySlotsPanel(QWidget* window, PictureBox* reminders);

    // Shows the texts without counting them as edits; clear() empties every box the same way.
    void showTexts(const SlotTexts& texts);
    void clear();
    QString text(int slot) const;
    // Puts a text into a box as if typed.
    void setText(int slot, const QString& text);
    void focusFirst();
    // Whether a drag came from one of these boxes.
    static bool isOwnSlot(const DragSource& source);
    // The delete arrow's frame, drawn once into its persistent image.
    void drawFrames();

    void skdat_Change(int i);
    void skdat_GotFocus(int i);
    void skdat_LostFocus(int i);
    void skdat_KeyDown(int i, int key);
    void skdat_DragDrop(int t, const DragSource& source);
    void Picture6_DragDrop(const DragSource& source);
    void Picture8_DragDrop(const DragSource& source);

signals:
    // A box's text changed by the user (typing, a drop, a paste).
    void edited(int slot, const QString& text);
    // A slot was dragged onto another one.
    void moved();
    // A slot was dragged onto the delete arrow and emptied.
    void erased(int slot);
    // The keyboard menu of a slot asks for what a drop on the recurring panel does.
    void recurRequested(const DragSource& slot);

private:
    std::array<EntryBox*, kSlotCount> skdat{}; // the slot boxes, slot i at i
    std::array<QLabel*, 13> Label1{};          // the hour labels
    PictureBox* Picture6 = nullptr;            // the delete arrow's frame
    PictureBox* Picture8 = nullptr;            // the delete arrow
    PictureBox* Fingerpic = nullptr;           // the image a dragged slot shows
    bool loading_ = false;                     // boxes being filled by the program: no edit
};

} // namespace quillo
