#pragma once

#include "common/FileResult.h"

#include <QString>

#include <optional>

namespace quillo {

// laststart.dat: the day number of the Day Planner's last start and a line break (CR LF), so
// that the next start knows which days' reminders were never shown.
class LastStartFile {
public:
    static const QString kFileName;

    // Damaged when the file does not hold a day number.
    struct ReadResult : ReadOutcome {
        std::optional<int> day; // none unless the status is Ok
    };
    static ReadResult read();
    // Replaces the file atomically.
    static FileResult write(int day);
};

} // namespace quillo
