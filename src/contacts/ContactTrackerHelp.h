#pragma once

#include "help/HelpTopics.h"

#include <QString>

namespace quillo {

// The Contact Tracker's how-to topics for the help viewer.
class ContactTrackerHelp {
public:
    static const QString kCaption;
    // Entry 0 is the heading with no text, entries 1 to 17 the topics.
    static HelpTopicList topics();
};

} // namespace quillo
