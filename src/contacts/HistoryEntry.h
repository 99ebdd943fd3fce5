#pragma once

#include <QDateTime>
#include <QString>

namespace quillo {

// One entry of history.dat: when it was saved and what was written.
struct HistoryEntry {
    QDateTime stamp;
    QString text;        // the text item, without its quotes
    QString rawTextLine; // the text line as it stands in the file, quotes and all

    bool operator==(const HistoryEntry&) const = default;
};

} // namespace quillo
