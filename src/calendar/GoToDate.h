#pragma once

#include <QDate>
#include <QString>

namespace quillo {

// The answer to the calendar's "&Go To" question: a month of one or two digits, any separator, two
// digits for the day, another separator and the year, as in 9/01/93, 9,24,92 or 09-04-94.
class GoToDate {
public:
    static const QString kPrompt;
    static const QString kIncorrect;

    enum class Kind {
        Nothing,   // an empty answer or Cancel: nothing changes
        Incorrect, // "Incorrect format, try again."
        Date,
    };
    struct Answer {
        Kind kind = Kind::Nothing;
        QDate date;
    };

    // A two-digit year is 1969 to 2068 (69-99 the twentieth century), four digits are read as they
    // stand; a date that does not exist or lies outside 1900 to 2099 is incorrect.
    static Answer parse(const QString& answer);
};

} // namespace quillo
