/*
 * Converts between a typed date and a stored day number, with 0 standing for an empty box in both
 * directions.
 */
#include "contacts/NextDateText.h"

#include "common/DateTexts.h"
#include "common/DayNumber.h"

namespace quillo {

const QString NextDateText::kRefusedMessage =
    QStringLiteral("Incorrect format. Must be mm/dd/yr. Try again.");

namespace {

// Needs at + 1 to lie inside the text, which the caller's check for exactly eight characters
// ensures. Only the digits 0 to 9 count.
std::optional<int> twoDigits(const QString& text, int at) {
    const QChar tens = text.at(at);
    const QChar ones = text.at(at + 1);
    if (tens < u'0' || tens > u'9' || ones < u'0' || ones > u'9')
        return std::nullopt;
    return (tens.unicode() - u'0') * 10 + (ones.unicode() - u'0');
}

} // namespace

std::optional<int> NextDateText::toDayNumber(const QString& text) {
    const QString date = text.trimmed();
    if (date.isEmpty())
        return 0;
    if (date.size() != 8)
        return std::nullopt;
    const auto month = twoDigits(date, 0);
    const auto day = twoDigits(date, 3);
    const auto year = twoDigits(date, 6);
    if (!month || !day || !year || *month > 12 || *day > 31)
        return std::nullopt;
    // Counting on from 1 January lets odd parts carry over: 02/30/93 is 1 February plus 29 days,
    // so 2 March 1993, and 00/15/94 becomes 15 December 1993.
    const int fullYear = *year >= 69 ? 1900 + *year : 2000 + *year;
    // Built from its parts as a calendar does: month 0 and day 0 step back, a day too many rolls on.
    const QDate built = QDate(fullYear, 1, 1).addMonths(*month - 1).addDays(*day - 1);
    return DayNumber::fromDate(built);
}

QString NextDateText::display(int dayNumber) {
    if (dayNumber < 10000 || dayNumber > 99999)
        return {};
    return DateTexts::shortDate(DayNumber::toDate(dayNumber));
}

} // namespace quillo
