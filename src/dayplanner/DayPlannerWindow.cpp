#include "dayplanner/DayPlannerWindow.h"

#include "app/ModuleLinks.h"
#include "calendar/AppointmentStore.h"
#include "calendar/ScheduleTimes.h"
#include "calendar/ShowScheduleRows.h"
#include "calendar/TodaySchedule.h"
#include "common/CaptionFit.h"
#include "common/ColorTable.h"
#include "common/ControlColors.h"
#include "common/ControlFactory.h"
#include "common/DateTexts.h"
#include "common/DayNumber.h"
#include "common/ErrorMessages.h"
#include "common/Frames.h"
#include "common/PersistentDrawing.h"
#include "common/PictureBox.h"
#include "common/Twips.h"
#include "dayplanner/ClockPanel.h"
#include "dayplanner/ClockRules.h"
#include "dayplanner/DayPlanFile.h"
#include "dayplanner/DayPlannerHelp.h"
#include "dayplanner/DayPrintout.h"
#include "dayplanner/DiaryFile.h"
#include "dayplanner/DiaryMenu.h"
#include "dayplanner/LastStartFile.h"
#include "dayplanner/MissedReminders.h"
#include "dayplanner/SchedulePanel.h"
#include "dayplanner/TaskListPanel.h"
#include "dayplanner/ToolsMenu.h"
#include "platform/HourglassGuard.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace quillo {

namespace {
const QString kSaveFailedMessage = QStringLiteral(
    "Error in saving your data. Your disk may be full or your media may not be ready for some reason.");
const QString kQuitAnywayQuestion = QStringLiteral("Quit anyway? Changes since the last save will be lost.");
const QString kManualCommand = QStringLiteral("write.exe quman.wri");
const QString kManualMissing =
    QStringLiteral("To view/print the Manual you must have Microsoft WRITE in this "
                   "directory as well as the QUMAN.WRI file that came with this "
                   "program.");
constexpr int kDateBarPoints = 12;
constexpr int kSmallestDateBarPoints = 7;
const QString kClearAllQuestion =
    QStringLiteral("This will clear all of the contents of today's planner...are you sure?");

} // namespace

DayPlannerWindow::DayPlannerWindow(QWidget* parent) : ModuleWindow(parent) {
    setObjectName(QStringLiteral("form1"));
    setWindowTitle(QStringLiteral("DAY PLANNER"));
    setWindowIcon(QPixmap(QStringLiteral(":/icons/quillo.png")));

    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("form1Surface"));
    ControlColors::setBackColor(*form, kLightGray);
    form->setMinimumSize(twipsToPixels(9600), twipsToPixels(6700));
    setCentralWidget(form);

    buildMenus();
    buildStrip();
    Picture1 = new TaskListPanel(form, Picture2);
    Picture6 = new SchedulePanel(form, Picture2);

    // Keyboard order: the task rows, the schedule rows, then the strip's buttons from left to right.
    QList<QWidget*> chain = Picture1->tabChain() + Picture6->tabChain() + stripTabChain();
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    connect(Picture1, &TaskListPanel::leftDownward, this, [this] { Picture6->focusRow(0); });
    Picture1->setSchedulePlaces(
        [this](QMenu& places, const DragSource& task) { Picture6->fillDropPlaces(places, task); });
    connect(Picture1, &TaskListPanel::tasksDeleted, this, [this] { planBackup_.deleted(); });
    connect(tools_, &ToolsMenu::entryDeleted, this, [this] { planBackup_.deleted(); });
    TodaySchedule& today = TodaySchedule::instance();
    connect(Picture6, &SchedulePanel::todaySlotChanged, &today, &TodaySchedule::slotEdited);
    connect(Picture6, &SchedulePanel::todaySlotsErased, this, [&today](const QList<int>& erased) {
        SlotTexts stored = today.stored();
        for (int slot : erased)
            stored[std::size_t(slot)].clear();
        today.setStored(stored);
    });

    connect(clock_, &ClockPanel::afternoonJump, this, [] {
        TopSlot = kMaxTopSlot;
        ShowScheduleRows();
    });
    connect(clock_, &ClockPanel::rollOverDue, this, &DayPlannerWindow::rollOverToNewDay);
}

DayPlannerWindow::~DayPlannerWindow() {
    // Without a Day Planner no plan day is shared.
    TodaySchedule::instance().setPlanDay(QDate());
    TodaySchedule::instance().resetStored({});
}

QList<QWidget*> DayPlannerWindow::stripTabChain() const {
    QList<QWidget*> buttons;
    for (QPushButton* button : Picture2->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        buttons << button;
    std::sort(buttons.begin(), buttons.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
    });
    return buttons;
}

void DayPlannerWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("filemenu"));
    auto add = [this](QMenu* menu, const QString& name, const QString& caption,
                      void (DayPlannerWindow::*slot)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(file, QStringLiteral("trash"), QStringLiteral("&Clear All Entries"), &DayPlannerWindow::trash_Click);
    add(file, QStringLiteral("sav"), QStringLiteral("&Save"), &DayPlannerWindow::sav_Click);
    add(file, QStringLiteral("exits"), QStringLiteral("E&xit"), &DayPlannerWindow::exits_Click);
    file->addSeparator();
    add(file, QStringLiteral("manual"), QStringLiteral("&Manual"), &DayPlannerWindow::manual_Click);
    add(file, QStringLiteral("about"), QStringLiteral("&About"), &DayPlannerWindow::about_Click);

    auto command = [this, bar](const QString& name, const QString& caption,
                               void (DayPlannerWindow::*slot)()) {
        QAction* action = bar->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, slot);
    };
    command(QStringLiteral("calen"), QStringLiteral("&Appointments"), &DayPlannerWindow::calen_Click);
    command(QStringLiteral("tomast"), QStringLiteral("&Projects"), &DayPlannerWindow::tomast_Click);
    command(QStringLiteral("ideapic"), QStringLiteral("&Contacts"), &DayPlannerWindow::ideapic_Click);
    QMenu* aids = bar->addMenu(QStringLiteral("&Decision Aids"));
    aids->setObjectName(QStringLiteral("decisionaids"));
    add(aids, QStringLiteral("cookie"), QStringLiteral("&Crystal Ball"), &DayPlannerWindow::cookie_Click);
    diary_ = new DiaryMenu(bar, this);
    tools_ = new ToolsMenu(bar, this);
    command(QStringLiteral("totu"), QStringLiteral("&Help"), &DayPlannerWindow::totu_Click);
}

void DayPlannerWindow::buildStrip() {
    Picture2 =
        ControlFactory::make<PictureBox>(centralWidget(), QStringLiteral("Picture2"), {90, 90, 9405, 690});

    const auto makeIcon = [this](const char* name, ModuleLink link, const TwipsRect& place,
                                 void (DayPlannerWindow::*onClick)()) {
        PictureBox* made = ModuleLinks::makeIcon(Picture2, centralWidget(), QLatin1String(name), link, place);
        connect(made, &PictureBox::clicked, this, onClick);
        return made;
    };
    apcal = makeIcon("apcal", ModuleLink::Calendar, {60, 105, 495, 480}, &DayPlannerWindow::calen_Click);
    proj =
        makeIcon("proj", ModuleLink::ProjectPlanner, {600, 105, 495, 480}, &DayPlannerWindow::tomast_Click);
    trac =
        makeIcon("trac", ModuleLink::ContactTracker, {1140, 105, 495, 480}, &DayPlannerWindow::ideapic_Click);
    ToCalls =
        makeIcon("ToCalls", ModuleLink::TodayCalls, {8310, 90, 525, 510}, &DayPlannerWindow::ToCalls_Click);
    remrem =
        makeIcon("remrem", ModuleLink::QuickNotes, {8850, 90, 540, 510}, &DayPlannerWindow::remrem_Click);

    Command4 =
        ControlFactory::make<QPushButton>(Picture2, QStringLiteral("Command4"), {2370, 105, 2985, 495});
    QFont dateFont = Command4->font();
    dateFont.setPointSize(kDateBarPoints);
    dateFont.setBold(true);
    Command4->setFont(dateFont);
    connect(Command4, &QPushButton::clicked, this, &DayPlannerWindow::Command4_Click);

    printsday = ControlFactory::make<QPushButton>(Picture2, QStringLiteral("printsday"),
                                                  {7560, 345, 705, 255}, QStringLiteral("P&rint"));
    connect(printsday, &QPushButton::clicked, this, &DayPlannerWindow::printsday_Click);

    clock_ = new ClockPanel(Picture2, this);
}

DayPlannerWindow::Load DayPlannerWindow::Form_Load() {
    HourglassGuard hourglass;
    setWindowState(windowState() | Qt::WindowMaximized);
    ScheduleTimes::fill(TimeLabels);
    TopSlot = 0;
    Picture6->showRows();
    LoadDayPlan();
    Picture1->drawFrames();
    Picture6->drawFrames();
    {
        PersistentDrawing persistent(*Picture2);
        SinkBox(*Picture2, kSingleRing);
    }
    clock_->start();
    // What the user types first goes into the first task.
    Picture1->firstTaskBox()->setFocus(Qt::OtherFocusReason);
    return Load::GoOn;
}

void DayPlannerWindow::LoadDayPlan() {
    Picture6->clearRows();
    planDay_ = clock().today();
    Command4->setText(DateTexts::longDate(planDay_));
    // The longest dates ("Wednesday, Sep 30, 2026") are wider than the bar in some desktop fonts.
    CaptionFit::fitToWidth(*Command4, kDateBarPoints, kSmallestDateBarPoints);
    clock_->setPlanDay(planDay_);
    const int day = DayNumber::fromDate(planDay_);
    Picture6->setPlanDay(day);
    TodaySchedule& today = TodaySchedule::instance();
    today.setPlanDay(planDay_);

    const DayPlanFile::ReadResult plan = DayPlanFile::read();
    if (plan.damaged()) {
        // The plan starts empty, and the file is kept aside at the first save, so the planner
        // stays usable and nothing that could not be read is overwritten.
        logFileError(QStringLiteral("Reading the day plan from ") + DayPlanFile::kFileName, plan.error);
        planDamaged_ = true;
        const QString keptAs = DataFile::keepAsideName(DayPlanFile::kFileName);
        WindowRegistry::showAfterLoad(*this, [keptAs] {
            ShowLoadError();
            ShowKeptAside(DayPlanFile::kFileName, keptAs, QStringLiteral("your plan is saved"), {});
        });
    }
    diary_->setMode(plan.plan.diaryMode);
    tools_->setCommands(plan.plan.appCommands);
    Picture1->loadRows(plan.plan.rows);

    const AppointmentStore::DayRead read = AppointmentStore::LoadDay(day);
    // Bad lines are skipped and the rest of the day still loads; the user hears of it once.
    if (read.damaged()) {
        logFileError(QStringLiteral("Reading today's lines of ") + QLatin1String(AppointmentStore::kFileName),
                     read.error);
        WindowRegistry::showAfterLoad(*this, [] { ShowLoadError(); });
    }
    bool hasReminders = false;
    SlotTexts stored = today.stored();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!read.present[std::size_t(slot)])
            continue;
        TodaySlots[std::size_t(slot)] = read.texts[std::size_t(slot)];
        stored[std::size_t(slot)] = read.texts[std::size_t(slot)];
        if (slot >= kScheduleSlots)
            hasReminders = true;
    }
    today.resetStored(stored);
    Picture6->showRows();

    if (hasReminders) {
        QString reminderText;
        for (int k = 1; k <= 4; ++k)
            reminderText += QStringLiteral("\r\n") + TodaySlots[std::size_t(kScheduleSlots - 1 + k)] +
                            QStringLiteral("\r\n");
        dialogs().messageBox(reminderText, QStringLiteral("Reminders for ") + dateCaption());
    }
    showMissedReminders(day);

    if (ClockRules::isAfternoonStart(clock().now().time())) {
        TopSlot = kMaxTopSlot;
        ShowScheduleRows();
    }
}

// A start of the day, the roll-over's included: the reminders of the days since the last start
// that nobody saw, then today is the last start.
void DayPlannerWindow::showMissedReminders(int today) {
    const MissedReminders missed(today);
    if (!missed.text().isEmpty())
        dialogs().messageBox(missed.text(), MissedReminders::kTitle);
    // Taken after the box, so a planner ended while it waits shows those reminders again.
    if (const FileResult recorded = missed.recordStart(); !recorded)
        logFileError(QStringLiteral("Recording the day of this start in ") + LastStartFile::kFileName,
                     recorded.error);
}

FileResult DayPlannerWindow::appendTodaySlots() {
    TodaySchedule& today = TodaySchedule::instance();
    const std::vector<AppointmentLine> lines =
        AppointmentStore::ChangedLines(DayNumber::fromDate(planDay_), TodaySlots, today.stored(),
                                       AppointmentStore::DayWriting::dayPlanner());
    if (const FileResult appended = AppointmentStore::AppendLines(lines); !appended)
        return appended;
    // What was written is what the store holds now, so an open calendar does not write it again.
    if (!lines.empty()) {
        SlotTexts stored = today.stored();
        for (const AppointmentLine& line : lines)
            stored[std::size_t(line.slot)] = line.text;
        today.setStored(stored);
    }
    return FileResult::success();
}

FileResult DayPlannerWindow::SaveTodaySlots() {
    const FileResult result = appendTodaySlots();
    if (!result)
        logFileError(QStringLiteral("Appending today's schedule to ") +
                         QLatin1String(AppointmentStore::kFileName),
                     result.error);
    return result;
}

bool DayPlannerWindow::SaveDayPlan() {
    DayPlan plan;
    plan.diaryMode = diary_->mode();
    plan.appCommands = tools_->commands();
    plan.rows = Picture1->rows();
    // Deleted tasks or Tools entries leave the file now, so it is kept as it stood first; without
    // a copy and the user's leave, nothing is saved.
    if (!planBackup_.readyToSave())
        return false;
    // Each step runs only when the one before it succeeded; the log names the file that failed.
    QString file = DayPlanFile::kFileName;
    FileResult result;
    if (planDamaged_) {
        result = DayPlanFile::replaceDamaged(plan).status;
        planDamaged_ = !result;
    } else {
        result = DayPlanFile::write(plan);
    }
    planBackup_.saved(result.ok);
    if (result) {
        file = QLatin1String(AppointmentStore::kFileName);
        result = appendTodaySlots();
    }
    if (result) {
        file = DiaryFile::kFileName;
        result = diary_->runDiaryStep(planDay_, TodaySlots);
    }
    if (!result) {
        logFileError(QStringLiteral("Saving the day plan to ") + file, result.error);
        dialogs().messageBox(withReason(kSaveFailedMessage, result), {}, MsgButtons::Ok,
                             MsgIcon::Exclamation);
    }
    return bool(result);
}

void DayPlannerWindow::rollOverToNewDay() {
    // The clock keeps ticking while a box of the roll-over waits for the user.
    if (rollingOver_)
        return;
    rollingOver_ = true;
    // The calendar's day first, as at the end: so the new day is read with the calendar's edits
    // in it, and the old day's plan is written after the calendar's copy, never before it.
    TodaySchedule::instance().endPlanDay();
    // A plan that could not be saved stays on screen, still on its own day, and the next tick
    // tries again, so nothing is lost.
    if (!SaveDayPlan()) {
        clock_->setPlanDay(planDay_);
    } else {
        // A new day is a new visit: the next deletion keeps a copy of its own.
        planBackup_.newVisit();
        tools_->removeUserEntries();
        TopSlot = 0;
        TodaySlots.fill(QString());
        TodaySchedule::instance().resetStored({});
        Picture6->showRows();
        LoadDayPlan();
    }
    rollingOver_ = false;
}

QString DayPlannerWindow::dateCaption() const {
    return Command4->text();
}

bool DayPlannerWindow::putTaskInFirstEmptyRow(const QString& text) {
    return Picture1->putInFirstEmptyRow(text);
}

void DayPlannerWindow::setTitle(const QString& title) {
    setWindowTitle(title);
}

void DayPlannerWindow::sav_Click() {
    SaveDayPlan();
}

bool DayPlannerWindow::Form_Unload() {
    // When the desktop ends the session nobody is there to answer: what cannot be saved is lost.
    const auto quitAnyway = [this] {
        return endingSession_ || dialogs().messageBox(kQuitAnywayQuestion, {}, MsgButtons::YesNo,
                                                      MsgIcon::Exclamation, MsgResult::No) == MsgResult::Yes;
    };
    // Every other window saves and goes first, so the calendar's copy of today lands before the
    // plan's; one whose save fails keeps the program running unless the user quits anyway.
    if (!WindowRegistry::unloadAllBut(this, quitAnyway))
        return false;
    if (SaveDayPlan())
        return true;
    return quitAnyway();
}

void DayPlannerWindow::unloaded() {
    WindowRegistry::unloadAll();
    QCoreApplication::exit(loadGaveUp() ? 1 : 0);
}

void DayPlannerWindow::endSession() {
    endingSession_ = true;
    WindowRegistry::unload(this);
}

// Exit and closing the window are one path: save, then end the program.
void DayPlannerWindow::exits_Click() {
    WindowRegistry::unload(this);
}

void DayPlannerWindow::trash_Click() {
    if (dialogs().messageBox(kClearAllQuestion, QStringLiteral("Clear?"), MsgButtons::YesNo,
                             MsgIcon::Exclamation) != MsgResult::Yes)
        return;
    Picture1->Command3_Click();
    Picture6->Command6_Click();
}

void DayPlannerWindow::manual_Click() {
    if (!programs().start(kManualCommand))
        dialogs().messageBox(kManualMissing);
}

void DayPlannerWindow::about_Click() {
    dialogs().messageBox(QStringLiteral("This is the Quillo Planner, version 2.0.\r\n\r\n"
                                        "Your day's tasks and schedule, appointments, projects and contacts "
                                        "in one place. Every entry is kept in the planner's folder:\r\n") +
                         QDir::currentPath());
}

void DayPlannerWindow::handTodayToCalendar() {
    FileResult saved;
    {
        // The hourglass covers the work only, never a box waiting for the user.
        HourglassGuard hourglass;
        saved = SaveTodaySlots();
    }
    if (!saved)
        ShowSaveError(saved);
}

void DayPlannerWindow::calen_Click() {
    ModuleLinks::open(ModuleLink::Calendar);
}

void DayPlannerWindow::tomast_Click() {
    ModuleLinks::open(ModuleLink::ProjectPlanner);
}

void DayPlannerWindow::ideapic_Click() {
    ModuleLinks::open(ModuleLink::ContactTracker);
}

void DayPlannerWindow::cookie_Click() {
    ModuleLinks::open(ModuleLink::CrystalBall);
}

void DayPlannerWindow::ToCalls_Click() {
    ModuleLinks::open(ModuleLink::TodayCalls);
}

void DayPlannerWindow::remrem_Click() {
    ModuleLinks::open(ModuleLink::QuickNotes);
}

void DayPlannerWindow::Command4_Click() {
    ModuleLinks::open(ModuleLink::QuickCalendar);
}

void DayPlannerWindow::totu_Click() {
    ModuleLinks::openHelp(DayPlannerHelp::kCaption, DayPlannerHelp::topics(), Showing::Modeless);
}

void DayPlannerWindow::printsday_Click() {
    HourglassGuard hourglass;
    DayPrintout::print(printer(), dateCaption(), Picture1->rows(), TimeLabels, TodaySlots);
}

} // namespace quillo
