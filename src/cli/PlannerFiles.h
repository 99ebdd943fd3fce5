#pragma once

#include <QString>
#include <QStringList>

namespace quillo {

// The files the planner keeps in its data folder (the working directory), as the commands need to
// know them: to tell a user who reads an empty folder where the planner's data is, and to keep an
// export from being written over the data it was made from.
class PlannerFiles {
public:
    // The files the planner reads its data from.
    static QStringList dataNames();
    // Those and the files the planner writes beside them.
    static QStringList allNames();

    // Whether the working directory holds any of the data files, whatever the letter case.
    static bool anyInWorkingDirectory();
    // Whether writing to path would write one of the planner's files in the working directory:
    // the same file reached through a link, another name or another letter case, or a name the
    // planner would take for one of its files.
    static bool wouldOverwrite(const QString& path);
};

} // namespace quillo
