#pragma once

#include <QString>

namespace quillo {

// A deadline or end date is free text whose first one or two characters are the month and whose
// last two are the day ("01-04", "9/09", "9,24").
class Deadline {
public:
    static const QString kFormatMessage; // shown when a deadline box is left with a bad entry

    // The numeric value of the first two and of the last two characters; blanks and line breaks at
    // the end of the text are not part of it.
    static int month(const QString& text);
    static int day(const QString& text);

    // What a deadline box may be left with: nothing, or a day of 1 to 31 and a month of 0 to 12.
    static bool isAccepted(const QString& text);
};

} // namespace quillo
