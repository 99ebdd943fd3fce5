/*
 * Reads a typed date by character position instead of splitting it, which is why any separator
 * will do. The month's length fixes where the day starts, and the year is taken from the end of
 * the text.
 */
#include "calendar/GoToDate.h"

#include "calendar/CalendarPosition.h"
#include "common/TextValue.h"

namespace quillo {

const QString GoToDate::kPrompt = QStringLiteral(
    "Input date using ONE or TWO digits for the month, any seperator (such as - / ,), TWO digits for the "
    "day, another separator and TWO digits for the year.                                  Example: 9/01/93.");
const QString GoToDate::kIncorrect = QStringLiteral("Incorrect format, try again.");

namespace {

bool allDigits(QStringView text) {
    for (QChar c : text) {
        // isDigit also accepts digits of other scripts; the second test leaves 0 to 9.
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    }
    return !text.isEmpty();
}

} // namespace

GoToDate::Answer GoToDate::parse(const QString& answer) {
    if (answer.isEmpty())
        return {};
    const QStringView text(answer);
    // In 9/01/93 the second character is no digit, so the day starts at index 2; in 09-04-94 it
    // is, so at 3.
    const bool twoDigitMonth = text.size() >= 2 && allDigits(text.mid(1, 1));
    const int month = TextValue::wholeValue(text.left(2));
    const int day = TextValue::wholeValue(text.mid(twoDigitMonth ? 3 : 2, 2));
    int year = 0;
    // 09-04-94 is eight long too, but its last four characters, "4-94", are not all digits.
    if (text.size() >= 8 && allDigits(text.right(4))) {
        year = TextValue::wholeValue(text.right(4));
    } else {
        const int twoDigits = TextValue::wholeValue(text.right(2));
        // 68 gives 2068 and 69 gives 1969; -1 fails the range test below.
        year = twoDigits < 0 ? -1 : twoDigits <= 68 ? 2000 + twoDigits : 1900 + twoDigits;
    }
    const QDate date(year, month, day);
    if (year < CalendarPosition::kFirstYear || year > CalendarPosition::kLastYear || !date.isValid())
        return {Kind::Incorrect, {}};
    return {Kind::Date, date};
}

} // namespace quillo
