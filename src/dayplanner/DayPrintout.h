#pragma once

#include "calendar/DaySlots.h"
#include "dayplanner/TaskRow.h"

namespace quillo {

class Printer;

// The day on paper: the date centred, the 14 tasks with their priorities, then the 30 half hours of
// the schedule with their times.
class DayPrintout {
public:
    // Prints one document; false when the printer could not finish it.
    static bool print(Printer& printer, const QString& caption, const TaskRows& rows,
                      const TimeLabelTexts& timeLabels, const SlotTexts& daySlots);
};

} // namespace quillo
