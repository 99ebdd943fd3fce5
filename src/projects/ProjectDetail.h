#pragma once

#include "projects/DetailRow.h"

#include <optional>

namespace quillo {

// Rules of the detail page that work on its rows as they stand.
class ProjectDetail {
public:
    static const QString kDeleteTaskQuestion;
    static const QString kDeleteTaskTitle;
    static const QString kTodayListFull;
    static const QString kTodayListFullTitle;

    static constexpr int kEndDateWidth = 800; // twips, DOBY 0 while a project shows
    // A deadline box makes room for the row's "#" button while the row is marked.
    static int deadlineWidth(bool marked) { return marked ? 555 : 975; }

    // The row whose ITEM box takes the focus when a project is shown: the first, from row 0 down,
    // whose text is empty; none when every row has a text.
    static std::optional<int> focusRow(const DetailRows& rows);

    // Task row `row` (1 to 10) is dropped on the delete arrow: the rows below move up one with their
    // marks and row 10 ends empty. Any other row number changes nothing.
    static void deleteTask(DetailRows& rows, int row);
};

} // namespace quillo
