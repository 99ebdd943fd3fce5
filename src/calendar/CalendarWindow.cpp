/*
 * Runs the appointment calendar, which shows and edits one day at a time. position_ places the
 * month grid, ShownDay is the number of the day on screen, and state_ holds its texts and what was
 * loaded. Moves to another day go through moveTo, which saves under the old day before it changes
 * these and loads the new one. While the plan day is shown, TodaySlots is the copy shared with the
 * Day Planner: edits here are written to it, and TodaySchedule's signals bring in changes made
 * there. A plan day that could not be read blocks saving until a later load succeeds.
 */
#include "calendar/CalendarWindow.h"

#include "app/Globals.h"
#include "app/ModuleLinks.h"
#include "calendar/AppointmentReport.h"
#include "calendar/AppointmentStore.h"
#include "calendar/CalendarHelp.h"
#include "calendar/CalendarPrintPanel.h"
#include "calendar/DaySlotsPanel.h"
#include "calendar/GoToDate.h"
#include "calendar/MonthPanel.h"
#include "calendar/RecurDialog.h"
#include "calendar/ShowScheduleRows.h"
#include "calendar/TodaySchedule.h"
#include "common/AccessibleNames.h"
#include "common/BackupQuestion.h"
#include "common/ColorTable.h"
#include "common/ControlColors.h"
#include "common/ControlFactory.h"
#include "common/DateTexts.h"
#include "common/DayNumber.h"
#include "common/DragDrop.h"
#include "common/EntryBox.h"
#include "common/ErrorMessages.h"
#include "common/Frames.h"
#include "common/PersistentDrawing.h"
#include "common/PictureBox.h"
#include "common/Twips.h"
#include "platform/HourglassGuard.h"
#include "platform/Platform.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace quillo {

namespace {

const QString kClearQuestion =
    QStringLiteral("This will clear the contents of today's SCHEDULE...are you sure?");
const QString kPurgeQuestion = QStringLiteral(
    " In order to speed up operation of the program this will purge your Appointment file. This means that "
    "all entries pertaining to dates before the CURRENT date will be deleted.\r\n\r\n"
    "NOTE: The CURRENT date is the date your systen (computer) clock is now set to.\r\n\r\n"
    "Do you wish to proceed?");

// A name with no matching resource gives a null pixmap, not an error.
QPixmap icon(const QString& name) {
    return QPixmap(QStringLiteral(":/icons/%1.png").arg(name));
}

} // namespace

CalendarWindow::CalendarWindow(QWidget* parent) : ModuleWindow<QWidget>(parent) {
    setObjectName(QString(DragOrigins::kCalendarSlot.window));
    setWindowIcon(icon(QStringLiteral("quillo")));
    ControlColors::setBackColor(*this, kLightGray);
    setMinimumSize(twipsToPixels(9435), twipsToPixels(6960));

    Picture3 = new MonthPanel(this);
    connect(Picture3, &MonthPanel::dayChosen, this, &CalendarWindow::dayChosen);
    buildButtons();
    buildIcons();

    Picture2 = ControlFactory::make<PictureBox>(this, QStringLiteral("Picture2"), {5940, 720, 3375, 2100});
    Picture2->setBackColor(standardColor(kLightGray));
    QFont reminderFont = Picture2->font();
    reminderFont.setPointSizeF(9.75);
    Picture2->setFont(reminderFont);

    // Takes the same rectangle as Picture2 and starts hidden; PRINTS_Click and the closed signal
    // swap the two.
    PrintPic = new CalendarPrintPanel(this);
    // ShownDay is read when the request arrives, so the report starts at the day shown then and
    // not at the one shown when the window was built.
    connect(PrintPic, &CalendarPrintPanel::reportAsked, this,
            [this](int days) { printDays(ShownDay, days); });
    connect(PrintPic, &CalendarPrintPanel::weekAsked, this, &CalendarWindow::PrtWeek_Click);
    connect(PrintPic, &CalendarPrintPanel::monthAsked, this, &CalendarWindow::prtMonh_Click);
    connect(PrintPic, &CalendarPrintPanel::closed, Picture2, &QWidget::show);

    // Needs Picture2, which therefore has to be built before it.
    slots_ = new DaySlotsPanel(this, Picture2);
    connect(slots_, &DaySlotsPanel::edited, this, &CalendarWindow::slotEdited);
    // This handler marks the day as edited itself; without that, dayChosen could leave the day
    // without saving.
    connect(slots_, &DaySlotsPanel::moved, this, [this] { state_.Dirty = 1; });
    connect(slots_, &DaySlotsPanel::erased, this, &CalendarWindow::slotErased);
    connect(slots_, &DaySlotsPanel::recurRequested, this, &CalendarWindow::recurpic_DragDrop);

    // The schedule is one shared object that signals even when this window is closing. The
    // handlers therefore test unloaded_, and the connections end when the window is destroyed.
    TodaySchedule& today = TodaySchedule::instance();
    connect(&today, &TodaySchedule::slotChanged, this, &CalendarWindow::planDaySlotChanged);
    connect(&today, &TodaySchedule::storedChanged, this, &CalendarWindow::planDayStored);
    // Saves whichever day is shown, before the planner leaves its plan day. SaveDay still compares
    // ShownDay with the old plan day here.
    connect(&today, &TodaySchedule::planDayEnding, this, [this] {
        if (!unloaded_)
            SaveDay();
    });
}

CalendarWindow::~CalendarWindow() = default;

QPushButton* CalendarWindow::button(QWidget* parent, const char* name, const QString& caption,
                                    const TwipsRect& place, void (CalendarWindow::*onClick)()) {
    auto* made = ControlFactory::make<QPushButton>(parent, QLatin1String(name), place, caption);
    connect(made, &QPushButton::clicked, this, onClick);
    return made;
}

void CalendarWindow::buildButtons() {
    preyear =
        button(this, "preyear", QStringLiteral("<<="), {3480, 120, 555, 330}, &CalendarWindow::preyear_Click);
    premonth = button(this, "premonth", QStringLiteral("<="), {4065, 120, 555, 330},
                      &CalendarWindow::premonth_Click);
    NextMonth = button(this, "NextMonth", QStringLiteral("=>"), {4650, 120, 555, 330},
                       &CalendarWindow::NextMonth_Click);
    nextyear = button(this, "nextyear", QStringLiteral("=>>"), {5235, 120, 555, 330},
                      &CalendarWindow::nextyear_Click);
    GoToBut = button(this, "GoToBut", QStringLiteral("&Go To"), {3480, 540, 1140, 345},
                     &CalendarWindow::GoToBut_Click);
    GoToday = button(this, "GoToday", QStringLiteral("&Today"), {4650, 540, 1140, 345},
                     &CalendarWindow::GoToday_Click);
    PRINTS = button(this, "PRINTS", QStringLiteral("&Print"), {3480, 930, 1140, 345},
                    &CalendarWindow::PRINTS_Click);
    Command2 = button(this, "Command2", QStringLiteral("&Save"), {4650, 930, 1140, 345},
                      &CalendarWindow::Command2_Click);
    helps =
        button(this, "helps", QStringLiteral("&Help"), {3480, 1320, 1140, 345}, &CalendarWindow::helps_Click);
    Command3 = button(this, "Command3", QStringLiteral("&Delete"), {4650, 1320, 1140, 345},
                      &CalendarWindow::Command3_Click);
    PurgeFile = button(this, "PurgeFile", QStringLiteral("P&urge"), {3480, 1710, 2310, 345},
                       &CalendarWindow::PurgeFile_Click);
    Command1 = button(this, "Command1", QStringLiteral("Da&y"), {8220, 120, 1095, 480},
                      &CalendarWindow::Command1_Click);
    // The captions are only arrows, which say nothing when read aloud, so these four buttons get
    // spoken names.
    AccessibleNames::name(preyear, QStringLiteral("Previous year"));
    AccessibleNames::name(premonth, QStringLiteral("Previous month"));
    AccessibleNames::name(NextMonth, QStringLiteral("Next month"));
    AccessibleNames::name(nextyear, QStringLiteral("Next year"));

    recurpic = ControlFactory::make<PictureBox>(this, QStringLiteral("recurpic"), {3480, 2130, 2310, 690});
    recurpic->setBackColor(standardColor(kLightGray));
    // The panel answers in two ways: a click explains what to do, and a drop opens the recurrence
    // dialog.
    connect(recurpic, &PictureBox::clicked, this, &CalendarWindow::recurpic_Click);
    recurpic->actAsButton(QStringLiteral("Make a schedule item recur: drag it onto this panel"));
    DragDrop::makeTarget(recurpic, [this](const DragSource& source) { recurpic_DragDrop(source); });
}

void CalendarWindow::buildIcons() {
    // The icons share one row and size, so only the left edge differs: 5940, 6480, 7020 and 7560
    // are 540 twips apart, which leaves 45 between icons 495 wide.
    const auto makeIcon = [this](const char* name, ModuleLink link, int left,
                                 void (CalendarWindow::*onClick)()) {
        PictureBox* made =
            ModuleLinks::makeIcon(this, this, QLatin1String(name), link, {left, 120, 495, 480});
        made->setBackColor(standardColor(kLightGray));
        connect(made, &PictureBox::clicked, this, onClick);
        return made;
    };
    ToProjPlan = makeIcon("ToProjPlan", ModuleLink::ProjectPlanner, 5940, &CalendarWindow::ToProjPlan_Click);
    ToTracker = makeIcon("ToTracker", ModuleLink::ContactTracker, 6480, &CalendarWindow::ToTracker_Click);
    tocalls = makeIcon("tocalls", ModuleLink::ShownDayCalls, 7020, &CalendarWindow::tocalls_Click);
    torem = makeIcon("torem", ModuleLink::QuickNotes, 7560, &CalendarWindow::torem_Click);
}

void CalendarWindow::drawFrames() {
    slots_->drawFrames();
    for (PictureBox* box :
         {static_cast<PictureBox*>(PrintPic), Picture2, static_cast<PictureBox*>(Picture3)}) {
        // The mode is switched on just for the frame and then put back, so a box that had it on
        // keeps it.
        const bool wasPersistent = box->autoRedraw();
        box->setAutoRedraw(true);
        SinkBox(*box, kSingleRing);
        box->setAutoRedraw(wasPersistent);
    }
    recurpic->setAutoRedraw(true);
    FrameWithCaption(*recurpic, QStringLiteral("RECURRING"), kAlignCentre, standardColor(kBlue),
                     kInsetEffect);
    recurpic->setAutoRedraw(false);
    Picture2->setAutoRedraw(true);
    PrintCaption(*Picture2, QStringLiteral("REMINDERS"), kAlignCentre, kAlignTop, standardColor(kBlue),
                 kInsetEffect);
    Picture2->setAutoRedraw(false);
}

bool CalendarWindow::showsPlanDay() const {
    return ShownDay == planDayNumber();
}

// Today means the planner's day as long as it has one, and the clock's date otherwise. If the
// planner still holds the 9th after midnight, Today leads to the 9th, although the clock says the
// 10th.
int CalendarWindow::planDayNumber() const {
    const QDate planDay = TodaySchedule::instance().planDay();
    return DayNumber::fromDate(planDay.isValid() ? planDay : clock().today());
}

CalendarWindow::Load CalendarWindow::Form_Load() {
    HourglassGuard hourglass;
    setWindowState(windowState() | Qt::WindowMaximized);
    const QDate today = DayNumber::toDate(planDayNumber());
    // Both the position and ShownDay are set before LoadDay and FillMonthGrid, which read them.
    position_ = CalendarPosition::of(today);
    ShownDay = DayNumber::fromDate(today);
    // The store's texts for today, so that a save writes exactly what changed since.
    LoadDay();
    FillMonthGrid();
    drawFrames();
    slots_->focusFirst();
    // A day that reads only in part still shows; the window goes on.
    return Load::GoOn;
}

// Ends in ShowDay, which resets Dirty, so it belongs after a load and not in the middle of an
// edit.
void CalendarWindow::FillMonthGrid() {
    Picture3->FillMonthGrid(position_);
    ShowDay();
}

void CalendarWindow::ShowDay() {
    slots_->showTexts(state_.DaySlots);
    const QDate shown = DayNumber::toDate(ShownDay);
    setWindowTitle(QStringLiteral(" This is your Appointment Calendar for ... ") +
                   DateTexts::longDate(shown));
    Picture3->showMonthName(shown);
    // The day just shown counts as unedited. Until Dirty is 1 again, choosing another day in the
    // grid skips the save.
    state_.Dirty = 0;
}

void CalendarWindow::ClearSelection() {
    Picture3->ClearSelection();
    slots_->clear();
}

// A day other than the plan day takes the store's texts as they are. The plan day may have newer
// texts in TodaySlots than in the store, so its load takes both into account.
void CalendarWindow::LoadDay() {
    const AppointmentStore::DayRead read = AppointmentStore::LoadDay(ShownDay);
    // Bad lines are skipped and the rest of the day shows; the user hears of it once.
    if (read.damaged() && !loadErrorShown_) {
        // Set before the message is queued, so a second damaged day stays silent. The message
        // waits until the load is over.
        loadErrorShown_ = true;
        WindowRegistry::showAfterLoad(*this, [] { ShowLoadError(); });
    }
    if (!showsPlanDay()) {
        state_.load(read.texts);
        return;
    }
    // Set anew at each load of the plan day, so one good read lifts the block on saving.
    planDayUnread_ = read.unreadable();
    if (read.unreadable()) {
        // Today's copy stays as it is, and nothing is written for today until it reads again.
        state_.load(TodaySlots);
        return;
    }
    const TodaySchedule& today = TodaySchedule::instance();
    // Passes the texts just read, the working copy of today and the texts the planner last knew as
    // stored. Without a valid plan day there is no such earlier record, and the fresh read takes
    // its place.
    state_.loadPlanDay(read.texts, TodaySlots, today.planDay().isValid() ? today.stored() : read.texts);
    // Copied back before handBackToday, so the planner's rows are refreshed from the same texts
    // this window is about to show.
    TodaySlots = state_.DaySlots;
    handBackToday();
}

bool CalendarWindow::SaveDay() {
    // Reports success although nothing is written, so an unreadable plan day does not hold the
    // user on it or keep the window open.
    if (showsPlanDay() && planDayUnread_)
        return true;
    // The failure is shown here, so callers only have to stop and need no message of their own.
    if (const FileResult saved = state_.save(ShownDay); !saved) {
        ShowSaveError(saved);
        return false;
    }
    if (showsPlanDay())
        handBackToday();
    return true;
}

void CalendarWindow::handBackToday() {
    TodaySchedule& today = TodaySchedule::instance();
    // LoadedSlots is passed on as the stored record only when the plan day was read; otherwise it
    // would not reflect the store. The rows are refreshed in either case.
    if (today.planDay().isValid() && !planDayUnread_)
        today.setStored(state_.LoadedSlots);
    ShowScheduleRows();
}

bool CalendarWindow::moveTo(const CalendarPosition& to, bool save) {
    // The month name returns on both ways out: directly after a failed save, and through ShowDay
    // after a move.
    Picture3->ShowWorking();
    if (save && !SaveDay()) {
        // The edits stay on screen with their day.
        Picture3->showMonthName(DayNumber::toDate(ShownDay));
        return false;
    }
    // Changed only after the save, because SaveDay writes under ShownDay: set earlier, it would
    // file the old day's texts under the new day. The two change together so that grid and slots
    // show the same date.
    position_ = to;
    ShownDay = position_.dayNumber();
    ClearSelection();
    LoadDay();
    FillMonthGrid();
    return true;
}

void CalendarWindow::dayChosen(int day) {
    // The grid reports only a day number, which belongs to the month position_ already shows.
    // Unlike the month and year buttons, this move saves only an edited day.
    CalendarPosition to = position_;
    to.selectedDay = day;
    moveTo(to, state_.Dirty == 1);
}

void CalendarWindow::preyear_Click() {
    moveTo(position_.previousYear(), true);
}

void CalendarWindow::premonth_Click() {
    moveTo(position_.previousMonth(), true);
}

// At December 2099 the position comes back unchanged, and moveTo then saves and reloads the same
// day.
void CalendarWindow::NextMonth_Click() {
    moveTo(position_.nextMonth(), true);
}

void CalendarWindow::nextyear_Click() {
    moveTo(position_.nextYear(), true);
}

void CalendarWindow::GoToday_Click() {
    moveTo(CalendarPosition::of(DayNumber::toDate(planDayNumber())), true);
}

void CalendarWindow::GoToBut_Click() {
    // An answer of kind Nothing ends quietly, and an incorrect one gets a message; in both cases
    // the calendar stays where it is.
    const GoToDate::Answer answer = GoToDate::parse(dialogs().inputBox(GoToDate::kPrompt));
    if (answer.kind == GoToDate::Kind::Nothing)
        return;
    if (answer.kind == GoToDate::Kind::Incorrect) {
        dialogs().messageBox(GoToDate::kIncorrect);
        return;
    }
    moveTo(CalendarPosition::of(answer.date), true);
}

void CalendarWindow::PRINTS_Click() {
    Picture2->hide();
    PrintPic->open();
}

// Shared by the typed count, the week and the month. A failed save leaves the panel open, so the
// user can try again.
void CalendarWindow::printDays(int firstDay, int count) {
    // The report holds what the boxes show.
    if (!SaveDay())
        return;
    {
        HourglassGuard hourglass;
        AppointmentReport::print(printer(), {firstDay, count});
    }
    PrintPic->Exits_Click();
}

void CalendarWindow::PrtWeek_Click() {
    // The range is worked out from the shown day and may begin before it, unlike the typed count,
    // which begins at it.
    const auto week = AppointmentReport::weekAround(ShownDay);
    printDays(week.firstDay, week.count);
}

void CalendarWindow::prtMonh_Click() {
    const auto month = AppointmentReport::monthOf(ShownDay);
    printDays(month.firstDay, month.count);
}

void CalendarWindow::PurgeFile_Click() {
    if (dialogs().messageBox(kPurgeQuestion, QStringLiteral("Purge Appointment File"), MsgButtons::YesNo,
                             MsgIcon::Exclamation) != MsgResult::Yes)
        return;
    const QString journal = QString::fromLatin1(AppointmentStore::kFileName);
    // A false here ends the purge before anything is deleted, so this has to stay ahead of Purge.
    if (!keepBackupOrAsk(backups_, journal))
        return;
    // Declared outside the block so that the result outlives the hourglass, which is gone before a
    // message box opens.
    AppointmentStore::PurgeResult purge;
    {
        HourglassGuard hourglass;
        Picture3->ShowWorking();
        // The limit is the clock's date and not planDayNumber(), which can lag behind it after
        // midnight.
        purge = AppointmentStore::Purge(DayNumber::fromDate(clock().today()));
    }
    // Runs after a failed purge as well as a successful one.
    backups_.afterStep(journal);
    Picture3->showMonthName(DayNumber::toDate(ShownDay));
    if (!purge.result)
        ShowSaveError(purge.result);
    else if (const QString moved = purge.rejectedNote(); !moved.isEmpty())
        dialogs().messageBox(moved); // nothing the user typed disappears unseen
}

void CalendarWindow::helps_Click() {
    ModuleLinks::openHelp(CalendarHelp::kCaption, CalendarHelp::topics(), Showing::Modal);
}

void CalendarWindow::recurpic_Click() {
    dialogs().messageBox(QStringLiteral("Drag and Drop an item from your schedule here to set recurrence"),
                         QStringLiteral("Recurring Events"));
}

void CalendarWindow::Command1_Click() {
    WindowRegistry::unload(this);
}

// The calendar saves and closes before another module opens; a failed save keeps it here.
void CalendarWindow::ToProjPlan_Click() {
    ModuleLinks::leaveFor(this, ModuleLink::ProjectPlanner);
}

void CalendarWindow::ToTracker_Click() {
    ModuleLinks::leaveFor(this, ModuleLink::ContactTracker);
}

// Calls and quick notes open beside the calendar, which stays loaded, whereas the two handlers
// above leave it.
void CalendarWindow::tocalls_Click() {
    ModuleLinks::open(ModuleLink::ShownDayCalls);
}

void CalendarWindow::torem_Click() {
    ModuleLinks::open(ModuleLink::QuickNotes);
}

bool CalendarWindow::Form_Unload() {
    // A repeated unload succeeds at once without saving again.
    if (unloaded_)
        return true;
    // A day other than today whose save failed would lose its edits with the window; today's
    // edits live on in the Day Planner.
    if (!SaveDay() && !showsPlanDay())
        return false;
    unloaded_ = true;
    ShowScheduleRows();
    return true;
}

void CalendarWindow::planDaySlotChanged(int slot) {
    // The slot number comes from outside this window, so its range is checked before it indexes
    // TodaySlots.
    if (unloaded_ || !showsPlanDay() || planDayUnread_ || slot < 0 || slot >= kSlotCount)
        return;
    // Equal texts are left alone, so a change that began in this window is not written back into
    // the box being typed in.
    if (slots_->text(slot) != TodaySlots[slot])
        slots_->setText(slot, TodaySlots[slot]);
}

void CalendarWindow::planDayStored() {
    // After the planner has saved, the store holds its texts; taking them over keeps the next save
    // here from comparing with an outdated record.
    if (!unloaded_ && showsPlanDay() && !planDayUnread_)
        state_.LoadedSlots = TodaySchedule::instance().stored();
}

void CalendarWindow::slotEdited(int i, const QString& text) {
    // The day's state takes each edit, and the shared copy only a real change. If slot 5 turns to
    // "Lunch" on the plan day, TodaySlots[5] is updated and the rows are redrawn; the same text
    // reported again stops at the comparison.
    state_.change(i, text);
    if (showsPlanDay() && TodaySlots[i] != text) {
        TodaySlots[i] = text;
        ShowScheduleRows();
    }
}

void CalendarWindow::slotErased(int s) {
    if (showsPlanDay()) {
        TodaySlots[s].clear();
        ShowScheduleRows();
    }
    // This handler does not go through state_.change, so it sets Dirty itself to have the erasure
    // saved when another day is chosen.
    state_.Dirty = 1;
}

void CalendarWindow::recurpic_DragDrop(const DragSource& source) {
    // Drags that did not start in one of this calendar's slots are ignored, as their index would
    // not refer to a slot here.
    if (!DaySlotsPanel::isOwnSlot(source))
        return;
    RecurText = slots_->text(source.index);
    RecurSlot = qint16(source.index);
    RecurDialog* dialog = WindowRegistry::load<RecurDialog>();
    if (!dialog)
        return;
    // The series is set before the dialog is shown. The dialog is modeless, so the user can move
    // to another day while it is open; it is therefore given the day, slot and text as they are
    // now.
    dialog->setSeries(ShownDay, RecurSlot, RecurText);
    // Puts the dialog's centre on the window's: a window 800 by 600 at (100, 100) has its centre
    // at (499, 399), a dialog 300 by 200 has its own at (149, 99), so it moves to (350, 300).
    dialog->move(geometry().center() - dialog->rect().center());
    WindowRegistry::show<RecurDialog>(Showing::Modeless);
}

void CalendarWindow::Command2_Click() {
    // Saves whether or not Dirty is set. The result can be dropped because SaveDay has already
    // reported a failure.
    SaveDay();
}

void CalendarWindow::Command3_Click() {
    if (dialogs().messageBox(kClearQuestion, QStringLiteral("Clear?"), MsgButtons::YesNo,
                             MsgIcon::Exclamation) != MsgResult::Yes)
        return;
    slots_->clear();
    // The result is kept until the planner's copy has been emptied too, so both windows agree
    // before an error message appears.
    const FileResult cleared = state_.clear(ShownDay);
    if (showsPlanDay()) {
        TodaySlots.fill(QString());
        handBackToday();
    }
    if (!cleared)
        ShowSaveError(cleared);
}

} // namespace quillo
