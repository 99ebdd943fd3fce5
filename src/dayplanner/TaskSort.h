#pragma once

#include "dayplanner/TaskRow.h"

namespace quillo {

// Sorting the task list by priority and the rule the priority boxes enforce.
class TaskSort {
public:
    // Rows of priority "1", then "2", then "3", each group in its old order, done rows staying done;
    // rows with any other priority text (an empty one included) are dropped and the rows left over
    // at the bottom are empty.
    static TaskRows byPriority(const TaskRows& rows);

    // A priority box holds "1", "2", "3" or nothing.
    static bool isValidPriority(const QString& text);

    static const QString kPriorityMessage; // shown when a priority box is left with anything else
};

} // namespace quillo
