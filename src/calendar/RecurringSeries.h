#pragma once

#include "calendar/AppointmentStore.h"

#include <vector>

namespace quillo {

// The lines a recurring entry appends: the dropped slot's text on the later days of a weekly or
// two-weekly series, for a number of months.
class RecurringSeries {
public:
    static constexpr double kMaxMonths = 1200; // a century
    static const QString kInputError;

    enum class Interval { None, EveryWeek, EveryOtherWeek };

    struct Plan {
        bool inputError = false; // "Input error, please try again.": nothing is written
        std::vector<AppointmentLine> lines;
    };

    // months x 4 weekly (x 2 two-weekly) repetitions plus one, from one step after fromDay; a
    // fraction counts its whole part, a negative count none. With no interval chosen, one line
    // for fromDay itself.
    static Plan plan(int fromDay, int slot, const QString& text, Interval interval,
                     const QString& monthsText);
};

} // namespace quillo
