/*
 * Collects the parts of the file through chained setters and lays them out, in fixed order, only
 * when bytes() is called.
 */
#pragma once

#include "dayplanner/TaskRow.h"
#include "support/FixtureLines.h"

#include <QStringList>

namespace quillo::test {

// A TODO.dat: the diary mode, the Tools commands and the 14 task rows (those not given are empty).
//     TodoDat().diaryMode(1).tool("xterm").task("Write the report", "1").task("Pay", "2", true)
class TodoDat {
public:
    TodoDat& diaryMode(int mode) {
        diaryMode_ = mode;
        return *this;
    }
    TodoDat& tool(const QString& command) {
        tools_ << command;
        return *this;
    }
    TodoDat& task(const QString& text, const QString& priority = QString(), bool done = false) {
        // Rows fill from the top in call order.
        rows_[std::size_t(filled_++)] = {text, done, priority};
        return *this;
    }
    TodoDat& rows(const TaskRows& rows) {
        rows_ = rows;
        // Every row now counts as filled, so no task() may follow.
        filled_ = kTaskRows;
        return *this;
    }

    QByteArray bytes() const {
        FixtureLines lines;
        // The number of commands stands on its own line ahead of them, and is 0 when there are
        // none.
        lines.number(diaryMode_).end().number(tools_.size()).end();
        for (const QString& command : tools_)
            lines.text(command).end();
        // Each row takes three lines: task("Pay", "2", true) gives "Pay", then 1, then "2".
        for (const TaskRow& row : rows_)
            lines.text(row.text).end().number(row.done ? 1 : 0).end().text(row.priority).end();
        return lines.bytes();
    }
    operator QByteArray() const { return bytes(); }

private:
    int diaryMode_ = 0;
    QStringList tools_;
    TaskRows rows_{};
    int filled_ = 0;
};

} // namespace quillo::test
