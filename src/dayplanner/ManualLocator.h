#pragma once

#include <QStringList>

namespace quillo {

// Finds the user manual, manual.html: beside the program in a build folder, or where an
// installation puts it (share/quillo-planner, found from the program's own folder so that an
// installed program knows no build folder and any prefix works).
class ManualLocator {
public:
    static const QString kFileName;

    // Full path of the manual for the running program, or the empty text when there is none.
    static QString path();
    // The folders searched for a program in `programDir`, in order.
    static QStringList folders(const QString& programDir);
    // The first of the given folders that holds the manual.
    static QString path(const QStringList& folders);
};

} // namespace quillo
