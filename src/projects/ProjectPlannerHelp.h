#pragma once

#include "help/HelpTopics.h"

#include <QString>

namespace quillo {

// The Project Planner's help: the list page's message and the detail page's how-to topics for the
// help viewer.
class ProjectPlannerHelp {
public:
    static const QString kCaption;     // the help viewer's caption
    static const QString kListMessage; // "Help" on the project list
    static constexpr int kLastTopic = 15;

    // Topics 0 to kLastTopic, in order.
    static HelpTopicList topics();
};

} // namespace quillo
