/*
 * Builds the calendar's slot boxes and turns typing, arrow keys, drags and the slot menu into
 * signals. A changed box reaches skdat_Change, which emits edited unless loading_ is set;
 * showTexts and clear raise that flag around their own writes. Drops write through setText without
 * the flag, so the edits they cause are reported before moved or erased.
 */
#include "calendar/DaySlotsPanel.h"

#include "common/AccessibleNames.h"
#include "common/ColorTable.h"
#include "common/ControlColors.h"
#include "common/ControlFactory.h"
#include "common/DragDrop.h"
#include "common/DragOrigin.h"
#include "common/EntryBox.h"
#include "common/Frames.h"
#include "common/KeyboardMenu.h"
#include "common/PersistentDrawing.h"
#include "common/PictureBox.h"

#include <QLabel>
#include <QMenu>
#include <QTime>

#include <algorithm>

namespace quillo {

namespace {

// An erased box holds one blank, not an empty text; clear() in contrast leaves the boxes truly
// empty.
const QString kErased = QStringLiteral(" ");

// The slots in the order of the keyboard and the arrow keys; 26 to 29 are never shown.
constexpr std::array<int, 30> kArrowOrder = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                             15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32, 33};
constexpr int kFirstReminder = 30;
constexpr int kHiddenSlots = 26; // 26-29: the evening slots, carried but not shown

// Label k belongs to slot 2 * k, so the second "7:00" is the evening hour at slot 24.
constexpr std::array<const char*, 13> kHours = {"7:00", "8:00", "9:00", "10:00", "11:00", "12:00", "1:00",
                                                "2:00", "3:00", "4:00", "5:00",  "6:00",  "7:00"};

// A slot's name for a screen reader: its time of day ("Schedule 7:30 AM"), or its reminder line.
QString slotName(int i) {
    if (i >= kFirstReminder)
        return QStringLiteral("Reminder %1").arg(i - kFirstReminder + 1);
    // Slot 3 lies 90 minutes after 7:00 and becomes "Schedule 8:30 AM"; slot 25, the last one
    // shown, becomes "Schedule 7:30 PM".
    const QTime start = QTime(7, 0).addSecs(30 * 60 * i);
    return QStringLiteral("Schedule ") + start.toString(QStringLiteral("h:mm AP"));
}

} // namespace

DaySlotsPanel::DaySlotsPanel(QWidget* window, PictureBox* reminders) : QObject(window) {
    setObjectName(QStringLiteral("daySlots"));
    Fingerpic = ControlFactory::make<PictureBox>(window, QStringLiteral("Fingerpic"), {0, 0, 480, 480});
    Fingerpic->setPicture(QPixmap(QStringLiteral(":/dragtask.xpm")));
    Fingerpic->hide();
    for (int i = 0; i < kSlotCount; ++i) {
        QWidget* parent = i >= kHiddenSlots ? static_cast<QWidget*>(reminders) : window;
        TwipsRect place{0, 0, 0, 0}; // the evening slots are never shown
        // Both columns step by 300, and slot 13 starts the right one level with slot 0. Slots 24
        // and 25 are narrower to clear the delete arrow's frame, which begins at 8910: 5460 + 3405
        // ends at 8865, while 5460 + 3885 would reach 9345.
        if (i < 13)
            place = {720, 2940 + 300 * i, 3975, 285};
        else if (i < kHiddenSlots)
            place = {5460, 2940 + 300 * (i - 13), i >= 24 ? 3405 : 3885, 285};
        else if (i >= kFirstReminder)
            place = {120, 420 + 390 * (i - kFirstReminder), 3135, 285};
        skdat[i] = ControlFactory::make<EntryBox>(parent, ControlFactory::indexedName("skdat", i), place);
        skdat[i]->setBackColor(kLightCyan);
        // Set before textChanged is connected, so the starting blank is not reported as an edit.
        skdat[i]->setText(kErased);
        // The evening slots are loaded, kept and saved like the others, but never shown.
        connect(skdat[i], &QLineEdit::textChanged, this, [this, i] { skdat_Change(i); });
        // textChanged is already connected here, so these boxes still report edits made through
        // setText. The focus, key, drag and menu connections below are skipped for them.
        if (i >= kHiddenSlots && i < kFirstReminder) {
            skdat[i]->hide();
            skdat[i]->setFocusPolicy(Qt::NoFocus);
            continue;
        }
        connect(skdat[i], &EntryBox::gotFocus, this, [this, i] { skdat_GotFocus(i); });
        connect(skdat[i], &EntryBox::lostFocus, this, [this, i] { skdat_LostFocus(i); });
        connect(skdat[i], &EntryBox::keyDown, this, [this, i](int key) { skdat_KeyDown(i, key); });
        DragDrop::makeSource(
            skdat[i], [this, i] { return DragSource::from(DragOrigins::kCalendarSlot, i, skdat[i]->text()); },
            [this] { return Fingerpic->picture(); });
        DragDrop::makeTarget(skdat[i], [this, i](const DragSource& source) { skdat_DragDrop(i, source); });
        KeyboardMenu::attach(skdat[i], [this, i](QMenu& menu) {
            // The actions capture this by value because they can run after the lambda's local
            // variables are gone.
            const DragSource dragged = DragSource::from(DragOrigins::kCalendarSlot, i, skdat[i]->text());
            // Takes the same path as a drop on the arrow, so erased is emitted here as well.
            menu.addAction(QStringLiteral("&Delete"), this, [this, dragged] { Picture6_DragDrop(dragged); });
            menu.addAction(QStringLiteral("Make &Recurring..."), this,
                           [this, dragged] { emit recurRequested(dragged); });
        });
    }
    AccessibleNames::nameEach(skdat, slotName);
    // Needs all the boxes to exist, hence a loop of its own. Tab goes from slot 25 straight to
    // slot 30.
    for (std::size_t k = 1; k < kArrowOrder.size(); ++k)
        QWidget::setTabOrder(skdat[kArrowOrder[k - 1]], skdat[kArrowOrder[k]]);

    for (int k = 0; k < 13; ++k) {
        // Beside the whole hours: slots 0, 2 ... 12 on the left, 14 ... 24 on the right.
        const int slot = 2 * k;
        // k = 6 is slot 12, at 2940 + 3600 on the left. k = 7 is slot 14, at 2940 + 300 on the
        // right: one row down, because slot 13 (1:30) heads that column.
        const TwipsRect place = k < 7 ? TwipsRect{60, 2940 + 300 * slot, 615, 285}
                                      : TwipsRect{4800, 2940 + 300 * (slot - 13), 615, 285};
        Label1[k] = ControlFactory::make<QLabel>(window, ControlFactory::indexedName("Label1", k), place,
                                                 QString::fromLatin1(kHours[k]));
        Label1[k]->setAlignment(Qt::AlignCenter);
        ControlColors::setForeColor(*Label1[k], standardColor(kDarkBlue));
    }

    Picture6 = ControlFactory::make<PictureBox>(window, QStringLiteral("Picture6"), {8910, 6285, 480, 570});
    Picture6->setBackColor(standardColor(kLightGray));
    // The arrow covers all but a rim of 30 on each side of this frame; with both as targets, a
    // drop on the rim erases too.
    DragDrop::makeTarget(Picture6, [this](const DragSource& source) { Picture6_DragDrop(source); });
    Picture8 = ControlFactory::make<PictureBox>(Picture6, QStringLiteral("Picture8"), {30, 30, 420, 510});
    Picture8->setPicture(QPixmap(QStringLiteral(":/delarrow.xpm")));
    DragDrop::makeTarget(Picture8, [this](const DragSource& source) { Picture8_DragDrop(source); });
    // Only a drop acts on the arrow; the name tells a screen reader user what it is for.
    Picture8->actAsButton(QStringLiteral("Delete schedule items: drag them onto this arrow"));
}

void DaySlotsPanel::showTexts(const SlotTexts& texts) {
    // textChanged fires inside setText, so the flag has to stay up for the whole loop.
    loading_ = true;
    for (int i = 0; i < kSlotCount; ++i) {
        // Setting even an equal text would move the cursor to the end and drop the selection and
        // undo history.
        if (skdat[i]->text() != texts[i])
            skdat[i]->setText(texts[i]);
    }
    loading_ = false;
}

void DaySlotsPanel::clear() {
    loading_ = true;
    for (EntryBox* box : skdat)
        box->clear();
    loading_ = false;
}

// The slot is used as an index unchecked, so callers must pass 0 to kSlotCount - 1; the same holds
// for setText.
QString DaySlotsPanel::text(int slot) const {
    return skdat[slot]->text();
}

void DaySlotsPanel::setText(int slot, const QString& text) {
    skdat[slot]->setText(text);
}

void DaySlotsPanel::focusFirst() {
    skdat[0]->setFocus(Qt::OtherFocusReason);
}

// The drop handlers index skdat with source.index directly, so they call this first to rule out
// other origins and numbers out of range.
bool DaySlotsPanel::isOwnSlot(const DragSource& source) {
    return source.is(DragOrigins::kCalendarSlot) && source.index >= 0 && source.index < kSlotCount;
}

void DaySlotsPanel::drawFrames() {
    // Has to outlive the SinkBox call, so it is a named local and not a temporary.
    PersistentDrawing persistent(*Picture8);
    SinkBox(*Picture8, kSingleRing);
}

void DaySlotsPanel::skdat_Change(int i) {
    if (loading_)
        return; // the program filling the boxes is no edit
    emit edited(i, skdat[i]->text());
}

void DaySlotsPanel::skdat_GotFocus(int i) {
    skdat[i]->setBackColor(kBrightWhite);
}

void DaySlotsPanel::skdat_LostFocus(int i) {
    // Restores the colour the constructor gave the box.
    skdat[i]->setBackColor(kLightCyan);
}

// Moves by position in kArrowOrder, not by slot number: Down from 25 goes to 30, and Up from 30
// back to 25. The first and last boxes do not wrap around, and a slot missing from the order is
// ignored.
void DaySlotsPanel::skdat_KeyDown(int i, int key) {
    const auto at = std::find(kArrowOrder.begin(), kArrowOrder.end(), i);
    if (at == kArrowOrder.end())
        return;
    if (key == Qt::Key_Down && at + 1 != kArrowOrder.end())
        skdat[*(at + 1)]->setFocus(Qt::OtherFocusReason);
    else if (key == Qt::Key_Up && at != kArrowOrder.begin())
        skdat[*(at - 1)]->setFocus(Qt::OtherFocusReason);
}

void DaySlotsPanel::skdat_DragDrop(int t, const DragSource& source) {
    if (!isOwnSlot(source))
        return;
    skdat[t]->setFocus(Qt::MouseFocusReason);
    const int s = source.index;
    // When t and s are the same box, going on would blank the very text that was dropped.
    if (skdat[t]->text() == skdat[s]->text())
        return; // a click drops a box on itself
    // The copy must come before the source is blanked. Dragging "Dentist" from slot 4 to an empty
    // slot 9 emits edited(9, "Dentist"), then edited(4, " "), then moved().
    skdat[t]->setText(skdat[s]->text());
    skdat[s]->setText(kErased);
    emit moved();
}

void DaySlotsPanel::Picture6_DragDrop(const DragSource& source) {
    if (!isOwnSlot(source))
        return;
    // A box with text reports edited with the blank first; erased follows even if the box already
    // held the blank.
    skdat[source.index]->setText(kErased);
    emit erased(source.index);
}

void DaySlotsPanel::Picture8_DragDrop(const DragSource& source) {
    Picture6_DragDrop(source);
}

} // namespace quillo
