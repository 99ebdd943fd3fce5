#pragma once

#include <QList>
#include <QString>

namespace quillo {

// The Contact Tracker's how-to topics for the help viewer.
class ContactTrackerHelp {
public:
    struct Topic {
        QString title;
        QString text; // paragraphs parted by an empty line
    };

    static const QString kCaption;
    // Entry 0 is the heading with no text, entries 1 to 17 the topics.
    static QList<Topic> topics();
};

} // namespace quillo
