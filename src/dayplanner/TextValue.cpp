/*
 * Reads a leading whole number: spaces, one optional sign, then digits up to the first other
 * character, so " -12abc" gives -12 and "abc" gives 0.
 */
#include "dayplanner/TextValue.h"

#include <limits>

namespace quillo {

int TextValue::wholeValue(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    constexpr qint64 limit = std::numeric_limits<int>::max();
    qint64 value = 0;
    // Capping after each digit keeps the qint64 product from overflowing.
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value = qMin(limit, value * 10 + (text[i].unicode() - '0'));
    return int(negative ? -value : value);
}

} // namespace quillo
