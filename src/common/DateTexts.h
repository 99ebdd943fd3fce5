#pragma once

#include <QDate>
#include <QString>

namespace quillo {

// Date texts with English day and month names whatever the system locale.
class DateTexts {
public:
    static QString longDate(const QDate& date);      // "dddd, mmm dd, yyyy": "Sunday, Dec 20, 2026"
    static QString monthYear(const QDate& date);     // "mmm, yyyy": "Dec, 2026"
    static QString longMonthYear(const QDate& date); // "MMMM, YYYY": "December, 2026"
    static QString shortDate(const QDate& date);     // "mm/dd/yy": "12/20/26"
    static QString shortDayDate(const QDate& date);  // "ddd, mmm dd": "Fri, Dec 18"
    static QString dayName(const QDate& date);       // "Sunday"
    static QString monthName(int month);             // "December"
    static QString shortMonthName(int month);        // "Dec"
};

} // namespace quillo
