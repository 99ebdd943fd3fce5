/*
 * Finds the focus row and removes a task on the DetailRows it is handed, without touching boxes or
 * stored projects.
 */
#include "projects/ProjectDetail.h"

namespace quillo {

const QString ProjectDetail::kDeleteTaskQuestion = QStringLiteral("DELETE this Task...are you sure?");
const QString ProjectDetail::kDeleteTaskTitle = QStringLiteral("Delete?");
const QString ProjectDetail::kTodayListFull = QStringLiteral("Today's list is full!");
const QString ProjectDetail::kTodayListFullTitle = QStringLiteral("SORRY");

std::optional<int> ProjectDetail::focusRow(const DetailRows& rows) {
    for (int r = 0; r < kProjectRows; ++r) {
        if (rows[r].text.isEmpty())
            return r;
    }
    return std::nullopt;
}

void ProjectDetail::deleteTask(DetailRows& rows, int row) {
    if (row < kFirstTaskRow || row > kLastTaskRow)
        return;
    // Goes up in row number so that no row is overwritten before it is copied; for row 10 the loop
    // does nothing.
    for (int i = row; i < kLastTaskRow; ++i)
        rows[i] = rows[i + 1];
    rows[kLastTaskRow] = DetailRow{};
}

} // namespace quillo
