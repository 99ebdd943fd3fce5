#pragma once

#include "help/HelpTopics.h"

#include <QString>

namespace quillo {

// The Appointment Calendar's topics for the help viewer.
class CalendarHelp {
public:
    static const QString kCaption;

    // Entry 0 is the heading; entries 1 to 13 are the topics.
    static HelpTopicList topics();
};

} // namespace quillo
