#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace quillo {

// The shared help arrays hold this many topics; a module fills them before it opens the viewer.
constexpr int kHelpEntries = 21;

using HelpTextArray = std::array<QString, kHelpEntries>;

// One entry of a module's help: a title in the viewer's list and the text shown for it.
// Entry 0 of a module's list is its heading.
struct HelpTopic {
    QString title;
    QString text; // paragraphs parted by an empty line
};

using HelpTopicList = QList<HelpTopic>;

// A topic whose text is the paragraphs, parted by an empty line (CR LF twice).
inline HelpTopic helpTopic(const QString& title, const QStringList& paragraphs = {}) {
    return {title, paragraphs.join(QStringLiteral("\r\n\r\n"))};
}

} // namespace quillo
