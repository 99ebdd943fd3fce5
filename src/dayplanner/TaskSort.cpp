/*
 * Picks rows by priority in three passes over the list, and supplies the check and message for the
 * priority boxes.
 */
#include "dayplanner/TaskSort.h"

namespace quillo {

const QString TaskSort::kPriorityMessage = QStringLiteral(
    "Sort function requires a '1', '2', or '3' here. If you leave this box blank the task item "
    "will be lost if you attempt to sort your list.");

TaskRows TaskSort::byPriority(const TaskRows& rows) {
    TaskRows sorted;
    // Can't run past the array: each row matches at most one of the three priorities, so at most
    // 14 are copied.
    std::size_t next = 0;
    for (const QString& priority : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})
        for (const TaskRow& row : rows)
            if (row.priority == priority)
                sorted[next++] = row;
    return sorted;
}

bool TaskSort::isValidPriority(const QString& text) {
    return text.isEmpty() || text == QLatin1String("1") || text == QLatin1String("2") ||
           text == QLatin1String("3");
}

} // namespace quillo
