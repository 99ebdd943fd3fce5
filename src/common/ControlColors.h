#pragma once

#include <QColor>

class QWidget;

namespace quillo {

// The one way to give a control or window its background and text colour. Text boxes, lists and
// drop-down lists colour their editing area; every other widget fills its whole area.
class ControlColors {
public:
    static void setBackColor(QWidget& widget, const QColor& color);
    static void setBackColor(QWidget& widget, int standardColorNumber);
    static void setForeColor(QWidget& widget, const QColor& color);
};

} // namespace quillo
