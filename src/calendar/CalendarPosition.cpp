/*
 * Steps a calendar position by month or year and keeps it a real date within MonthGrid's range of
 * years. Each step returns a new position and leaves the old one alone; clamped() does the
 * correcting.
 */
#include "calendar/CalendarPosition.h"

#include "common/DayNumber.h"

#include <algorithm>

namespace quillo {

CalendarPosition CalendarPosition::of(const QDate& date) {
    return clamped(date.year(), date.month(), date.day());
}

CalendarPosition CalendarPosition::clamped(int year, int month, int selectedDay) {
    CalendarPosition position;
    position.year = std::clamp(year, kFirstYear, kLastYear);
    position.month = std::clamp(month, 1, 12);
    // The day comes last because the month's length depends on the final year and month: 31
    // January 2023 moved on a month becomes 28 February, and the next step gives 28 March, not 31.
    const int length = MonthGrid::daysInMonth(position.year, position.month);
    position.selectedDay = std::clamp(selectedDay, 1, length);
    return position;
}

CalendarPosition CalendarPosition::nextMonth() const {
    // Without this return, December 2099 would ask for January 2100, have its year clamped to 2099
    // and jump back to January 2099.
    if (year == kLastYear && month == 12)
        return *this;
    return month == 12 ? clamped(year + 1, 1, selectedDay) : clamped(year, month + 1, selectedDay);
}

CalendarPosition CalendarPosition::previousMonth() const {
    if (year == kFirstYear && month == 1)
        return *this;
    return month == 1 ? clamped(year - 1, 12, selectedDay) : clamped(year, month - 1, selectedDay);
}

CalendarPosition CalendarPosition::nextYear() const {
    return clamped(year + 1, month, selectedDay);
}

CalendarPosition CalendarPosition::previousYear() const {
    return clamped(year - 1, month, selectedDay);
}

int CalendarPosition::dayNumber() const {
    return DayNumber::fromDate(date());
}

} // namespace quillo
