#pragma once

#include "help/HelpTopics.h"

#include <QString>

namespace quillo {

// The Day Planner's how-to topics for the help viewer.
class DayPlannerHelp {
public:
    static const QString kCaption;

    // Puts the 19 topics into the help arrays (the window passes HelpTitles, HelpTexts and
    // HelpCount) and sets the count to the last index.
    static void fill(HelpTextArray& titles, HelpTextArray& texts, qint16& count);
};

} // namespace quillo
