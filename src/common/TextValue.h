#pragma once

#include <QStringView>

namespace quillo {

// Numbers typed into input boxes are read loosely, from the start of the text: leading blanks are
// skipped, an optional sign and the digits are read and whatever follows is ignored, so "1:" is 1 and
// "9 " is 9. A text without digits is 0.
class TextValue {
public:
    static int wholeValue(QStringView text);
    // The same reading with a fraction and an exponent: "0.5" is 0.5, "1e9" is 1000000000, "2x" is 2.
    static double numericValue(QStringView text);
};

} // namespace quillo
