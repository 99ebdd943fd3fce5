#include "calendar/CalendarWindow.h"

#include "app/Globals.h"
#include "app/ModuleLinks.h"
#include "calendar/AppointmentReport.h"
#include "calendar/AppointmentStore.h"
#include "calendar/CalendarHelp.h"
#include "calendar/DayBoxLabel.h"
#include "calendar/GoToDate.h"
#include "calendar/MonthGrid.h"
#include "calendar/RecurDialog.h"
#include "calendar/ShowScheduleRows.h"
#include "calendar/TodaySchedule.h"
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

const QString kWorking = QStringLiteral("W O R K I N G");
const QString kErased = QStringLiteral(" ");
const QString kClearQuestion =
    QStringLiteral("This will clear the contents of today's SCHEDULE...are you sure?");
const QString kPurgeQuestion = QStringLiteral(
    " In order to speed up operation of the program this will purge your Appointment file. This means that "
    "all entries pertaining to dates before the CURRENT date will be deleted.\r\n\r\n"
    "NOTE: The CURRENT date is the date your systen (computer) clock is now set to.\r\n\r\n"
    "Do you wish to proceed?");

// The slots in the order of the keyboard and the arrow keys; 26 to 29 are never shown.
constexpr std::array<int, 30> kArrowOrder = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                             15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32, 33};
constexpr int kFirstReminder = 30;
constexpr int kHiddenSlots = 26; // 26-29: the evening slots, carried but not shown

QPixmap icon(const QString& name) {
    return QPixmap(QStringLiteral(":/icons/%1.png").arg(name));
}

QString indexed(const char* name, int i) {
    return ControlFactory::indexedName(name, i);
}

QLabel* plainLabel(QWidget* parent, const char* name, const TwipsRect& place, const QString& text) {
    return ControlFactory::make<QLabel>(parent, QLatin1String(name), place, text);
}

// A box of the window: no length limit of its own, a typed double quote becomes an apostrophe.
EntryBox* entryBox(QWidget* parent, const QString& name, const TwipsRect& place) {
    return ControlFactory::make<EntryBox>(parent, name, place);
}

} // namespace

CalendarWindow::CalendarWindow(QWidget* parent) : ModuleWindow<QWidget>(parent) {
    setObjectName(QString(DragOrigins::kCalendarSlot.window));
    setWindowIcon(icon(QStringLiteral("quillo")));
    ControlColors::setBackColor(*this, kLightGray);
    setMinimumSize(twipsToPixels(9435), twipsToPixels(6960));

    buildMonthPanel();
    buildButtons();
    buildIcons();
    buildSidePanels();
    buildSlots();

    TodaySchedule& today = TodaySchedule::instance();
    connect(&today, &TodaySchedule::slotChanged, this, &CalendarWindow::planDaySlotChanged);
    connect(&today, &TodaySchedule::storedChanged, this, &CalendarWindow::planDayStored);
    connect(&today, &TodaySchedule::planDayEnding, this, [this] {
        if (!unloaded_)
            SaveDay();
    });
}

CalendarWindow::~CalendarWindow() = default;

void CalendarWindow::buildMonthPanel() {
    Picture3 = ControlFactory::make<PictureBox>(this, QStringLiteral("Picture3"), {120, 120, 3240, 2700});
    Picture3->setBackColor(standardColor(kLightGray));

    MonthName = entryBox(Picture3, QStringLiteral("MonthName"), {120, 90, 3000, 375});
    MonthName->setReadOnly(true);
    MonthName->setFocusPolicy(Qt::NoFocus);
    MonthName->setBackColor(kDarkCyan);
    ControlColors::setForeColor(*MonthName, standardColor(kLightCyan));
    QFont big = MonthName->font();
    big.setPointSize(12);
    MonthName->setFont(big);
    MonthName->setAlignment(Qt::AlignCenter);

    Label2 = plainLabel(Picture3, "Label2", {120, 510, 3045, 240},
                        QStringLiteral("   S    M     T     W    T      F     S"));

    for (int i = 0; i < kDayBoxes; ++i) {
        daybox[i] = ControlFactory::make<DayBoxLabel>(Picture3, indexed("daybox", i),
                                                      {120 + 435 * (i % 7), 780 + 300 * (i / 7), 420, 285});
        daybox[i]->setColors(kDarkCyan, kLightCyan);
        connect(daybox[i], &DayBoxLabel::clicked, this, [this, i] { daybox_Click(i); });
    }
}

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

    recurpic = ControlFactory::make<PictureBox>(this, QStringLiteral("recurpic"), {3480, 2130, 2310, 690});
    recurpic->setBackColor(standardColor(kLightGray));
    connect(recurpic, &PictureBox::clicked, this, &CalendarWindow::recurpic_Click);
    recurpic->actAsButton(QStringLiteral("Make a schedule item recur: drag it onto this panel"));
    DragDrop::makeTarget(recurpic, [this](const DragSource& source) { recurpic_DragDrop(source); });
}

void CalendarWindow::buildIcons() {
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

void CalendarWindow::buildSidePanels() {
    Picture2 = ControlFactory::make<PictureBox>(this, QStringLiteral("Picture2"), {5940, 720, 3375, 2100});
    Picture2->setBackColor(standardColor(kLightGray));
    QFont reminderFont = Picture2->font();
    reminderFont.setPointSizeF(9.75);
    Picture2->setFont(reminderFont);

    PrintPic = ControlFactory::make<PictureBox>(this, QStringLiteral("PrintPic"), {5940, 720, 3375, 2100});
    PrintPic->setBackColor(standardColor(kLightGray));
    PrintPic->hide();

    Label3 = plainLabel(PrintPic, "Label3", {120, 90, 3135, 255}, QStringLiteral("PRINTING OPTIONS"));
    Label3->setAlignment(Qt::AlignCenter);
    Label4 =
        plainLabel(PrintPic, "Label4", {120, 345, 3135, 735},
                   QStringLiteral("Input the number of days forward from this day that you wish to print."));
    Label4->setWordWrap(true);
    daysin = entryBox(PrintPic, QStringLiteral("daysin"), {120, 1125, 735, 315});
    daysin->setBackColor(kBrightWhite);
    daysin->setText(QStringLiteral(" "));
    daysin->installEventFilter(this);
    ReportPrints = button(PrintPic, "ReportPrints", QStringLiteral("Pri&nt as Report"),
                          {945, 1110, 1290, 345}, &CalendarWindow::ReportPrints_Click);
    Exits = button(PrintPic, "Exits", QStringLiteral("E&xit"), {2325, 1110, 930, 345},
                   &CalendarWindow::Exits_Click);
    Frame1 = ControlFactory::make<QGroupBox>(PrintPic, QStringLiteral("Frame1"), {120, 1500, 3135, 540});
    Frame1->setTitle(QStringLiteral("Print as a Calendar"));
    PrtWeek = button(Frame1, "PrtWeek", QStringLiteral("&Week"), {240, 195, 1215, 300},
                     &CalendarWindow::PrtWeek_Click);
    prtMonh = button(Frame1, "prtMonh", QStringLiteral("&Month"), {1680, 195, 1215, 300},
                     &CalendarWindow::prtMonh_Click);
}

void CalendarWindow::buildSlots() {
    Fingerpic = ControlFactory::make<PictureBox>(this, QStringLiteral("Fingerpic"), {0, 0, 480, 480});
    Fingerpic->setPicture(QPixmap(QStringLiteral(":/dragtask.xpm")));
    Fingerpic->hide();
    static const std::array<const char*, 13> kHours = {"7:00",  "8:00", "9:00", "10:00", "11:00",
                                                       "12:00", "1:00", "2:00", "3:00",  "4:00",
                                                       "5:00",  "6:00", "7:00"};
    for (int i = 0; i < kSlotCount; ++i) {
        QWidget* parent = i >= kHiddenSlots ? static_cast<QWidget*>(Picture2) : this;
        TwipsRect place{0, 0, 0, 0}; // the evening slots are never shown
        if (i < 13)
            place = {720, 2940 + 300 * i, 3975, 285};
        else if (i < kHiddenSlots)
            place = {5460, 2940 + 300 * (i - 13), i >= 24 ? 3405 : 3885, 285};
        else if (i >= kFirstReminder)
            place = {120, 420 + 390 * (i - kFirstReminder), 3135, 285};
        skdat[i] = entryBox(parent, indexed("skdat", i), place);
        skdat[i]->setBackColor(kLightCyan);
        skdat[i]->setText(kErased);
        // The evening slots are loaded, kept and saved like the others, but never shown.
        connect(skdat[i], &QLineEdit::textChanged, this, [this, i] { skdat_Change(i); });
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
    }
    for (std::size_t k = 1; k < kArrowOrder.size(); ++k)
        setTabOrder(skdat[kArrowOrder[k - 1]], skdat[kArrowOrder[k]]);

    for (int k = 0; k < 13; ++k) {
        // Beside the whole hours: slots 0, 2 ... 12 on the left, 14 ... 24 on the right.
        const int slot = 2 * k;
        const TwipsRect place = k < 7 ? TwipsRect{60, 2940 + 300 * slot, 615, 285}
                                      : TwipsRect{4800, 2940 + 300 * (slot - 13), 615, 285};
        Label1[k] =
            ControlFactory::make<QLabel>(this, indexed("Label1", k), place, QString::fromLatin1(kHours[k]));
        Label1[k]->setAlignment(Qt::AlignCenter);
        ControlColors::setForeColor(*Label1[k], standardColor(kDarkBlue));
    }

    Picture6 = ControlFactory::make<PictureBox>(this, QStringLiteral("Picture6"), {8910, 6285, 480, 570});
    Picture6->setBackColor(standardColor(kLightGray));
    DragDrop::makeTarget(Picture6, [this](const DragSource& source) { Picture6_DragDrop(source); });
    Picture8 = ControlFactory::make<PictureBox>(Picture6, QStringLiteral("Picture8"), {30, 30, 420, 510});
    Picture8->setPicture(QPixmap(QStringLiteral(":/delarrow.xpm")));
    DragDrop::makeTarget(Picture8, [this](const DragSource& source) { Picture8_DragDrop(source); });
    // Only a drop acts on the arrow; the name tells a screen reader user what it is for.
    Picture8->actAsButton(QStringLiteral("Delete schedule items: drag them onto this arrow"));
}

void CalendarWindow::drawFrames() {
    for (PictureBox* box : {Picture8, PrintPic, Picture2, Picture3}) {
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

int CalendarWindow::planDayNumber() const {
    const QDate planDay = TodaySchedule::instance().planDay();
    return DayNumber::fromDate(planDay.isValid() ? planDay : clock().today());
}

CalendarWindow::Load CalendarWindow::Form_Load() {
    HourglassGuard hourglass;
    setWindowState(windowState() | Qt::WindowMaximized);
    const QDate today = DayNumber::toDate(planDayNumber());
    position_ = CalendarPosition::of(today);
    ShownDay = DayNumber::fromDate(today);
    // The store's texts for today, so that a save writes exactly what changed since.
    LoadDay();
    FillMonthGrid();
    drawFrames();
    skdat[0]->setFocus(Qt::OtherFocusReason);
    // A day that reads only in part still shows; the window goes on.
    return Load::GoOn;
}

void CalendarWindow::FillMonthGrid() {
    const MonthGrid grid(position_.year, position_.month);
    for (int i = 0; i < kDayBoxes; ++i) {
        const MonthGrid::DayBox& box = grid.box(i);
        const bool shown = box.part == MonthGrid::MonthPart::Shown;
        daybox[i]->setText(box.caption);
        const bool selected = shown && box.day == position_.selectedDay;
        daybox[i]->setColors(selected ? kDarkBlue : kDarkCyan, shown ? kLightCyan : kBlack);
    }
    ShowDay();
}

void CalendarWindow::ShowDay() {
    loading_ = true;
    for (int i = 0; i < kSlotCount; ++i) {
        if (skdat[i]->text() != state_.DaySlots[i])
            skdat[i]->setText(state_.DaySlots[i]);
    }
    loading_ = false;
    const QDate shown = DayNumber::toDate(ShownDay);
    setWindowTitle(QStringLiteral(" This is your Appointment Calendar for ... ") +
                   DateTexts::longDate(shown));
    MonthName->setText(DateTexts::monthYear(shown));
    state_.Dirty = 0;
}

void CalendarWindow::ClearSelection() {
    for (DayBoxLabel* box : daybox) {
        if (box->backColor() == kDarkBlue)
            box->setColors(kDarkCyan, box->foreColor());
    }
    loading_ = true;
    for (EntryBox* box : skdat)
        box->clear();
    loading_ = false;
}

void CalendarWindow::ShowWorking() {
    MonthName->setText(kWorking);
}

void CalendarWindow::LoadDay() {
    const AppointmentStore::DayRead read = AppointmentStore::LoadDay(ShownDay);
    // Bad lines are skipped and the rest of the day shows; the user hears of it once.
    if ((read.failed || read.malformedLines > 0) && !loadErrorShown_) {
        loadErrorShown_ = true;
        ShowLoadError();
    }
    if (!showsPlanDay()) {
        state_.load(read.texts);
        return;
    }
    planDayUnread_ = read.failed;
    if (read.failed) {
        // Today's copy stays as it is, and nothing is written for today until it reads again.
        state_.load(TodaySlots);
        return;
    }
    const TodaySchedule& today = TodaySchedule::instance();
    state_.loadPlanDay(read.texts, TodaySlots, today.planDay().isValid() ? today.stored() : read.texts);
    TodaySlots = state_.DaySlots;
    handBackToday();
}

bool CalendarWindow::SaveDay() {
    if (showsPlanDay() && planDayUnread_)
        return true;
    if (!state_.save(ShownDay)) {
        ShowSaveError();
        return false;
    }
    if (showsPlanDay())
        handBackToday();
    return true;
}

void CalendarWindow::handBackToday() {
    TodaySchedule& today = TodaySchedule::instance();
    if (today.planDay().isValid() && !planDayUnread_)
        today.setStored(state_.LoadedSlots);
    ShowScheduleRows();
}

bool CalendarWindow::moveTo(const CalendarPosition& to, bool save) {
    ShowWorking();
    if (save && !SaveDay()) {
        // The edits stay on screen with their day.
        MonthName->setText(DateTexts::monthYear(DayNumber::toDate(ShownDay)));
        return false;
    }
    position_ = to;
    ShownDay = position_.dayNumber();
    ClearSelection();
    LoadDay();
    FillMonthGrid();
    return true;
}

void CalendarWindow::daybox_Click(int i) {
    if (daybox[i]->foreColor() == kBlack)
        return; // a day of the previous or next month
    CalendarPosition to = position_;
    to.selectedDay = MonthGrid(position_.year, position_.month).box(i).day;
    moveTo(to, state_.Dirty == 1);
}

void CalendarWindow::preyear_Click() {
    moveTo(position_.previousYear(), true);
}

void CalendarWindow::premonth_Click() {
    moveTo(position_.previousMonth(), true);
}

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
    PrintPic->show();
    daysin->setFocus(Qt::OtherFocusReason);
}

void CalendarWindow::Exits_Click() {
    PrintPic->hide();
    Picture2->show();
}

bool CalendarWindow::eventFilter(QObject* watched, QEvent* event) {
    // daysin_KeyPress: only "/", the digits and ":" are typed; keys without a character still work.
    if (watched == daysin && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (!typed.isEmpty() && (typed.front().unicode() < 47 || typed.front().unicode() > 58))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CalendarWindow::printDays(int firstDay, int count) {
    // The report holds what the boxes show.
    if (!SaveDay())
        return;
    {
        HourglassGuard hourglass;
        AppointmentReport::print(printer(), {firstDay, count});
    }
    Exits_Click();
}

void CalendarWindow::ReportPrints_Click() {
    printDays(ShownDay, AppointmentReport::daysAsked(daysin->text()));
}

void CalendarWindow::PrtWeek_Click() {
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
    AppointmentStore::PurgeResult purge;
    {
        HourglassGuard hourglass;
        ShowWorking();
        purge = AppointmentStore::Purge(DayNumber::fromDate(clock().today()));
    }
    MonthName->setText(DateTexts::monthYear(DayNumber::toDate(ShownDay)));
    if (!purge.result)
        ShowSaveError();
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

void CalendarWindow::tocalls_Click() {
    ModuleLinks::open(ModuleLink::ShownDayCalls);
}

void CalendarWindow::torem_Click() {
    ModuleLinks::open(ModuleLink::QuickNotes);
}

bool CalendarWindow::Form_Unload() {
    if (unloaded_)
        return true;
    // A day other than today whose save failed would lose its edits with the window; today's
    // edits live on in the Day Planner.
    if (!SaveDay() && !endingWithProgram_ && !showsPlanDay())
        return false;
    unloaded_ = true;
    ShowScheduleRows();
    return true;
}

void CalendarWindow::planDaySlotChanged(int slot) {
    if (unloaded_ || !showsPlanDay() || planDayUnread_ || slot < 0 || slot >= kSlotCount)
        return;
    if (skdat[slot]->text() != TodaySlots[slot])
        skdat[slot]->setText(TodaySlots[slot]);
}

void CalendarWindow::planDayStored() {
    if (!unloaded_ && showsPlanDay() && !planDayUnread_)
        state_.LoadedSlots = TodaySchedule::instance().stored();
}

bool CalendarWindow::isOwnSlot(const DragSource& source) const {
    return source.is(DragOrigins::kCalendarSlot) && source.index >= 0 && source.index < kSlotCount;
}

void CalendarWindow::skdat_Change(int i) {
    if (loading_)
        return; // the program filling the boxes is no edit
    state_.change(i, skdat[i]->text());
    if (showsPlanDay() && TodaySlots[i] != skdat[i]->text()) {
        TodaySlots[i] = skdat[i]->text();
        ShowScheduleRows();
    }
}

void CalendarWindow::skdat_GotFocus(int i) {
    skdat[i]->setBackColor(kBrightWhite);
}

void CalendarWindow::skdat_LostFocus(int i) {
    skdat[i]->setBackColor(kLightCyan);
}

void CalendarWindow::skdat_KeyDown(int i, int key) {
    const auto at = std::find(kArrowOrder.begin(), kArrowOrder.end(), i);
    if (at == kArrowOrder.end())
        return;
    if (key == Qt::Key_Down && at + 1 != kArrowOrder.end())
        skdat[*(at + 1)]->setFocus(Qt::OtherFocusReason);
    else if (key == Qt::Key_Up && at != kArrowOrder.begin())
        skdat[*(at - 1)]->setFocus(Qt::OtherFocusReason);
}

void CalendarWindow::skdat_DragDrop(int t, const DragSource& source) {
    if (!isOwnSlot(source))
        return;
    skdat[t]->setFocus(Qt::MouseFocusReason);
    const int s = source.index;
    if (skdat[t]->text() == skdat[s]->text())
        return; // a click drops a box on itself
    skdat[t]->setText(skdat[s]->text());
    skdat[s]->setText(kErased);
    state_.Dirty = 1;
}

void CalendarWindow::Picture6_DragDrop(const DragSource& source) {
    if (!isOwnSlot(source))
        return;
    const int s = source.index;
    skdat[s]->setText(kErased);
    if (showsPlanDay()) {
        TodaySlots[s].clear();
        ShowScheduleRows();
    }
    state_.Dirty = 1;
}

void CalendarWindow::Picture8_DragDrop(const DragSource& source) {
    Picture6_DragDrop(source);
}

void CalendarWindow::recurpic_DragDrop(const DragSource& source) {
    if (!isOwnSlot(source))
        return;
    RecurText = skdat[source.index]->text();
    RecurSlot = qint16(source.index);
    RecurDialog* dialog = WindowRegistry::load<RecurDialog>();
    if (!dialog)
        return;
    dialog->setSeries(ShownDay, RecurSlot, RecurText);
    dialog->move(geometry().center() - dialog->rect().center());
    WindowRegistry::show<RecurDialog>(Showing::Modeless);
}

void CalendarWindow::Command2_Click() {
    SaveDay();
}

void CalendarWindow::Command3_Click() {
    if (dialogs().messageBox(kClearQuestion, QStringLiteral("Clear?"), MsgButtons::YesNo,
                             MsgIcon::Exclamation) != MsgResult::Yes)
        return;
    loading_ = true;
    for (EntryBox* box : skdat)
        box->clear();
    loading_ = false;
    const bool cleared = bool(state_.clear(ShownDay));
    if (showsPlanDay()) {
        TodaySlots.fill(QString());
        handBackToday();
    }
    if (!cleared)
        ShowSaveError();
}

} // namespace quillo
