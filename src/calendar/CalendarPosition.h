#pragma once

#include "calendar/MonthGrid.h"

#include <QDate>

namespace quillo {

// Where the month view stands: the month of the grid and the selected day of that month, moved by
// month and by year within 1900 to 2099. A selected day the reached month does not have becomes
// that month's last day.
struct CalendarPosition {
    static constexpr int kFirstYear = MonthGrid::kFirstYear;
    static constexpr int kLastYear = MonthGrid::kLastYear;

    int year = kFirstYear; // ShownYear
    int month = 1;         // ShownMonth, 1-12
    int selectedDay = 1;   // SelectedDay, 1-31

    static CalendarPosition of(const QDate& date);

    CalendarPosition nextMonth() const;     // "=>": stops at December 2099
    CalendarPosition previousMonth() const; // "<=": stops at January 1900
    CalendarPosition nextYear() const;      // "=>>"
    CalendarPosition previousYear() const;  // "<<="

    QDate date() const { return QDate(year, month, selectedDay); }
    int dayNumber() const; // ShownDay

    bool operator==(const CalendarPosition&) const = default;

private:
    static CalendarPosition clamped(int year, int month, int selectedDay);
};

} // namespace quillo
