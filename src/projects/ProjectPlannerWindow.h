#pragma once

#include "app/ModuleWindow.h"
#include "common/BackupAtSave.h"
#include "projects/ProjectBook.h"
#include "projects/ProjectFile.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace quillo {

class PictureBox;
class ProjectDetailPage;
class ProjectListPage;

// The Project Planner `MAST`: up to 30 projects in project.dat, a list page of the slots and a
// detail page of one project, with the project controls, the print options and the icons that
// lead to the other modules. Every way out saves the projects, what the detail page shows included.
class ProjectPlannerWindow : public ModuleWindow<QWidget> {
    Q_OBJECT

public:
    explicit ProjectPlannerWindow(QWidget* parent = nullptr);

    // Reads project.dat. A missing file is a first start; a damaged one is reported, kept aside with
    // the readable projects saved anew, and the window closes.
    Load Form_Load() override;
    // Stores the shown project and saves; a failed save is reported and keeps the window open.
    bool Form_Unload() override;

    void openProject(int slot);
    void listbut_Click();   // "Project &List"
    void prevbut_Click();   // "&<="
    void nextbut_Click();   // "=&>"
    void savebut_Click();   // "S&ave"
    void calbut_Click();    // "&Cal"
    void ideas_Click();     // "&Ideas-Solutions"
    void helpbut_Click();   // "&Help"
    void daybut_Click();    // "Da&y"
    void printbut_Click();  // "&Print"
    void sortbut_Click();   // "&Sort"
    void Dragdrop_Click();  // "D&rag-Drop" / "Sho&wNotes"
    void delproj_Click();   // "Dele&te"
    void printthis_Click(); // "P&rint THIS"
    void printall_Click();  // "Print A&LL"
    void printexit_Click(); // "E&xit"
    void ToApCal_Click();
    void ToCalls_Click();
    void ToTracker_Click();
    void ToReminders_Click();

    const ProjectBook& book() const { return book_; }
    ProjectDetailPage& detailPage() { return *Projdetpic; }
    ProjectListPage& listPage() { return *projpic; }

private:
    void buildControls();
    void buildPrintOptions();
    void buildIcons();
    QPushButton* clusterButton(const QString& name, int column, int row, const QString& caption,
                               void (ProjectPlannerWindow::*onClick)());
    // Every action of the detail page first lets the focused deadline box check its entry.
    template <class Control, class Signal>
    void connectAction(Control* control, Signal signal, void (ProjectPlannerWindow::*onClick)());
    bool detailShown() const;
    void showDetailPage();
    void showPrintOptions(bool shown);
    // Stores what the detail page shows and writes project.dat; false when writing failed (reported).
    bool saveAll();
    int titleWidth() const;

    ProjectBook book_;
    ProjectListPage* projpic = nullptr;      // the project list
    ProjectDetailPage* Projdetpic = nullptr; // one project's detail
    PictureBox* ClusterPic = nullptr;        // the project controls
    QPushButton* Dragdrop = nullptr;         // "D&rag-Drop": the drop panel in place of the notes
    PictureBox* printopt = nullptr;          // the print options, in place of the icons
    PictureBox* ToApCal = nullptr;           // icon: Appointment Calendar
    PictureBox* ToCalls = nullptr;           // icon: the calls planned
    PictureBox* ToTracker = nullptr;         // icon: Contact Tracker
    PictureBox* ToReminders = nullptr;       // icon: Quick Notes

    // Deleted projects and task rows: project.dat is kept as it stood before the save that drops them.
    BackupAtSave backup_{ProjectFile::kFileName};
};

} // namespace quillo
