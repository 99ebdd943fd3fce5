#pragma once

#include "projects/Project.h"
#include "projects/ProjectFile.h"

#include <QByteArray>

namespace quillo::test {

// The line of an empty row and a whole file of them.
inline const QByteArray kEmptyRecord = "\"\",\"\",\"\",0\r\n";

inline QByteArray emptyRecords(int count) {
    return kEmptyRecord.repeated(count);
}

// One record as the writer puts it.
inline QByteArray record(const QByteArray& text, const QByteArray& date, const QByteArray& note, int flag) {
    return "\"" + text + "\",\"" + date + "\",\"" + note + "\"," + QByteArray::number(flag) + "\r\n";
}

// A project named `name` with `tasks` task rows "Task 1", "Task 2", ... due "01-01", "01-02", ...
inline Project sampleProject(const QString& name, int tasks = 3) {
    Project project;
    project.rows[0] = {name, QStringLiteral("12-31"), QStringLiteral("General notes of ") + name, 0};
    for (int r = 1; r <= tasks; ++r)
        project.rows[r] = {QStringLiteral("Task %1").arg(r),
                           QStringLiteral("01-%1").arg(r, 2, 10, QLatin1Char('0')),
                           QStringLiteral("Note %1").arg(r), 0};
    return project;
}

} // namespace quillo::test
