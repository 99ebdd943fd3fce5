#pragma once

#include <QDate>
#include <QString>

#include <array>

namespace quillo {

// One month laid out as 6 rows of 7 day boxes, Sunday first: the days of the previous month fill the
// boxes before the 1st, the days of the next month the boxes after the last day, so every box holds a
// number. Shared by the quick calendar and the Appointment Calendar's month view.
class MonthGrid {
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 6;
    static constexpr int kBoxCount = kColumns * kRows;
    // The year buttons stay inside these years; the month buttons have no limit.
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 2099;

    enum class MonthPart { Previous, Shown, Next };
    struct DayBox {
        int day = 0;
        MonthPart part = MonthPart::Shown;
        QString caption; // " 7"; the 29th of February reads "29 "
    };

    // A month outside 1..12 is taken as the nearest one.
    MonthGrid(int year, int month);
    explicit MonthGrid(const QDate& dayInMonth);

    int year() const { return year_; }
    int month() const { return month_; }
    QDate firstOfMonth() const { return QDate(year_, month_, 1); }
    // 1 = Sunday to 7 = Saturday; the 1st sits in box firstWeekday() - 1.
    int firstWeekday() const;
    int daysInMonth() const { return daysInMonth(year_, month_); }

    const DayBox& box(int index) const { return boxes_.at(index); }
    const std::array<DayBox, kBoxCount>& boxes() const { return boxes_; }
    // The box of a day of the shown month; -1 when the month has no such day (the 31st in April).
    int boxOfDay(int day) const;
    // A day of the month kept across month changes, limited to the length of this month.
    int clampDay(int day) const;
    QDate dateOfDay(int day) const { return QDate(year_, month_, clampDay(day)); }

    // Month forward and back roll the year over; year forward and back stop at the limits.
    void nextMonth();
    void previousMonth();
    void nextYear();
    void previousYear();

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);
    static QString caption(int day, int month, MonthPart part);

private:
    void fill();

    int year_;
    int month_;
    std::array<DayBox, kBoxCount> boxes_;
};

} // namespace quillo
