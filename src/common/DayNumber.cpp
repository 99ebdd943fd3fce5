/*
 * Converts between dates and day counts by measuring from one fixed date both ways.
 */
#include "common/DayNumber.h"

namespace quillo {

namespace {
const QDate kDayZero(1899, 12, 30);
}

// An invalid date gives 0, the same as day zero itself.
int DayNumber::fromDate(const QDate& date) {
    return static_cast<int>(kDayZero.daysTo(date));
}

QDate DayNumber::toDate(int dayNumber) {
    return kDayZero.addDays(dayNumber);
}

} // namespace quillo
