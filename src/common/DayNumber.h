#pragma once

#include <QDate>

namespace quillo {

// Days since 30 December 1899 (1 January 1900 is day 2).
class DayNumber {
public:
    static int fromDate(const QDate& date);
    static QDate toDate(int dayNumber);
};

} // namespace quillo
