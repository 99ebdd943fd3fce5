/*
 * Lays a month out over 42 numbered boxes by counting from the weekday of its 1st. The year and
 * month are the real state: fill() derives the boxes from them, so a method that changes either
 * must call it before returning. Lookups by day start from the same weekday offset, which keeps
 * them in step with the boxes.
 */
#include "calendar/MonthGrid.h"

#include <algorithm>

namespace quillo {

MonthGrid::MonthGrid(int year, int month) : year_(year), month_(std::clamp(month, 1, 12)) {
    fill();
}

MonthGrid::MonthGrid(const QDate& dayInMonth) : MonthGrid(dayInMonth.year(), dayInMonth.month()) {}

// The remainder moves Sunday to the front: Sunday 7 becomes 1, Monday 1 becomes 2, Saturday 6
// becomes 7.
int MonthGrid::firstWeekday() const {
    // QDate counts Monday 1 to Sunday 7.
    return firstOfMonth().dayOfWeek() % 7 + 1;
}

int MonthGrid::boxOfDay(int day) const {
    if (day < 1 || day > daysInMonth())
        return -1;
    return firstWeekday() - 1 + day - 1;
}

int MonthGrid::clampDay(int day) const {
    return std::clamp(day, 1, daysInMonth());
}

void MonthGrid::nextMonth() {
    if (++month_ > 12) {
        month_ = 1;
        ++year_;
    }
    fill();
}

void MonthGrid::previousMonth() {
    if (--month_ < 1) {
        month_ = 12;
        --year_;
    }
    fill();
}

void MonthGrid::nextYear() {
    year_ = std::min(year_ + 1, kLastYear);
    fill();
}

void MonthGrid::previousYear() {
    year_ = std::max(year_ - 1, kFirstYear);
    fill();
}

bool MonthGrid::isLeapYear(int year) {
    return QDate::isLeapYear(year);
}

int MonthGrid::daysInMonth(int year, int month) {
    switch (month) {
    case 2:
        return isLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

// The 29th of February is set apart only while its own month is shown; among the leading boxes of
// March it reads " 29" like its neighbours.
QString MonthGrid::caption(int day, int month, MonthPart part) {
    if (part == MonthPart::Shown && month == 2 && day == 29)
        return QStringLiteral("29 ");
    return QLatin1Char(' ') + QString::number(day);
}

// March 2024 begins on a Friday, so first is 5: boxes 0 to 4 hold 25 to 29 February, box 5 the
// 1st, box 35 the 31st and boxes 36 to 41 the 1st to 6th of April.
void MonthGrid::fill() {
    const int first = firstWeekday() - 1;
    const int length = daysInMonth();
    const int monthBefore = month_ == 1 ? 12 : month_ - 1;
    const int lengthBefore = daysInMonth(month_ == 1 ? year_ - 1 : year_, monthBefore);
    const int monthAfter = month_ == 12 ? 1 : month_ + 1;

    for (int i = 0; i < kBoxCount; ++i) {
        DayBox& box = boxes_[i];
        if (i < first) {
            box.day = lengthBefore - (first - 1 - i);
            box.part = MonthPart::Previous;
            box.caption = caption(box.day, monthBefore, box.part);
        } else if (i < first + length) {
            box.day = i - first + 1;
            box.part = MonthPart::Shown;
            box.caption = caption(box.day, month_, box.part);
        } else {
            box.day = i - first - length + 1;
            box.part = MonthPart::Next;
            box.caption = caption(box.day, monthAfter, box.part);
        }
    }
}

} // namespace quillo
