#pragma once

#include <QString>

#include <optional>

namespace quillo {

// The "Next Contact" box: "mm/dd/yy" typed, a day number stored (0 for none).
class NextDateText {
public:
    // The day number of the typed text, without leading and trailing blanks: 0 for an empty text;
    // nullopt when it is not digits in places 1-2, 4-5 and 7-8 (any separators) with a month up to
    // 12 and a day up to 31. A month 0 is December of the year before and a day beyond the month
    // rolls into the next one. Years 69 to 99 are 1969 to 1999, 00 to 68 are 2000 to 2068.
    static std::optional<int> toDayNumber(const QString& text);
    // "mm/dd/yy" for a day number of exactly five digits; an empty text for any other.
    static QString display(int dayNumber);

    static const QString kRefusedMessage; // shown when the box is left with a refused date
};

} // namespace quillo
