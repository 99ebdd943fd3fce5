#pragma once

#include "common/FileResult.h"
#include "projects/DetailRow.h"
#include "projects/Project.h"

#include <optional>

namespace quillo {

// The projects the Project Planner window edits: the 30 slots, the one on the detail page, and the
// operations of the window that change them. It moves them between project.dat and the detail page
// and never shows anything itself.
class ProjectBook {
public:
    static const QString kLastProject;
    static const QString kOverwriteQuestion;
    static const QString kDeleteProjectQuestion;
    static const QString kDeleteProjectTitle;

    enum class LoadOutcome {
        Loaded,
        FirstStart, // no project.dat: an empty list, written when the window closes
        Damaged,    // the load error is due; the records read are kept and the file is moved aside
                    // by the next save
    };
    struct LoadResult {
        LoadOutcome outcome = LoadOutcome::Loaded;
        QString error; // what was wrong, for the log
    };
    struct SaveResult {
        FileResult status;
        QString movedAsideTo; // the name a damaged file is kept under since this save, else empty
    };

    // CurrentProject is 0 afterwards.
    LoadResult LoadProjects();
    // Writes the 30 projects to project.dat. After a damaged load the damaged file is first moved
    // aside; when that fails nothing is written.
    SaveResult SaveProjects();
    // The detail page's 11 rows go into the slot of CurrentProject.
    void StoreProject(const DetailRows& rows);
    // The rows of CurrentProject for the detail page.
    DetailRows ShowProject() const;

    const ProjectList& projects() const { return projects_; }
    const Project& project(int slot) const { return projects_.at(slot); }
    void setProject(int slot, const Project& project) { projects_.at(slot) = project; }

    // "&<=" and "=&>" after StoreProject: moves CurrentProject by one within 0 to 29. False when
    // "=&>" is already on the last slot, which shows kLastProject and leaves the page as it is.
    bool step(int delta);

    // "Dele&te" answered Yes: the projects after CurrentProject move up one slot and slot 29 ends
    // empty; ShowProject then shows what is in the slot.
    void deleteCurrentProject();

    enum class MoveCheck { Nothing, AskOverwrite, Move };
    // A project label `from` dropped on the label `to`: nothing on itself, a question when `to`
    // holds a project.
    MoveCheck checkMove(int from, int to) const;
    // Slot `to` takes the project of slot `from`, which ends empty.
    void moveProject(int from, int to);

    // Task `row` of the detail page dropped on the promotion area: StoreProject, the row is marked
    // (in `rows` and the slot), and the first empty slot other than CurrentProject gets a project
    // named after the task, with the task's deadline and note. That slot, or none when all are used.
    std::optional<int> promoteTask(DetailRows& rows, int row);

    // The "#" or "<--" button of `row`: StoreProject, then CurrentProject becomes the first slot whose
    // project name is the row's text exactly. False when there is none (CurrentProject stays).
    bool followLink(const DetailRows& rows, int row);

    qint16 CurrentProject = 0; // the slot shown on the detail page, 0 to 29

private:
    ProjectList projects_;
    bool damagedOnDisk_ = false; // project.dat could not be read whole and is still in place
};

} // namespace quillo
