#pragma once

#include "help/HelpTopics.h"

#include <QString>

namespace quillo {

// The Appointment Calendar's topics for the help viewer.
class CalendarHelp {
public:
    static const QString kCaption;

    // Puts the heading and the 13 topics into the help arrays (the window passes HelpTitles,
    // HelpTexts and HelpCount) and sets the count to 13.
    static void fill(HelpTextArray& titles, HelpTextArray& texts, qint16& count);
};

} // namespace quillo
