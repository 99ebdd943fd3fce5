#pragma once

#include <QString>

namespace quillo {

// The Day Planner's how-to topics for the help viewer.
class DayPlannerHelp {
public:
    static const QString kCaption;

    // Puts the 19 topics into HelpTitles and HelpTexts and sets HelpCount to the last index.
    static void fill();
};

} // namespace quillo
