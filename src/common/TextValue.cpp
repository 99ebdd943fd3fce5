/*
 * Reads a number from the start of a text in one forward scan and ignores the rest, with no error
 * reported. The whole-number reader builds its value digit by digit, while the other marks out the
 * longest numeric stretch and leaves its conversion to Qt.
 */
#include "common/TextValue.h"

#include <QString>

#include <cmath>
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
    // Clamping after each digit keeps the product far inside 64 bits however long the text is.
    // "99999999999" gives 2147483647, and with a minus sign -2147483647, so the smallest int is
    // never returned.
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value = qMin(limit, value * 10 + (text[i].unicode() - '0'));
    return int(negative ? -value : value);
}

double TextValue::numericValue(QStringView text) {
    const auto isDigit = [&](qsizetype at) {
        return at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9');
    };
    qsizetype start = 0;
    while (start < text.size() && text[start] == QLatin1Char(' '))
        ++start;
    qsizetype end = start;
    if (end < text.size() && (text[end] == QLatin1Char('-') || text[end] == QLatin1Char('+')))
        ++end;
    bool digits = false;
    for (; isDigit(end); ++end)
        digits = true;
    if (end < text.size() && text[end] == QLatin1Char('.')) {
        for (++end; isDigit(end); ++end)
            digits = true;
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "-" and "." give 0.
    if (!digits)
        return 0;
    // An exponent counts only when digits follow it.
    if (end < text.size() && (text[end] == QLatin1Char('e') || text[end] == QLatin1Char('E'))) {
        qsizetype exponent = end + 1;
        if (exponent < text.size() &&
            (text[exponent] == QLatin1Char('-') || text[exponent] == QLatin1Char('+')))
            ++exponent;
        if (isDigit(exponent)) {
            // Only here does the end move past the "e", so "2e+x" is converted as "2".
            for (end = exponent; isDigit(end); ++end) {
            }
        }
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toString().toDouble(&ok);
    // An overflow is the infinity it stands for, never 0.
    return ok || std::isinf(value) ? value : 0;
}

} // namespace quillo
