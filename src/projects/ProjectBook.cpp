/*
 * Holds the project slots in memory between LoadProjects() and SaveProjects(), with CurrentProject
 * as the slot that the page operations read and write. Changes stay in memory until SaveProjects()
 * is called. promoteTask() and followLink() store the page first, so they search the slots with
 * its latest text in place.
 */
#include "projects/ProjectBook.h"

#include "projects/ProjectFile.h"

namespace quillo {

const QString ProjectBook::kLastProject = QStringLiteral("Last Project");
const QString ProjectBook::kOverwriteQuestion = QStringLiteral("Overwrite project in this slot?");
const QString ProjectBook::kDeleteProjectQuestion = QStringLiteral("DELETE this Project...are you sure?");
const QString ProjectBook::kDeleteProjectTitle = QStringLiteral("DELETE?");

ProjectBook::LoadResult ProjectBook::LoadProjects() {
    CurrentProject = 0;
    ProjectFile::ReadResult read = ProjectFile::read();
    projects_ = read.projects;
    damagedOnDisk_ = read.damaged();
    if (read.ok())
        return {};
    if (read.missing())
        return {LoadOutcome::FirstStart, {}};
    return {LoadOutcome::Damaged, read.error};
}

ProjectBook::SaveResult ProjectBook::SaveProjects() {
    SaveResult result;
    if (damagedOnDisk_) {
        const DataFile::Replaced replaced = ProjectFile::replaceDamaged(projects_);
        // The flag falls only after a successful replacement, so a failed save is followed by
        // another attempt to move the damaged file aside.
        if (replaced.status)
            damagedOnDisk_ = false;
        return {replaced.status, replaced.keptAs};
    }
    result.status = ProjectFile::write(projects_);
    return result;
}

void ProjectBook::StoreProject(const DetailRows& rows) {
    Project& project = projects_.at(CurrentProject);
    for (int r = 0; r < kProjectRows; ++r)
        project.rows[r] = {rows[r].text, rows[r].date, rows[r].note, qint16(rows[r].marked ? 1 : 0)};
}

DetailRows ProjectBook::ShowProject() const {
    DetailRows rows;
    const Project& project = projects_.at(CurrentProject);
    for (int r = 0; r < kProjectRows; ++r) {
        const ProjectRow& row = project.rows[r];
        // Only a flag of 1 counts as marked; any other value reads as unmarked and is written as 0
        // by the next StoreProject().
        rows[r] = {row.text, row.date, row.note, row.flag == 1};
    }
    return rows;
}

bool ProjectBook::step(int delta) {
    const int next = CurrentProject + delta;
    if (next > kProjectSlots - 1)
        return false;
    // Only the upper end is refused: a step of -1 on slot 0 gives -1, is raised to 0 and still
    // returns true.
    CurrentProject = qint16(qMax(0, next));
    return true;
}

void ProjectBook::deleteCurrentProject() {
    // Runs upward so that each slot is read before it is overwritten: from slot 27, 28 goes to 27
    // and 29 to 28.
    for (int p = CurrentProject; p < kProjectSlots - 1; ++p)
        projects_[p] = projects_[p + 1];
    projects_[kProjectSlots - 1] = Project{};
}

ProjectBook::MoveCheck ProjectBook::checkMove(int from, int to) const {
    if (from == to)
        return MoveCheck::Nothing;
    return projects_.at(to).isUsed() ? MoveCheck::AskOverwrite : MoveCheck::Move;
}

void ProjectBook::moveProject(int from, int to) {
    // Without this return the project would be copied onto itself and then emptied by the last
    // line.
    if (from == to)
        return;
    projects_.at(to) = projects_.at(from);
    projects_.at(from) = Project{};
}

std::optional<int> ProjectBook::promoteTask(DetailRows& rows, int row) {
    if (row < kFirstTaskRow || row > kLastTaskRow)
        return std::nullopt;
    rows[row].marked = true;
    StoreProject(rows);
    for (int p = 0; p < kProjectSlots; ++p) {
        // The shown project may be new and still nameless: it is not a free slot.
        if (p == CurrentProject || projects_[p].isUsed())
            continue;
        ProjectRow& head = projects_[p].rows[0];
        head.text = rows[row].text;
        head.date = rows[row].date;
        head.note = rows[row].note;
        return p;
    }
    return std::nullopt;
}

bool ProjectBook::followLink(const DetailRows& rows, int row) {
    StoreProject(rows);
    const QString& name = rows.at(row).text;
    for (int p = 0; p < kProjectSlots; ++p) {
        if (projects_[p].name() == name) {
            CurrentProject = qint16(p);
            return true;
        }
    }
    return false;
}

} // namespace quillo
