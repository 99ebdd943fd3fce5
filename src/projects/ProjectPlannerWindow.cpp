#include "projects/ProjectPlannerWindow.h"

#include "app/Globals.h"
#include "app/WindowRegistry.h"
#include "calendar/CalendarWindow.h"
#include "calendar/QuickCalendarWindow.h"
#include "common/CaptionFit.h"
#include "common/ColorTable.h"
#include "common/ControlColors.h"
#include "common/ControlFactory.h"
#include "common/ErrorMessages.h"
#include "common/PictureBox.h"
#include "common/Twips.h"
#include "contacts/ContactTrackerWindow.h"
#include "contacts/TodayCallsWindow.h"
#include "crystalball/CrystalBallWindow.h"
#include "dayplanner/DayPlannerWindow.h"
#include "help/HelpViewer.h"
#include "notes/QuickNotesWindow.h"
#include "platform/HourglassGuard.h"
#include "platform/Platform.h"
#include "projects/ProjectDetailPage.h"
#include "projects/ProjectFile.h"
#include "projects/ProjectListPage.h"
#include "projects/ProjectPlannerHelp.h"
#include "projects/ProjectReport.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace quillo {

namespace {

const QString kListCaption = QStringLiteral("Project Planner - Project Listing");
const QString kDetailCaption = QStringLiteral("Project Planner - Project Detail");
const QString kDragDrop = QStringLiteral("D&rag-Drop");
const QString kShowNotes = QStringLiteral("Sho&wNotes");
constexpr int kPageWidth = 9600;
constexpr int kPageHeight = 7200;
constexpr int kSmallestCaptionPoints = 6;

QPixmap icon(const QString& name) {
    return QPixmap(QStringLiteral(":/icons/%1.png").arg(name));
}

} // namespace

ProjectPlannerWindow::ProjectPlannerWindow(QWidget* parent)
    : ModuleWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                               Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("MAST"));
    setWindowTitle(QStringLiteral("MASTER  PLAN"));
    setWindowIcon(icon(QStringLiteral("proj-raised")));
    ControlColors::setBackColor(*this, kLightGray);
    setMinimumSize(twipsToPixels(kPageWidth), twipsToPixels(kPageHeight));

    projpic = new ProjectListPage(this, book_);
    placeByTwips(*projpic, 0, 0, kPageWidth, kPageHeight);
    Projdetpic = new ProjectDetailPage(this, book_);
    placeByTwips(*Projdetpic, 0, 0, kPageWidth, kPageHeight);
    Projdetpic->hide();
    buildControls();
    buildPrintOptions();
    buildIcons();

    connect(projpic, &ProjectListPage::openRequested, this, &ProjectPlannerWindow::openProject);
    connect(projpic, &ProjectListPage::returnRequested, this, [this] { WindowRegistry::unload(this); });
    connect(Projdetpic, &ProjectDetailPage::projectShown, this, &ProjectPlannerWindow::showDetailPage);
    connect(Projdetpic, &ProjectDetailPage::dropDoneClicked, this, [this] {
        Projdetpic->showDropPanel(false);
        Dragdrop->setText(kDragDrop);
    });
}

QPushButton* ProjectPlannerWindow::clusterButton(const QString& name, int column, int row,
                                                 const QString& caption,
                                                 void (ProjectPlannerWindow::*onClick)()) {
    constexpr int kWidth = 1035;
    constexpr int kHeight = 285;
    QPushButton* made = ControlFactory::button(
        ClusterPic, name, {45 + column * (kWidth + 15), 45 + row * (kHeight + 15), kWidth, kHeight}, caption);
    connect(made, &QPushButton::clicked, this, onClick);
    // The longer captions ("&Ideas-Solutions") are wider than a button in some desktop fonts.
    CaptionFit::fitToWidth(*made, made->font().pointSize(), kSmallestCaptionPoints);
    return made;
}

void ProjectPlannerWindow::buildControls() {
    ClusterPic =
        ControlFactory::make<PictureBox>(Projdetpic, QStringLiteral("ClusterPic"), {5100, 165, 3225, 1275});
    clusterButton(QStringLiteral("sortbut"), 0, 0, QStringLiteral("&Sort"),
                  &ProjectPlannerWindow::sortbut_Click);
    clusterButton(QStringLiteral("ideas"), 1, 0, QStringLiteral("&Ideas-Solutions"),
                  &ProjectPlannerWindow::ideas_Click);
    clusterButton(QStringLiteral("savebut"), 2, 0, QStringLiteral("S&ave"),
                  &ProjectPlannerWindow::savebut_Click);
    clusterButton(QStringLiteral("printbut"), 0, 1, QStringLiteral("&Print"),
                  &ProjectPlannerWindow::printbut_Click);
    clusterButton(QStringLiteral("calbut"), 1, 1, QStringLiteral("&Cal"),
                  &ProjectPlannerWindow::calbut_Click);
    Dragdrop =
        clusterButton(QStringLiteral("Dragdrop"), 2, 1, kDragDrop, &ProjectPlannerWindow::Dragdrop_Click);
    clusterButton(QStringLiteral("helpbut"), 0, 2, QStringLiteral("&Help"),
                  &ProjectPlannerWindow::helpbut_Click);
    clusterButton(QStringLiteral("daybut"), 1, 2, QStringLiteral("Da&y"),
                  &ProjectPlannerWindow::daybut_Click);
    clusterButton(QStringLiteral("delproj"), 2, 2, QStringLiteral("Dele&te"),
                  &ProjectPlannerWindow::delproj_Click);
    clusterButton(QStringLiteral("prevbut"), 0, 3, QStringLiteral("&<="),
                  &ProjectPlannerWindow::prevbut_Click);
    clusterButton(QStringLiteral("nextbut"), 1, 3, QStringLiteral("=&>"),
                  &ProjectPlannerWindow::nextbut_Click);
    clusterButton(QStringLiteral("listbut"), 2, 3, QStringLiteral("Project &List"),
                  &ProjectPlannerWindow::listbut_Click);
}

void ProjectPlannerWindow::buildPrintOptions() {
    printopt =
        ControlFactory::make<PictureBox>(Projdetpic, QStringLiteral("printopt"), {8310, 120, 1200, 1335});
    printopt->hide();
    auto* heading = ControlFactory::make<QLabel>(printopt, QStringLiteral("printoptLabel"),
                                                 {45, 30, 1110, 240}, QStringLiteral("Print Options"));
    heading->setAlignment(Qt::AlignCenter);
    const struct {
        const char* name;
        const char* caption;
        void (ProjectPlannerWindow::*onClick)();
    } buttons[] = {
        {"printthis", "P&rint THIS", &ProjectPlannerWindow::printthis_Click},
        {"printall", "Print A&LL", &ProjectPlannerWindow::printall_Click},
        {"printexit", "E&xit", &ProjectPlannerWindow::printexit_Click},
    };
    int top = 300;
    for (const auto& b : buttons) {
        QPushButton* made = ControlFactory::button(printopt, QLatin1String(b.name), {45, top, 1110, 315},
                                                   QLatin1String(b.caption));
        connect(made, &QPushButton::clicked, this, b.onClick);
        top += 345;
    }
}

PictureBox* ProjectPlannerWindow::hiddenImage(const QString& name, const QString& image) {
    auto* box = ControlFactory::make<PictureBox>(Projdetpic, name, {});
    box->setPicture(icon(image));
    box->hide();
    return box;
}

void ProjectPlannerWindow::buildIcons() {
    const PictureBox* apcalup = hiddenImage(QStringLiteral("apcalup"), QStringLiteral("apcal-raised"));
    const PictureBox* apcaldn = hiddenImage(QStringLiteral("apcaldn"), QStringLiteral("apcal-sunken"));
    const PictureBox* phoneup = hiddenImage(QStringLiteral("phoneup"), QStringLiteral("phone-raised"));
    const PictureBox* phonedn = hiddenImage(QStringLiteral("phonedn"), QStringLiteral("phone-sunken"));
    const PictureBox* tracup = hiddenImage(QStringLiteral("tracup"), QStringLiteral("trac-raised"));
    const PictureBox* tracdn = hiddenImage(QStringLiteral("tracdn"), QStringLiteral("trac-sunken"));
    const PictureBox* noteup = hiddenImage(QStringLiteral("noteup"), QStringLiteral("note-raised"));
    const PictureBox* notedn = hiddenImage(QStringLiteral("notedn"), QStringLiteral("note-sunken"));
    const auto make = [this](const QString& name, int left, int top, const PictureBox* pressed,
                             const PictureBox* released, const QString& tip,
                             void (ProjectPlannerWindow::*onClick)()) {
        auto* box = ControlFactory::make<PictureBox>(Projdetpic, name, {left, top, 540, 510});
        box->setPressedLooks(pressed, released);
        box->setToolTip(tip);
        connect(box, &PictureBox::clicked, this, onClick);
        return box;
    };
    ToApCal = make(QStringLiteral("ToApCal"), 8340, 330, apcaldn, apcalup,
                   QStringLiteral("Appointment Calendar"), &ProjectPlannerWindow::ToApCal_Click);
    ToCalls = make(QStringLiteral("ToCalls"), 8910, 330, phonedn, phoneup,
                   QStringLiteral("Calls planned for today"), &ProjectPlannerWindow::ToCalls_Click);
    ToTracker = make(QStringLiteral("ToTracker"), 8340, 930, tracdn, tracup,
                     QStringLiteral("Contact Tracker"), &ProjectPlannerWindow::ToTracker_Click);
    ToReminders = make(QStringLiteral("ToReminders"), 8910, 930, notedn, noteup,
                       QStringLiteral("Quick Notes"), &ProjectPlannerWindow::ToReminders_Click);
    ToApCal->actAsButton(QStringLiteral("Open the Appointment Calendar"));
    ToCalls->actAsButton(QStringLiteral("Show the calls planned for today"),
                         QKeySequence(Qt::CTRL | Qt::Key_L));
    ToTracker->actAsButton(QStringLiteral("Open the Contact Tracker"));
    ToReminders->actAsButton(QStringLiteral("Open Quick Notes"), QKeySequence(Qt::CTRL | Qt::Key_N));
}

ProjectPlannerWindow::Load ProjectPlannerWindow::Form_Load() {
    ProjectBook::LoadResult load;
    {
        // The hourglass covers the reading only, never a box waiting for the user.
        HourglassGuard hourglass;
        load = book_.LoadProjects();
    }
    if (load.outcome == ProjectBook::LoadOutcome::Damaged) {
        logFileError(QStringLiteral("Reading the projects from ") + ProjectFile::kFileName, load.error);
        ShowLoadError();
        // The damaged file is kept for the user, and the projects read before the damage are saved
        // anew, so that the next opening shows them.
        const ProjectBook::SaveResult saved = book_.SaveProjects();
        if (!saved.status) {
            logFileError(QStringLiteral("Keeping the damaged ") + ProjectFile::kFileName, saved.status.error);
            ShowSaveError();
        } else {
            dialogs().messageBox(
                QStringLiteral("%1 could not be read completely. It has been kept as %2, and the "
                               "projects that could be read are in a new %1.")
                    .arg(ProjectFile::kFileName, saved.movedAsideTo),
                QStringLiteral("Project Planner"));
        }
        return Load::GiveUp;
    }
    setWindowTitle(kListCaption);
    Projdetpic->hide();
    projpic->show();
    projpic->refresh(true);
    projpic->drawFrames();
    Projdetpic->drawFrames();
    setWindowState(windowState() | Qt::WindowMaximized);
    return Load::GoOn;
}

bool ProjectPlannerWindow::saveAll() {
    if (detailShown())
        Projdetpic->StoreProject();
    const ProjectBook::SaveResult saved = book_.SaveProjects();
    if (saved.status)
        return true;
    logFileError(QStringLiteral("Saving the projects to ") + ProjectFile::kFileName, saved.status.error);
    ShowSaveError();
    return false;
}

bool ProjectPlannerWindow::Form_Unload() {
    return saveAll();
}

bool ProjectPlannerWindow::detailShown() const {
    return !Projdetpic->isHidden();
}

void ProjectPlannerWindow::openProject(int slot) {
    if (slot < 0 || slot >= kProjectSlots)
        return;
    book_.CurrentProject = qint16(slot);
    Projdetpic->ShowProject();
}

void ProjectPlannerWindow::showDetailPage() {
    setWindowTitle(kDetailCaption);
    projpic->hide();
    Projdetpic->show();
}

void ProjectPlannerWindow::listbut_Click() {
    Projdetpic->StoreProject();
    Projdetpic->hide();
    projpic->show();
    projpic->refresh(false);
    setWindowTitle(kListCaption);
}

void ProjectPlannerWindow::prevbut_Click() {
    Projdetpic->StoreProject();
    book_.step(-1);
    Projdetpic->ShowProject();
}

void ProjectPlannerWindow::nextbut_Click() {
    Projdetpic->StoreProject();
    if (!book_.step(+1)) {
        dialogs().messageBox(ProjectBook::kLastProject);
        return;
    }
    Projdetpic->ShowProject();
}

void ProjectPlannerWindow::savebut_Click() {
    saveAll();
}

void ProjectPlannerWindow::calbut_Click() {
    HourglassGuard hourglass;
    WindowRegistry::show<QuickCalendarWindow>(Showing::Modeless);
}

void ProjectPlannerWindow::ideas_Click() {
    WindowRegistry::show<CrystalBallWindow>(Showing::Maximized);
}

void ProjectPlannerWindow::helpbut_Click() {
    const QList<ProjectPlannerHelp::Topic> topics = ProjectPlannerHelp::topics();
    for (qsizetype i = 0; i < topics.size() && i < kHelpEntries; ++i) {
        HelpTitles[std::size_t(i)] = topics[i].title;
        HelpTexts[std::size_t(i)] = topics[i].text;
    }
    HelpCount = ProjectPlannerHelp::kLastTopic;
    if (HelpViewer* viewer = WindowRegistry::load<HelpViewer>()) {
        viewer->setCaption(ProjectPlannerHelp::kCaption);
        viewer->howtoButton_Click(); // a viewer left open by the Day Planner shows these topics too
    }
    WindowRegistry::show<HelpViewer>(Showing::Modal);
}

void ProjectPlannerWindow::daybut_Click() {
    WindowRegistry::unload(this);
}

void ProjectPlannerWindow::showPrintOptions(bool shown) {
    printopt->setVisible(shown);
    for (PictureBox* box : {ToApCal, ToCalls, ToTracker, ToReminders})
        box->setVisible(!shown);
}

void ProjectPlannerWindow::printbut_Click() {
    showPrintOptions(true);
}

void ProjectPlannerWindow::printexit_Click() {
    showPrintOptions(false);
}

int ProjectPlannerWindow::titleWidth() const {
    return pixelsToTwips(QFontMetrics(font()).horizontalAdvance(ProjectReport::kTitle));
}

void ProjectPlannerWindow::printthis_Click() {
    {
        HourglassGuard hourglass;
        // The report shows what the page shows, not the project as it was last stored.
        Projdetpic->StoreProject();
        ProjectReport::printProject(printer(), book_.project(book_.CurrentProject), titleWidth());
    }
    showPrintOptions(false);
}

void ProjectPlannerWindow::printall_Click() {
    {
        HourglassGuard hourglass;
        ProjectReport::printAll(printer(), book_.projects(), titleWidth());
    }
    showPrintOptions(false);
}

void ProjectPlannerWindow::sortbut_Click() {
    Projdetpic->sort_Click();
}

void ProjectPlannerWindow::Dragdrop_Click() {
    const bool show = Dragdrop->text() == kDragDrop;
    Projdetpic->showDropPanel(show);
    Dragdrop->setText(show ? kShowNotes : kDragDrop);
}

void ProjectPlannerWindow::delproj_Click() {
    if (dialogs().messageBox(ProjectBook::kDeleteProjectQuestion, ProjectBook::kDeleteProjectTitle,
                             MsgButtons::YesNoCancel, MsgIcon::Question, MsgResult::Yes) != MsgResult::Yes)
        return;
    book_.deleteCurrentProject();
    Projdetpic->ShowProject();
}

void ProjectPlannerWindow::ToApCal_Click() {
    // This window saves and closes before the calendar opens; a failed save keeps it here.
    if (!WindowRegistry::unload(this))
        return;
    // Through the Day Planner where it is open, so that today's schedule reaches the calendar as it
    // does from there.
    if (DayPlannerWindow* planner = WindowRegistry::loaded<DayPlannerWindow>()) {
        planner->calen_Click();
        return;
    }
    HourglassGuard hourglass;
    WindowRegistry::show<CalendarWindow>(Showing::Maximized);
}

void ProjectPlannerWindow::ToCalls_Click() {
    HourglassGuard hourglass;
    WindowRegistry::show<TodayCallsWindow>(Showing::Modeless);
}

void ProjectPlannerWindow::ToTracker_Click() {
    // This window saves and closes before the tracker opens; a failed save keeps it here.
    if (!WindowRegistry::unload(this))
        return;
    HourglassGuard hourglass;
    WindowRegistry::show<ContactTrackerWindow>(Showing::Maximized);
}

void ProjectPlannerWindow::ToReminders_Click() {
    HourglassGuard hourglass;
    WindowRegistry::show<QuickNotesWindow>(Showing::Modeless);
}

} // namespace quillo
