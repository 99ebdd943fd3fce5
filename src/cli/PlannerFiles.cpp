#include "cli/PlannerFiles.h"

#include "calendar/AppointmentStore.h"
#include "cli/SyncState.h"
#include "contacts/ContactFile.h"
#include "contacts/HistoryFile.h"
#include "dayplanner/DayPlanFile.h"
#include "dayplanner/DiaryFile.h"
#include "notes/NotesFile.h"
#include "projects/ProjectFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace quillo {

namespace {

bool statOf(const QString& path, struct stat& info) {
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The entries of the working directory whose names match one of names without regard to case.
QStringList matchingEntries(const QStringList& names) {
    QStringList found;
    const QStringList entries =
        QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (names.contains(entry, Qt::CaseInsensitive))
            found << entry;
    }
    return found;
}

} // namespace

QStringList PlannerFiles::dataNames() {
    return {DayPlanFile::kFileName, QString::fromLatin1(AppointmentStore::kFileName),
            ProjectFile::kFileName, ContactFile::kFileName,
            HistoryFile::kFileName, NotesFile::kFileName};
}

QStringList PlannerFiles::allNames() {
    return dataNames() << DiaryFile::kFileName << QString::fromLatin1(AppointmentStore::kRejectedFileName)
                       << SyncState::kFileName;
}

bool PlannerFiles::anyInWorkingDirectory() {
    return !matchingEntries(dataNames()).isEmpty();
}

bool PlannerFiles::wouldOverwrite(const QString& path) {
    const QFileInfo target(path);
    struct stat here {
    }, folder{};
    // A name in the data folder that the planner takes for one of its files, existing or not.
    if (statOf(QStringLiteral("."), here) && statOf(target.absolutePath(), folder) &&
        sameFile(here, folder) && allNames().contains(target.fileName(), Qt::CaseInsensitive))
        return true;
    // The same file under any other name: a link, a hard link, another path to the folder.
    struct stat written {};
    if (!statOf(path, written))
        return false;
    for (const QString& name : matchingEntries(allNames())) {
        struct stat own {};
        if (statOf(name, own) && sameFile(own, written))
            return true;
    }
    return false;
}

} // namespace quillo
