/*
 * Supplies accessibility interfaces that name a window by its title and report it as a window or
 * dialog. Once installed, the factory is asked by Qt for an object's interface and answers null
 * for those it leaves to others.
 */
#include "common/WindowAccessible.h"

#include <QMainWindow>
#include <QWidget>

namespace quillo {

WindowAccessible::WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

QAccessible::Role WindowAccessible::role() const {
    // Worked out at each call, so a change of modality shows in the role, whatever the constructor
    // passed.
    return widget()->windowModality() == Qt::NonModal ? QAccessible::Window : QAccessible::Dialog;
}

QString WindowAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return widget()->windowTitle();
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* WindowAccessible::factory(const QString& className, QObject* object) {
    Q_UNUSED(className);
    if (!object || !object->isWidgetType())
        return nullptr;
    // The isWidgetType check above is what makes this static cast valid.
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow() || qobject_cast<QMainWindow*>(widget))
        return nullptr; // the main window's own interface already reports a named frame
    const Qt::WindowType type = widget->windowType();
    if (type != Qt::Window && type != Qt::Dialog)
        return nullptr; // menus, tooltips and the like keep theirs
    return new WindowAccessible(widget);
}

void WindowAccessible::install() {
    // A static local is initialised once, so repeated calls register the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(&WindowAccessible::factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace quillo
