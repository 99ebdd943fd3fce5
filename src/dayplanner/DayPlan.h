#pragma once

#include "dayplanner/TaskRow.h"

#include <QStringList>

namespace quillo {

// What TODO.dat holds: the diary mode, the Tools list and the 14 task rows.
struct DayPlan {
    qint16 diaryMode = 0;    // 0 no diary, 1 always save diary, 2 prompt to save
    QStringList appCommands; // the Tools list in menu order, at most 12
    TaskRows rows;

    bool operator==(const DayPlan&) const = default;
};

} // namespace quillo
