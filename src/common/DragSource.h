#pragma once

#include "common/DragOrigin.h"

#include <QString>

namespace quillo {

// What a drag carries: the control it came from (window, control array, index) and its text, so a
// drop handler knows whether a task or a schedule row arrived.
struct DragSource {
    QString window; // objectName of the source window, e.g. "form1"
    QString array;  // control array, e.g. "Text2" or "sked"
    int index = -1;
    QString text;

    static DragSource from(const DragOrigin& origin, int index, const QString& text) {
        return {QString(origin.window), QString(origin.array), index, text};
    }
    bool is(const DragOrigin& origin) const { return window == origin.window && array == origin.array; }
    bool operator==(const DragSource&) const = default;
};

} // namespace quillo
