#pragma once

#include <QStringList>

namespace quillo {

// Finds the user manual, manual.html: beside the program first, then where an installation puts it
// (share/doc/quillo-planner beside bin/ and libexec/), then in the source tree's docs/ (a program run from
// its build folder during development).
class ManualLocator {
public:
    static const QString kFileName;

    // Full path of the manual, or the empty text when there is none.
    static QString path();
    // The first of the given folders that holds the manual.
    static QString path(const QStringList& folders);
};

} // namespace quillo
