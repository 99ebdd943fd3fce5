#pragma once

#include "calendar/DaySlots.h"

namespace quillo {

// The time texts beside the 30 half-hour slots: " 7:00" for slot 0 to " 9:30" for slot 29, on a
// 12-hour clock without am/pm, one-digit hours with a leading blank.
class ScheduleTimes {
public:
    static QString label(int slot);
    static void fill(TimeLabelTexts& labels);
};

} // namespace quillo
