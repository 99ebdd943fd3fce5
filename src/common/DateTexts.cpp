/*
 * Builds display texts for dates from fixed English tables. The date formatters return an empty
 * string for an invalid date and otherwise assemble their text from the name lookups and a
 * two-digit helper. Short names are cut from the full ones, so the two tables are the single
 * source of spelling.
 */
#include "common/DateTexts.h"

#include <array>

namespace quillo {

namespace {

// Our own tables: the texts are English whatever the system locale says.
constexpr std::array<const char*, 7> kDayNames = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                  "Friday", "Saturday", "Sunday"};
// Indexed by month minus 1, so the order matters; the first three letters also serve as the short
// name.
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

// Pads with a zero and keeps the last two digits, so day 5 gives "05" and year 2026 gives 26.
QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

QString DateTexts::longDate(const QDate& date) {
    if (!date.isValid())
        return {};
    return QStringLiteral("%1, %2 %3, %4")
        .arg(dayName(date), shortMonthName(date.month()), twoDigits(date.day()))
        .arg(date.year());
}

QString DateTexts::monthYear(const QDate& date) {
    if (!date.isValid())
        return {};
    return QStringLiteral("%1, %2").arg(shortMonthName(date.month())).arg(date.year());
}

QString DateTexts::longMonthYear(const QDate& date) {
    if (!date.isValid())
        return {};
    return QStringLiteral("%1, %2").arg(monthName(date.month())).arg(date.year());
}

QString DateTexts::shortDate(const QDate& date) {
    if (!date.isValid())
        return {};
    return QStringLiteral("%1/%2/%3")
        .arg(twoDigits(date.month()), twoDigits(date.day()), twoDigits(date.year()));
}

QString DateTexts::shortDayDate(const QDate& date) {
    if (!date.isValid())
        return {};
    return QStringLiteral("%1, %2 %3")
        .arg(dayName(date).left(3), shortMonthName(date.month()), twoDigits(date.day()));
}

QString DateTexts::dayName(const QDate& date) {
    // QDate counts Monday as 1 and Sunday as 7, hence the minus 1. An invalid date has day 0,
    // which would index before the table.
    return date.isValid() ? QString::fromLatin1(kDayNames[date.dayOfWeek() - 1]) : QString();
}

QString DateTexts::monthName(int month) {
    return month >= 1 && month <= 12 ? QString::fromLatin1(kMonthNames[month - 1]) : QString();
}

// A month outside 1 to 12 stays empty here, since cutting an empty name leaves it empty.
QString DateTexts::shortMonthName(int month) {
    return monthName(month).left(3);
}

} // namespace quillo
