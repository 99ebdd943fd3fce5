#pragma once

#include <QString>

namespace quillo {

// What a drag carries: the control it came from (window, control array, index) and its text, so a
// drop handler knows whether a task or a schedule row arrived.
struct DragSource {
    QString window; // objectName of the source window, e.g. "form1"
    QString array;  // control array, e.g. "Text2" or "sked"
    int index = -1;
    QString text;

    bool is(const QString& fromWindow, const QString& fromArray) const {
        return window == fromWindow && array == fromArray;
    }
    bool operator==(const DragSource&) const = default;
};

} // namespace quillo
