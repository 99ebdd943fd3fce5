/*
 * Runs the project planner as one window with two stacked pages, a list and the detail of a single
 * project, one of them shown at a time. Both pages work on the same book_, whose CurrentProject
 * picks the project on the detail page. Opening a slot sets CurrentProject and calls ShowProject,
 * and the page's projectShown signal then swaps the pages. Typed text reaches book_ through
 * StoreProject, so that call has to come before the current project changes, before printing and
 * before saving. Ordinary saves go through saveAll, which puts the backup check ahead of the
 * write.
 */
#include "projects/ProjectPlannerWindow.h"

#include "app/Globals.h"
#include "app/ModuleLinks.h"
#include "common/AccessibleNames.h"
#include "common/CaptionFit.h"
#include "common/ColorTable.h"
#include "common/ControlColors.h"
#include "common/ControlFactory.h"
#include "common/ErrorMessages.h"
#include "common/PictureBox.h"
#include "common/Twips.h"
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
// The page size is in twips. At 15 twips to a pixel it comes to 640 by 480, and the same numbers
// set the window's minimum size, so a page fits at its design size.
constexpr int kPageWidth = 9600;
constexpr int kPageHeight = 7200;
constexpr int kSmallestCaptionPoints = 6;

// Takes the bare name: "proj-raised" becomes ":/icons/proj-raised.png" in the Qt resources. A name
// without a resource gives a null pixmap, not an error.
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

    // Both pages get the same rectangle and the same book_. The detail page has to exist before
    // the three build calls below, because they create their controls inside it.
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
    // Tasks are deleted inside the detail page, so this signal is how backup_ learns that the next
    // save drops something.
    connect(Projdetpic, &ProjectDetailPage::taskDeleted, this, [this] { backup_.deleted(); });
    // Closing the panel from inside must also reset the caption, because Dragdrop_Click reads the
    // caption to tell whether the panel is open. With the old caption left in place, the next
    // click would hide a panel that is already hidden.
    connect(Projdetpic, &ProjectDetailPage::dropDoneClicked, this, [this] {
        Projdetpic->showDropPanel(false);
        Dragdrop->setText(kDragDrop);
    });
}

// Places a button on a grid inside ClusterPic, with gaps of 15 twips and a margin of 45. Column 2,
// row 3 starts at 45 + 2 * 1050 = 2145 across and 45 + 3 * 300 = 945 down and ends at 3180 and
// 1230, which leaves 45 free in the 3225 by 1275 box. A further row or column needs a larger
// ClusterPic.
QPushButton* ProjectPlannerWindow::clusterButton(const QString& name, int column, int row,
                                                 const QString& caption,
                                                 void (ProjectPlannerWindow::*onClick)()) {
    constexpr int kWidth = 1035;
    constexpr int kHeight = 285;
    QPushButton* made = ControlFactory::button(
        ClusterPic, name, {45 + column * (kWidth + 15), 45 + row * (kHeight + 15), kWidth, kHeight}, caption);
    connectAction(made, &QPushButton::clicked, onClick);
    // The longer captions ("&Ideas-Solutions") are wider than a button in some desktop fonts.
    CaptionFit::fitToWidth(*made, made->font().pointSize(), kSmallestCaptionPoints);
    return made;
}

template <class Control, class Signal>
void ProjectPlannerWindow::connectAction(Control* control, Signal signal,
                                         void (ProjectPlannerWindow::*onClick)()) {
    // Control is deduced from the pointer passed in, so this is settled at compile time: push
    // buttons get the policy, the PictureBox icons keep their own.
    if constexpr (std::is_base_of_v<QPushButton, Control>) {
        // A click leaves the focus where it was, so that the action finds the box the user left.
        control->setFocusPolicy(Qt::TabFocus);
    }
    // When deadlineLetsGo returns false the click does nothing. A control connected straight to
    // its handler would skip that check.
    connect(control, signal, this, [this, onClick] {
        if (Projdetpic->deadlineLetsGo())
            (this->*onClick)();
    });
}

void ProjectPlannerWindow::buildControls() {
    // clusterButton uses ClusterPic as the parent, so the box must exist before the first button.
    // Qt's default Tab order follows creation, so reordering these calls also changes how Tab
    // walks the buttons.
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
    AccessibleNames::name(clusterButton(QStringLiteral("prevbut"), 0, 3, QStringLiteral("&<="),
                                        &ProjectPlannerWindow::prevbut_Click),
                          QStringLiteral("Previous project"));
    AccessibleNames::name(clusterButton(QStringLiteral("nextbut"), 1, 3, QStringLiteral("=&>"),
                                        &ProjectPlannerWindow::nextbut_Click),
                          QStringLiteral("Next project"));
    clusterButton(QStringLiteral("listbut"), 2, 3, QStringLiteral("Project &List"),
                  &ProjectPlannerWindow::listbut_Click);
}

// The panel spans 8310 to 9510 across and 120 to 1455 down, which covers the icons at 8340 to 9450
// and 330 to 1440. It therefore starts hidden, and showPrintOptions swaps the two.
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
    // The buttons start at 300, 645 and 990, and the last ends at 1305, inside the panel's 1335. A
    // fourth would start at 1335 and fall outside it.
    int top = 300;
    for (const auto& b : buttons) {
        QPushButton* made = ControlFactory::button(printopt, QLatin1String(b.name), {45, top, 1110, 315},
                                                   QLatin1String(b.caption));
        connectAction(made, &QPushButton::clicked, b.onClick);
        top += 345;
    }
}

void ProjectPlannerWindow::buildIcons() {
    // Returns the icon so that it is kept in a member, which showPrintOptions needs to hide and
    // show it.
    const auto makeIcon = [this](const char* name, ModuleLink link, int left, int top,
                                 void (ProjectPlannerWindow::*onClick)()) {
        PictureBox* made =
            ModuleLinks::makeIcon(Projdetpic, Projdetpic, QLatin1String(name), link, {left, top, 540, 510});
        connectAction(made, &PictureBox::clicked, onClick);
        return made;
    };
    ToApCal = makeIcon("ToApCal", ModuleLink::Calendar, 8340, 330, &ProjectPlannerWindow::ToApCal_Click);
    ToCalls = makeIcon("ToCalls", ModuleLink::TodayCalls, 8910, 330, &ProjectPlannerWindow::ToCalls_Click);
    ToTracker =
        makeIcon("ToTracker", ModuleLink::ContactTracker, 8340, 930, &ProjectPlannerWindow::ToTracker_Click);
    ToReminders =
        makeIcon("ToReminders", ModuleLink::QuickNotes, 8910, 930, &ProjectPlannerWindow::ToReminders_Click);
}

ProjectPlannerWindow::Load ProjectPlannerWindow::Form_Load() {
    ProjectBook::LoadResult load;
    {
        // The hourglass covers the reading only, never a box waiting for the user.
        HourglassGuard hourglass;
        load = book_.LoadProjects();
    }
    // This rescue save calls the book directly instead of saveAll: no project has been shown or
    // deleted yet, so there is no page to store and no deletion to back up.
    if (load.outcome == ProjectBook::LoadOutcome::Damaged) {
        logFileError(QStringLiteral("Reading the projects from ") + ProjectFile::kFileName, load.error);
        ShowLoadError();
        // The damaged file is kept for the user, and the projects read before the damage are saved
        // anew, so that the next opening shows them.
        const ProjectBook::SaveResult saved = book_.SaveProjects();
        if (!saved.status) {
            logFileError(QStringLiteral("Keeping the damaged ") + ProjectFile::kFileName, saved.status.error);
            ShowSaveError(saved.status);
        } else {
            ShowKeptAside(ProjectFile::kFileName, saved.movedAsideTo,
                          QStringLiteral("the projects that could be read are"),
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
    // Adding the flag to the current state keeps the other window states as they are.
    setWindowState(windowState() | Qt::WindowMaximized);
    return Load::GoOn;
}

bool ProjectPlannerWindow::saveAll() {
    // On the list page nothing typed is waiting, since listbut_Click stored the project before it
    // hid the detail page.
    if (detailShown())
        Projdetpic->StoreProject();
    // A deleted project or task leaves the file now, so it is kept as it stood first; without a
    // copy and the user's leave, nothing is saved and the window stays.
    if (!backup_.readyToSave())
        return false;
    const ProjectBook::SaveResult saved = book_.SaveProjects();
    // backup_ is told of success and failure alike, so this call has to stand before the return on
    // success.
    backup_.saved(saved.status.ok);
    if (saved.status)
        return true;
    logFileError(QStringLiteral("Saving the projects to ") + ProjectFile::kFileName, saved.status.error);
    ShowSaveError(saved.status);
    return false;
}

bool ProjectPlannerWindow::Form_Unload() {
    return saveAll();
}

// Asks for the page's own hidden flag. isVisible would also be false while the window itself is
// not shown, and saveAll would then skip StoreProject and lose the typed text.
bool ProjectPlannerWindow::detailShown() const {
    return !Projdetpic->isHidden();
}

// Slots run from 0 to 29 and other values are ignored, so the cast to qint16 cannot overflow.
void ProjectPlannerWindow::openProject(int slot) {
    if (slot < 0 || slot >= kProjectSlots)
        return;
    book_.CurrentProject = qint16(slot);
    Projdetpic->ShowProject();
}

// Runs on the detail page's projectShown signal, so the handlers that call ShowProject need no
// page switch of their own.
void ProjectPlannerWindow::showDetailPage() {
    setWindowTitle(kDetailCaption);
    projpic->hide();
    Projdetpic->show();
}

void ProjectPlannerWindow::listbut_Click() {
    // Storing comes before the refresh, so that the list is drawn from the project with its latest
    // edits.
    Projdetpic->StoreProject();
    Projdetpic->hide();
    projpic->show();
    projpic->refresh(false);
    setWindowTitle(kListCaption);
}

// Stores first, because step moves CurrentProject and the typed text belongs to the project being
// left. Unlike nextbut_Click, it shows the page again whatever step returns.
void ProjectPlannerWindow::prevbut_Click() {
    Projdetpic->StoreProject();
    book_.step(-1);
    Projdetpic->ShowProject();
}

void ProjectPlannerWindow::nextbut_Click() {
    Projdetpic->StoreProject();
    // With no next project to go to, the page stays as it is; its edits are already in book_.
    if (!book_.step(+1)) {
        dialogs().messageBox(ProjectBook::kLastProject);
        return;
    }
    Projdetpic->ShowProject();
}

// The result is not needed here, since saveAll reports a failed write itself and the window stays
// open either way.
void ProjectPlannerWindow::savebut_Click() {
    saveAll();
}

void ProjectPlannerWindow::calbut_Click() {
    ModuleLinks::open(ModuleLink::QuickCalendar);
}

void ProjectPlannerWindow::ideas_Click() {
    ModuleLinks::open(ModuleLink::CrystalBall);
}

void ProjectPlannerWindow::helpbut_Click() {
    ModuleLinks::openHelp(ProjectPlannerHelp::kCaption, ProjectPlannerHelp::topics(), Showing::Modal);
}

// Takes the same way out as the list page's return: unloading leads to Form_Unload, which does the
// saving.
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

// Converted to twips because ProjectReport subtracts it from the printer's page width when it
// centres the title.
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
        // book_.projects() includes the project on the page, which would otherwise print without
        // its latest edits.
        Projdetpic->StoreProject();
        ProjectReport::printAll(printer(), book_.projects(), titleWidth());
    }
    showPrintOptions(false);
}

void ProjectPlannerWindow::sortbut_Click() {
    Projdetpic->sort_Click();
}

void ProjectPlannerWindow::Dragdrop_Click() {
    // The caption doubles as the state: "D&rag-Drop" means the panel is closed, so this click
    // opens it.
    const bool show = Dragdrop->text() == kDragDrop;
    Projdetpic->showDropPanel(show);
    Dragdrop->setText(show ? kShowNotes : kDragDrop);
}

void ProjectPlannerWindow::delproj_Click() {
    if (dialogs().messageBox(ProjectBook::kDeleteProjectQuestion, ProjectBook::kDeleteProjectTitle,
                             MsgButtons::YesNoCancel, MsgIcon::Question, MsgResult::Yes) != MsgResult::Yes)
        return;
    // The project leaves book_ now but the file only at the next save, which backup_.deleted()
    // prepares for. StoreProject is left out on purpose of order: the page still holds the deleted
    // project's text and would write it back.
    book_.deleteCurrentProject();
    backup_.deleted();
    Projdetpic->ShowProject();
}

// This window saves and closes before another module opens; a failed save keeps it here.
void ProjectPlannerWindow::ToApCal_Click() {
    ModuleLinks::leaveFor(this, ModuleLink::Calendar);
}

// Goes through open rather than leaveFor, so it does not ask for this window to be saved and
// closed first.
void ProjectPlannerWindow::ToCalls_Click() {
    ModuleLinks::open(ModuleLink::TodayCalls);
}

void ProjectPlannerWindow::ToTracker_Click() {
    ModuleLinks::leaveFor(this, ModuleLink::ContactTracker);
}

void ProjectPlannerWindow::ToReminders_Click() {
    ModuleLinks::open(ModuleLink::QuickNotes);
}

} // namespace quillo
