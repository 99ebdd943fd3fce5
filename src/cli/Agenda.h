#pragma once

#include "common/FileResult.h"

#include <QStringList>

namespace quillo {

// One day of apcal.dat as a list: each non-empty half-hour slot as "7:00 AM  text", then, when the
// day has any, "Reminders:" and each non-empty reminder indented by two blanks.
class Agenda {
public:
    struct Result {
        FileResult status;
        QStringList lines;
    };
    static Result of(int day);
};

} // namespace quillo
