#pragma once

#include "common/DragSource.h"

#include <QPixmap>

#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace quillo {

// One drag-source / drop-target mechanism for every window. A source starts dragging as soon as
// the left button is pressed on it; releasing over the same control drops it there, which is how
// a plain click reaches the control's drop handler (the handler then gives it the focus).
class DragDrop {
public:
    static constexpr const char* kMimeType = "application/x-quillo-drag";

    static QMimeData* toMime(const DragSource& source);
    static std::optional<DragSource> fromMime(const QMimeData* mime);

    static void makeSource(QWidget* widget, std::function<DragSource()> payload,
                           std::function<QPixmap()> icon = {});
    static void makeTarget(QWidget* widget, std::function<void(const DragSource&)> onDrop);
};

} // namespace quillo
