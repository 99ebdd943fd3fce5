#pragma once

#include <QString>

namespace quillo {

constexpr int kProjectSlots = 30; // the numbered slots of the project list
constexpr int kProjectRows = 11;  // row 0 is the project itself, rows 1 to 10 its tasks
constexpr int kFirstTaskRow = 1;
constexpr int kLastTaskRow = kProjectRows - 1;

// One row of a project as the file keeps it.
struct ProjectRow {
    QString text;    // row 0: the project name; rows 1-10: the task, action or goal
    QString date;    // row 0: the end date; rows 1-10: the deadline
    QString note;    // row 0: the general notes (they keep their line breaks); rows 1-10: the task note
    qint16 flag = 0; // 1: the row links to a sub-project (its "#" button shows)

    bool operator==(const ProjectRow&) const = default;
};

} // namespace quillo
