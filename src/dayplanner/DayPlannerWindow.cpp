#include "dayplanner/DayPlannerWindow.h"

#include "app/WindowRegistry.h"
#include "calendar/AppointmentStore.h"
#include "calendar/CalendarWindow.h"
#include "calendar/QuickCalendarWindow.h"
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
#include "contacts/ContactTrackerWindow.h"
#include "contacts/TodayCallsWindow.h"
#include "crystalball/CrystalBallWindow.h"
#include "dayplanner/ClockPanel.h"
#include "dayplanner/ClockRules.h"
#include "dayplanner/DayPlanFile.h"
#include "dayplanner/DayPlannerHelp.h"
#include "dayplanner/DayPrintout.h"
#include "dayplanner/DiaryFile.h"
#include "dayplanner/DiaryMenu.h"
#include "dayplanner/SchedulePanel.h"
#include "dayplanner/ScheduleTimes.h"
#include "dayplanner/ShowScheduleRows.h"
#include "dayplanner/TaskListPanel.h"
#include "dayplanner/ToolsMenu.h"
#include "help/HelpViewer.h"
#include "notes/QuickNotesWindow.h"
#include "platform/HourglassGuard.h"
#include "platform/Platform.h"
#include "projects/ProjectPlannerWindow.h"

#include <QApplication>
#include <QDir>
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

QPixmap icon(const QString& name) {
    return QPixmap(QStringLiteral(":/icons/%1.png").arg(name));
}
} // namespace

DayPlannerWindow::DayPlannerWindow(QWidget* parent) : ModuleWindow(parent) {
    setObjectName(QStringLiteral("form1"));
    setWindowTitle(QStringLiteral("DAY PLANNER"));
    setWindowIcon(icon(QStringLiteral("quillo")));

    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("form1Surface"));
    ControlColors::setBackColor(*form, kLightGray);
    form->setMinimumSize(twipsToPixels(9600), twipsToPixels(6700));
    setCentralWidget(form);

    buildMenus();
    buildStrip();
    Picture1 = new TaskListPanel(form, Picture2);
    Picture6 = new SchedulePanel(form, Picture2);
    setScheduleRowsTarget(Picture6);

    // Keyboard order: the task rows, the schedule rows, then the strip's buttons from left to right.
    QList<QWidget*> chain = Picture1->tabChain() + Picture6->tabChain() + stripTabChain();
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    connect(Picture1, &TaskListPanel::leftDownward, this, [this] { Picture6->focusRow(0); });
    connect(Picture6, &SchedulePanel::todaySlotChanged, this, &DayPlannerWindow::todaySlotChanged);
    connect(Picture6, &SchedulePanel::todaySlotsErased, this, [this](const QList<int>& erased) {
        for (int slot : erased)
            TodayLoaded[std::size_t(slot)].clear();
        todayStoredChanged();
    });

    connect(clock_, &ClockPanel::afternoonJump, this, [] {
        TopSlot = kMaxTopSlot;
        ShowScheduleRows();
    });
    connect(clock_, &ClockPanel::rollOverDue, this, &DayPlannerWindow::rollOverToNewDay);
}

DayPlannerWindow::~DayPlannerWindow() {
    setScheduleRowsTarget(nullptr);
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

PictureBox* DayPlannerWindow::hiddenImage(const QString& name, const QString& image) {
    auto* box = new PictureBox(centralWidget());
    box->setObjectName(name);
    box->setPicture(icon(image));
    box->hide();
    return box;
}

PictureBox* DayPlannerWindow::makeIcon(const QString& name, const TwipsRect& place,
                                       const PictureBox* pressedFrom, const PictureBox* releasedFrom,
                                       void (DayPlannerWindow::*onClick)()) {
    auto* box = ControlFactory::make<PictureBox>(Picture2, name, place);
    box->setPressedLooks(pressedFrom, releasedFrom);
    connect(box, &PictureBox::clicked, this, onClick);
    return box;
}

void DayPlannerWindow::buildStrip() {
    Picture2 =
        ControlFactory::make<PictureBox>(centralWidget(), QStringLiteral("Picture2"), {90, 90, 9405, 690});

    apcalup = hiddenImage(QStringLiteral("apcalup"), QStringLiteral("apcal-raised"));
    apcaldn = hiddenImage(QStringLiteral("apcaldn"), QStringLiteral("apcal-sunken"));
    // The Project Planner's pair is named the other way round: projup holds its pressed look.
    projup = hiddenImage(QStringLiteral("projup"), QStringLiteral("proj-sunken"));
    projdn = hiddenImage(QStringLiteral("projdn"), QStringLiteral("proj-raised"));
    tracup = hiddenImage(QStringLiteral("tracup"), QStringLiteral("trac-raised"));
    tracdn = hiddenImage(QStringLiteral("tracdn"), QStringLiteral("trac-sunken"));
    phoneup = hiddenImage(QStringLiteral("phoneup"), QStringLiteral("phone-raised"));
    phonedn = hiddenImage(QStringLiteral("phonedn"), QStringLiteral("phone-sunken"));
    noteup = hiddenImage(QStringLiteral("noteup"), QStringLiteral("note-raised"));
    notedn = hiddenImage(QStringLiteral("notedn"), QStringLiteral("note-sunken"));

    apcal = makeIcon(QStringLiteral("apcal"), {60, 105, 495, 480}, apcaldn, apcalup,
                     &DayPlannerWindow::calen_Click);
    proj = makeIcon(QStringLiteral("proj"), {600, 105, 495, 480}, projup, projdn,
                    &DayPlannerWindow::tomast_Click);
    trac = makeIcon(QStringLiteral("trac"), {1140, 105, 495, 480}, tracdn, tracup,
                    &DayPlannerWindow::ideapic_Click);
    ToCalls = makeIcon(QStringLiteral("ToCalls"), {8310, 90, 525, 510}, phonedn, phoneup,
                       &DayPlannerWindow::ToCalls_Click);
    remrem = makeIcon(QStringLiteral("remrem"), {8850, 90, 540, 510}, notedn, noteup,
                      &DayPlannerWindow::remrem_Click);
    apcal->setToolTip(QStringLiteral("Appointment Calendar"));
    proj->setToolTip(QStringLiteral("Project Planner"));
    trac->setToolTip(QStringLiteral("Contact Tracker"));
    ToCalls->setToolTip(QStringLiteral("Calls planned for today"));
    remrem->setToolTip(QStringLiteral("Quick Notes"));
    apcal->actAsButton(QStringLiteral("Open the Appointment Calendar"));
    proj->actAsButton(QStringLiteral("Open the Project Planner"));
    trac->actAsButton(QStringLiteral("Open the Contact Tracker"));
    ToCalls->actAsButton(QStringLiteral("Show the calls planned for today"),
                         QKeySequence(Qt::CTRL | Qt::Key_L));
    remrem->actAsButton(QStringLiteral("Open Quick Notes"), QKeySequence(Qt::CTRL | Qt::Key_N));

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
    if (!LoadDayPlan())
        return Load::GiveUp;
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

bool DayPlannerWindow::LoadDayPlan() {
    Picture6->clearRows();
    planDay_ = clock().today();
    Command4->setText(DateTexts::longDate(planDay_));
    // The longest dates ("Wednesday, Sep 30, 2026") are wider than the bar in some desktop fonts.
    CaptionFit::fitToWidth(*Command4, kDateBarPoints, kSmallestDateBarPoints);
    clock_->setPlanDay(planDay_);
    const int day = DayNumber::fromDate(planDay_);
    Picture6->setPlanDay(day);

    const DayPlanFile::ReadResult plan = DayPlanFile::read();
    if (!plan.status) {
        logFileError(QStringLiteral("Reading the day plan from ") + DayPlanFile::kFileName,
                     plan.status.error);
        ShowLoadError();
        return false;
    }
    diary_->setMode(plan.plan.diaryMode);
    tools_->setCommands(plan.plan.appCommands);
    Picture1->loadRows(plan.plan.rows);

    const AppointmentStore::DayRead read = AppointmentStore::LoadDay(day);
    // Bad lines are skipped and the rest of the day still loads; the user hears of it once.
    if (read.malformedLines > 0 || read.failed) {
        logFileError(QStringLiteral("Reading today's lines of ") + QLatin1String(AppointmentStore::kFileName),
                     read.failed ? read.error : QStringLiteral("%1 lines skipped").arg(read.malformedLines));
        ShowLoadError();
    }
    bool hasReminders = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!read.present[std::size_t(slot)])
            continue;
        TodaySlots[std::size_t(slot)] = read.texts[std::size_t(slot)];
        TodayLoaded[std::size_t(slot)] = read.texts[std::size_t(slot)];
        if (slot >= kScheduleSlots)
            hasReminders = true;
    }
    Picture6->showRows();

    if (hasReminders) {
        QString reminderText;
        for (int k = 1; k <= 4; ++k)
            reminderText += QStringLiteral("\r\n") + TodaySlots[std::size_t(kScheduleSlots - 1 + k)] +
                            QStringLiteral("\r\n");
        dialogs().messageBox(reminderText, QStringLiteral("Reminders for ") + dateCaption());
    }

    if (ClockRules::isAfternoonStart(clock().now().time())) {
        TopSlot = kMaxTopSlot;
        ShowScheduleRows();
    }
    return true;
}

FileResult DayPlannerWindow::appendTodaySlots() {
    const std::vector<AppointmentLine> lines = AppointmentStore::ChangedLines(
        DayNumber::fromDate(planDay_), TodaySlots, TodayLoaded, AppointmentStore::DayWriting::dayPlanner());
    if (const FileResult appended = AppointmentStore::AppendLines(lines); !appended)
        return appended;
    // What was written is what the store holds now, so an open calendar does not write it again.
    for (const AppointmentLine& line : lines)
        TodayLoaded[std::size_t(line.slot)] = line.text;
    if (!lines.empty())
        todayStoredChanged();
    return FileResult::success();
}

bool DayPlannerWindow::SaveTodaySlots() {
    const FileResult result = appendTodaySlots();
    if (!result)
        logFileError(QStringLiteral("Appending today's schedule to ") +
                         QLatin1String(AppointmentStore::kFileName),
                     result.error);
    return bool(result);
}

void DayPlannerWindow::todaySlotChanged(int slot) {
    if (auto* calendar = WindowRegistry::loaded<CalendarWindow>())
        calendar->planDaySlotChanged(slot);
}

void DayPlannerWindow::todayStoredChanged() {
    if (auto* calendar = WindowRegistry::loaded<CalendarWindow>())
        calendar->planDayStored(TodayLoaded);
}

bool DayPlannerWindow::SaveDayPlan() {
    DayPlan plan;
    plan.diaryMode = diary_->mode();
    plan.appCommands = tools_->commands();
    plan.rows = Picture1->rows();
    // Each step runs only when the one before it succeeded; the log names the file that failed.
    QString file = DayPlanFile::kFileName;
    FileResult result = DayPlanFile::write(plan);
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
        dialogs().messageBox(kSaveFailedMessage, {}, MsgButtons::Ok, MsgIcon::Exclamation);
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
    if (auto* calendar = WindowRegistry::loaded<CalendarWindow>())
        calendar->SaveDay();
    // A plan that could not be saved stays on screen, still on its own day, and the next tick
    // tries again, so nothing is lost.
    if (!SaveDayPlan()) {
        clock_->setPlanDay(planDay_);
    } else {
        tools_->removeUserEntries();
        TopSlot = 0;
        TodaySlots.fill(QString());
        TodayLoaded.fill(QString());
        Picture6->showRows();
        if (!LoadDayPlan()) {
            // As at start: the new day's plan cannot be read, so the program ends writing nothing.
            rollingOver_ = false;
            WindowRegistry::unloadWithoutSaving(this);
            return;
        }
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
    // The calendar's copy of today lands before the plan's, never after it.
    if (auto* calendar = WindowRegistry::loaded<CalendarWindow>()) {
        calendar->endWithProgram();
        WindowRegistry::unload(calendar);
    }
    if (SaveDayPlan())
        return true;
    return dialogs().messageBox(kQuitAnywayQuestion, {}, MsgButtons::YesNo, MsgIcon::Exclamation,
                                MsgResult::No) == MsgResult::Yes;
}

void DayPlannerWindow::unloaded() {
    WindowRegistry::unloadAll();
    QCoreApplication::exit(loadGaveUp() ? 1 : 0);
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

void DayPlannerWindow::calen_Click() {
    bool saved = false;
    {
        // The hourglass covers the work only, never a box waiting for the user.
        HourglassGuard hourglass;
        saved = SaveTodaySlots();
    }
    if (!saved)
        ShowSaveError();
    HourglassGuard hourglass;
    WindowRegistry::show<CalendarWindow>(Showing::Maximized);
}

void DayPlannerWindow::tomast_Click() {
    // The window shows its own hourglass while it reads, and none under a message of its load.
    WindowRegistry::show<ProjectPlannerWindow>(Showing::Maximized);
}

void DayPlannerWindow::ideapic_Click() {
    HourglassGuard hourglass;
    WindowRegistry::show<ContactTrackerWindow>(Showing::Maximized);
}

void DayPlannerWindow::cookie_Click() {
    WindowRegistry::show<CrystalBallWindow>(Showing::Maximized);
}

void DayPlannerWindow::ToCalls_Click() {
    HourglassGuard hourglass;
    WindowRegistry::show<TodayCallsWindow>(Showing::Modeless);
}

void DayPlannerWindow::remrem_Click() {
    HourglassGuard hourglass;
    WindowRegistry::show<QuickNotesWindow>(Showing::Modeless);
}

void DayPlannerWindow::Command4_Click() {
    HourglassGuard hourglass;
    WindowRegistry::show<QuickCalendarWindow>(Showing::Modeless);
}

void DayPlannerWindow::totu_Click() {
    HourglassGuard hourglass;
    DayPlannerHelp::fill(HelpTitles, HelpTexts, HelpCount);
    if (HelpViewer* viewer = WindowRegistry::load<HelpViewer>()) {
        viewer->setCaption(DayPlannerHelp::kCaption);
        viewer->howtoButton_Click(); // an open viewer shows the topics just put in as well
    }
    WindowRegistry::show<HelpViewer>(Showing::Modeless);
}

void DayPlannerWindow::printsday_Click() {
    HourglassGuard hourglass;
    DayPrintout::print(printer(), dateCaption(), Picture1->rows(), TimeLabels, TodaySlots);
}

} // namespace quillo
