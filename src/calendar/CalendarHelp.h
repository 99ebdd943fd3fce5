#pragma once

#include <QString>

namespace quillo {

// The Appointment Calendar's topics for the help viewer.
class CalendarHelp {
public:
    static const QString kCaption;

    // Puts the heading and the 13 topics into HelpTitles and HelpTexts and sets HelpCount to 13.
    static void fill();
};

} // namespace quillo
