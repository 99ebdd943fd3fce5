#pragma once

#include <QString>

#include <array>

namespace quillo {

constexpr int kTaskRows = 14;

// One row of the day's task list.
struct TaskRow {
    QString text;
    bool done = false; // struck through
    QString priority;  // "1", "2", "3" or empty

    bool operator==(const TaskRow&) const = default;
};

using TaskRows = std::array<TaskRow, kTaskRows>;

} // namespace quillo
