/*
 * Colours a widget through its palette, choosing the roles by the kind of widget, since Qt paints
 * a drop-down list, an editing area and a plain widget with different ones. setRoles changes those
 * roles in a copy of the widget's palette and sets it back, so the other roles stay.
 */
#include "common/ControlColors.h"

#include "common/ColorTable.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <initializer_list>

namespace quillo {

namespace {

bool hasEditingArea(const QWidget& widget) {
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractScrollArea*>(&widget);
}

void setRoles(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& color) {
    QPalette palette = widget.palette();
    // With no colour group given, the colour holds for the active, inactive and disabled states
    // alike.
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, color);
    widget.setPalette(palette);
}

} // namespace

void ControlColors::setBackColor(QWidget& widget, const QColor& color) {
    if (qobject_cast<QComboBox*>(&widget)) {
        setRoles(widget, {QPalette::Base, QPalette::Button, QPalette::Window}, color);
    } else if (hasEditingArea(widget)) {
        setRoles(widget, {QPalette::Base}, color);
    } else {
        setRoles(widget, {QPalette::Window}, color);
        // A plain child widget does not fill its background by default, so the Window colour would
        // not show.
        widget.setAutoFillBackground(true);
    }
}

void ControlColors::setBackColor(QWidget& widget, int standardColorNumber) {
    setBackColor(widget, standardColor(standardColorNumber));
}

void ControlColors::setForeColor(QWidget& widget, const QColor& color) {
    if (qobject_cast<QComboBox*>(&widget))
        setRoles(widget, {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}, color);
    else if (hasEditingArea(widget))
        setRoles(widget, {QPalette::Text}, color);
    else
        setRoles(widget, {QPalette::WindowText, QPalette::ButtonText}, color);
}

} // namespace quillo
