#pragma once

#include "common/DataFile.h"
#include "dayplanner/DayPlan.h"

namespace quillo {

// TODO.dat: one value a line, CR LF, in this order: the diary mode, the number N of Tools entries,
// the N command lines (quoted), then for each of the 14 task rows its text (quoted), its done flag
// (1 or 0) and its priority (quoted) - 2 + N + 42 lines.
class DayPlanFile {
public:
    static const QString kFileName;

    struct ReadResult : ReadOutcome {
        DayPlan plan; // an empty plan unless the file was read whole
    };

    // A missing file is an empty plan (a first start); a file that does not hold the values above
    // is damaged, and its plan empty.
    static ReadResult read();
    // Replaces the file atomically: when writing fails the previous file stays as it was.
    static FileResult write(const DayPlan& plan);
    // The same for a file that could not be read: it is kept aside, under the name returned.
    static DataFile::Replaced replaceDamaged(const DayPlan& plan);
};

} // namespace quillo
