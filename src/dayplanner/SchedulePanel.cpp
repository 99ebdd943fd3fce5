/*
 * Shows a window of rows onto the day's slots and keeps boxes, slots and store in step. Row r
 * stands for slot r + TopSlot, and scrolling changes only TopSlot and redraws. Text set in a box,
 * by typing or by code, passes through sked_Change into TodaySlots and out as todaySlotChanged.
 * Erasing and clearing also write to AppointmentStore at once and report success through
 * todaySlotsErased, while a failed write is logged and shown.
 */
#include "dayplanner/SchedulePanel.h"

#include "app/Globals.h"
#include "calendar/AppointmentStore.h"
#include "calendar/TodaySchedule.h"
#include "common/AccessibleNames.h"
#include "common/ColorTable.h"
#include "common/ControlFactory.h"
#include "common/DayNumber.h"
#include "common/DragDrop.h"
#include "common/EntryBox.h"
#include "common/ErrorMessages.h"
#include "common/Frames.h"
#include "common/KeyboardMenu.h"
#include "common/PersistentDrawing.h"
#include "common/Twips.h"
#include "dayplanner/TaskListPanel.h"
#include "platform/Platform.h"

#include <QMenu>
#include <QPushButton>

namespace quillo {

namespace {

constexpr int kLastRow = kScheduleRows - 1;

// Rows 0 to 2 sit a little closer together than the rest.
constexpr int rowTop(int r) {
    // The formula meets the table at row 2, which is 720 either way; row 3 is then at 720 + 300 *
    // 1 = 1020 and row 17 at 5220. Boxes are 315 high on a step of 300, so neighbours overlap by
    // 15.
    constexpr int kFirstTops[3] = {135, 420, 720};
    return r < 3 ? kFirstTops[r] : 720 + 300 * (r - 2);
}

// The last two rows make room for the delete target.
constexpr int skedWidth(int r) {
    // Row 15 ends at 4620 + 315 = 4935, just above the delete frame's top at 4950. Row 16 ends at
    // 5235, so it has to be narrower to leave the frame visible.
    return r >= 16 ? 3240 : 3675;
}

constexpr int kStripButtonHeight = 255;

} // namespace

// The plan's day starts as the clock's current day and holds until setPlanDay is called. The boxes
// get no texts here; showRows fills them.
SchedulePanel::SchedulePanel(QWidget* form, QWidget* strip)
    : PictureBox(form), planDay_(DayNumber::fromDate(clock().now().date())) {
    setObjectName(QStringLiteral("Picture6"));
    placeByTwips(*this, {4695, 915, 4770, 5655});
    setBackColor(standardColor(kLightGray));
    connect(this, &PictureBox::clicked, this, &SchedulePanel::Picture6_Click);

    for (int r = 0; r < kScheduleRows; ++r) {
        Text5[r] = ControlFactory::make<EntryBox>(this, ControlFactory::indexedName("Text5", r),
                                                  {120, rowTop(r), 690, 315});
        // The time boxes only label the rows: they take no typing, and without a focus policy
        // neither a click nor Tab lands in them.
        Text5[r]->setReadOnly(true);
        Text5[r]->setFocusPolicy(Qt::NoFocus);
        Text5[r]->setBackColor(kDarkCyan);

        sked[r] = ControlFactory::make<EntryBox>(this, ControlFactory::indexedName("sked", r),
                                                 {795, rowTop(r), skedWidth(r), 315});
        sked[r]->setBackColor(kLightCyan);
        // textChanged fires for setText and clear as well as for typing, so code that changes a
        // box need not update the slot itself.
        connect(sked[r], &QLineEdit::textChanged, this, [this, r] { sked_Change(r); });
        connect(sked[r], &EntryBox::gotFocus, this, [this, r] { sked_GotFocus(r); });
        connect(sked[r], &EntryBox::lostFocus, this, [this, r] { sked_LostFocus(r); });
        connect(sked[r], &EntryBox::keyDown, this, [this, r](int key) { sked_KeyDown(r, key); });
        DragDrop::makeSource(
            sked[r], [this, r] { return DragSource::from(DragOrigins::kScheduleEntry, r, sked[r]->text()); },
            [] { return TaskListPanel::dragImage(); });
        DragDrop::makeTarget(sked[r], [this, r](const DragSource& source) { sked_DragDrop(r, source); });
        KeyboardMenu::attach(sked[r], [this, r](QMenu& menu) {
            menu.addAction(QStringLiteral("&Delete"), this, [this, r] {
                Delpic_DragDrop(DragSource::from(DragOrigins::kScheduleEntry, r, sked[r]->text()));
            });
        });
    }
    nameRows();
    const QList<QWidget*> chain = tabChain();
    for (qsizetype k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);

    Picture4 = ControlFactory::make<PictureBox>(this, QStringLiteral("Picture4"), {4005, 4950, 735, 750});
    // The frame is a target as well as the arrow inside it, so a drop that just misses the arrow
    // still deletes.
    DragDrop::makeTarget(Picture4, [this](const DragSource& source) { Picture4_DragDrop(source); });

    Delpic = ControlFactory::make<PictureBox>(Picture4, QStringLiteral("Delpic"), {180, 180, 510, 510});
    Delpic->setPicture(QPixmap(QStringLiteral(":/delarrow.xpm")));
    DragDrop::makeTarget(Delpic, [this](const DragSource& source) { Delpic_DragDrop(source); });
    Delpic->actAsButton(QStringLiteral("Delete schedule items: drag them onto this arrow"));
    connect(Delpic, &PictureBox::clicked, this, &SchedulePanel::Delpic_Click);

    skedown = ControlFactory::make<QPushButton>(strip, QStringLiteral("skedown"),
                                                {6675, 105, 615, kStripButtonHeight}, QStringLiteral("&Top"));
    skedup = ControlFactory::make<QPushButton>(strip, QStringLiteral("skedup"),
                                               {6675, 345, 615, kStripButtonHeight}, QStringLiteral("&Bot."));
    skdn = ControlFactory::make<QPushButton>(strip, QStringLiteral("skdn"),
                                             {7305, 105, 240, kStripButtonHeight}, QStringLiteral("/\\"));
    skup = ControlFactory::make<QPushButton>(strip, QStringLiteral("skup"),
                                             {7305, 345, 240, kStripButtonHeight}, QStringLiteral("\\/"));
    Command6 = ControlFactory::make<QPushButton>(
        strip, QStringLiteral("Command6"), {7560, 105, 735, kStripButtonHeight}, QStringLiteral(" Cl&ear "));
    AccessibleNames::name(skdn, QStringLiteral("Scroll the schedule up"));
    AccessibleNames::name(skup, QStringLiteral("Scroll the schedule down"));
    AccessibleNames::name(skedup, QStringLiteral("Bottom of the schedule"));
    AccessibleNames::name(skedown, QStringLiteral("Top of the schedule"));
    connect(skedown, &QPushButton::clicked, this, &SchedulePanel::skedown_Click);
    connect(skedup, &QPushButton::clicked, this, &SchedulePanel::skedup_Click);
    connect(skdn, &QPushButton::clicked, this, &SchedulePanel::skdn_Click);
    connect(skup, &QPushButton::clicked, this, &SchedulePanel::skup_Click);
    connect(Command6, &QPushButton::clicked, this, &SchedulePanel::Command6_Click);
    // Other windows change today's slots too; the rows then show them again.
    connect(&TodaySchedule::instance(), &TodaySchedule::rowsChanged, this, &SchedulePanel::showRows);
}

void SchedulePanel::scrollTo(int topSlot) {
    // TopSlot must change before the rows are refilled. Filling a box runs sked_Change, which
    // finds the slot through TopSlot; with the old value the new texts would be written over the
    // wrong slots. Callers keep topSlot between 0 and kMaxTopSlot.
    TopSlot = qint16(topSlot);
    showRows();
}

void SchedulePanel::skedown_Click() {
    scrollTo(0);
}

void SchedulePanel::skedup_Click() {
    scrollTo(kMaxTopSlot);
}

void SchedulePanel::skdn_Click() {
    if (TopSlot > 0)
        scrollTo(TopSlot - 1);
}

void SchedulePanel::skup_Click() {
    if (TopSlot < kMaxTopSlot)
        scrollTo(TopSlot + 1);
}

void SchedulePanel::sked_Change(int r) {
    // With TopSlot at 10, row 3 is slot 13.
    const std::size_t slot = std::size_t(r + TopSlot);
    // Equal texts end the matter here. This lets showRows and Command6_Click refill boxes from the
    // slots without reporting changes that never happened.
    if (TodaySlots[slot] == sked[r]->text())
        return;
    TodaySlots[slot] = sked[r]->text();
    emit todaySlotChanged(int(slot));
}

void SchedulePanel::sked_GotFocus(int r) {
    sked[r]->setBackColor(kYellow);
}

void SchedulePanel::sked_LostFocus(int r) {
    sked[r]->setBackColor(kLightCyan);
    // Usually finds the slot up to date, since each change of text was copied as it happened.
    sked_Change(r);
}

void SchedulePanel::sked_KeyDown(int r, int key) {
    if (key == Qt::Key_Down) {
        // At the edge the focus stays in its row and the schedule moves beneath it, so the same
        // box now shows the next slot. At the end of the day skup_Click does nothing.
        if (r == kLastRow)
            skup_Click();
        else
            focusRow(r + 1);
    } else if (key == Qt::Key_Up) {
        if (r == 0)
            skdn_Click();
        else
            focusRow(r - 1);
    }
}

void SchedulePanel::sked_DragDrop(int r, const DragSource& source) {
    sked[r]->setFocus(Qt::MouseFocusReason);
    if (source.text == sked[r]->text())
        return; // a click drops a box on itself
    // The text comes from the drag source, not from the source box, and is placed before that box
    // is erased. With TopSlot at 4, moving row 2 to row 5 fills slot 9 and then empties slot 6.
    sked[r]->setText(source.text);
    if (source.is(DragOrigins::kScheduleEntry) && source.index != r)
        eraseRow(source.index); // a move; anything else dropped here is a copy
}

void SchedulePanel::Delpic_DragDrop(const DragSource& source) {
    // Only schedule entries are deleted here; a task stays in its list.
    if (source.is(DragOrigins::kScheduleEntry))
        eraseRow(source.index);
}

void SchedulePanel::Picture4_DragDrop(const DragSource& source) {
    Delpic_DragDrop(source);
}

void SchedulePanel::Delpic_Click() {
    dialogs().messageBox(QStringLiteral(
        " This arrow icon is a drag and drop 'target'. Drag and drop Scedule items here to delete."));
}

void SchedulePanel::Picture6_Click() {
    Delpic_Click();
}

void SchedulePanel::Command6_Click() {
    const MsgResult answer = dialogs().messageBox(
        QStringLiteral("This will clear the contents of today's SCHEDULE...are you sure?"),
        QStringLiteral("Clear?"), MsgButtons::YesNo, MsgIcon::Exclamation);
    if (answer != MsgResult::Yes)
        return;
    QList<int> cleared;
    // Covers the whole day, not just the rows on show. The slots are emptied before the boxes, so
    // clearing the boxes at the end finds nothing changed and sends no second signal.
    for (int s = 0; s < kScheduleSlots; ++s) {
        TodaySlots[std::size_t(s)].clear();
        emit todaySlotChanged(s);
        cleared << s;
    }
    if (const FileResult result =
            AppointmentStore::ClearDay(planDay_, AppointmentStore::DayWriting::dayPlanner());
        result) {
        emit todaySlotsErased(cleared);
    } else {
        logFileError(QStringLiteral("Clearing today's schedule in ") +
                         QLatin1String(AppointmentStore::kFileName),
                     result.error);
        // A failed write does not bring the texts back: slots and boxes end up empty either way,
        // but todaySlotsErased is not sent.
        ShowSaveError(result);
    }
    for (EntryBox* box : sked)
        box->clear();
}

void SchedulePanel::eraseRow(int q) {
    // The index comes from a drag source, so it is checked before it is used on the arrays.
    if (q < 0 || q >= kScheduleRows)
        return;
    // q is a row and the store wants a slot: row 3 with TopSlot at 10 appends an empty text for
    // slot 13 of the plan's day.
    const int slot = q + TopSlot;
    sked[q]->clear(); // and through it the slot
    // An emptied slot is not written by the next save, so the store hears of it now.
    if (const FileResult erased = AppointmentStore::AppendLine({planDay_, slot, QString()}); erased) {
        emit todaySlotsErased({slot});
    } else {
        logFileError(QStringLiteral("Erasing a schedule entry in ") +
                         QLatin1String(AppointmentStore::kFileName),
                     erased.error);
        ShowSaveError(erased);
    }
}

void SchedulePanel::showRows() {
    for (int r = 0; r < kScheduleRows; ++r) {
        Text5[r]->setText(TimeLabels[std::size_t(r + TopSlot)]);
        // Each box receives its own slot's text, so the sked_Change this triggers sees no
        // difference and emits nothing.
        sked[r]->setText(TodaySlots[std::size_t(r + TopSlot)]);
    }
    // The accessible names contain the times, so they have to be renewed whenever the rows show
    // other slots.
    nameRows();
}

void SchedulePanel::nameRows() {
    for (int r = 0; r < kScheduleRows; ++r) {
        const QString time = TimeLabels[std::size_t(r + TopSlot)].trimmed();
        AccessibleNames::name(sked[r], QStringLiteral("Schedule ") + time);
        AccessibleNames::name(Text5[r], QStringLiteral("Time ") + time);
    }
}

void SchedulePanel::fillDropPlaces(QMenu& places, const DragSource& source) {
    for (int r = 0; r < kScheduleRows; ++r) {
        QString entry = TimeLabels[std::size_t(r + TopSlot)].trimmed();
        if (!sked[r]->text().isEmpty()) // what the row holds, as text: an ampersand marks no key
            entry +=
                QLatin1Char('\t') + QString(sked[r]->text()).replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The source is captured by value because the entry may be chosen after this call has
        // returned. The row is resolved against TopSlot at that moment.
        places.addAction(entry, this, [this, r, source] { sked_DragDrop(r, source); });
    }
}

void SchedulePanel::clearRows() {
    for (int r = 0; r < kScheduleRows; ++r) {
        sked[r]->clear();
        // Clearing an empty box fires no textChanged, so a slot whose text was not yet on show
        // would otherwise keep it. Slots outside the showing rows stay as they are, and nothing is
        // written to the store.
        sked_Change(r); // also when the box was empty already
    }
}

void SchedulePanel::setPlanDay(int dayNumber) {
    // Changes only where later erasures are filed; the rows keep their texts until showRows or
    // clearRows runs.
    planDay_ = dayNumber;
}

void SchedulePanel::drawFrames() {
    for (PictureBox* box : {static_cast<PictureBox*>(Delpic), static_cast<PictureBox*>(this)}) {
        // Lives until the end of this pass, so the frame is drawn while it is in force for that
        // box.
        PersistentDrawing persistent(*box);
        SinkBox(*box, kSingleRing);
    }
}

QList<QWidget*> SchedulePanel::tabChain() const {
    QList<QWidget*> chain;
    // The constructor links neighbours in this list into the Tab order; the time boxes and the
    // strip's buttons are not part of it.
    for (EntryBox* box : sked)
        chain << box;
    return chain;
}

void SchedulePanel::focusRow(int r) {
    sked[r]->setFocus(Qt::OtherFocusReason);
}

} // namespace quillo
