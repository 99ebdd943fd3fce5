#pragma once

#include "help/HelpTopics.h"

#include <QString>

namespace quillo {

// The Day Planner's how-to topics for the help viewer.
class DayPlannerHelp {
public:
    static const QString kCaption;

    // Entry 0 is the heading; entries 1 to 18 are the topics.
    static HelpTopicList topics();
};

} // namespace quillo
