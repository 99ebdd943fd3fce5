/*
 * Presents a picture box to assistive technology according to its actsAsButton flag. The factory
 * creates the interface when Qt asks for one, and the overrides read the flag at each query, so a
 * box turned into a button later is reported correctly from then on. The press action emits the
 * box's own clicked() signal.
 */
#include "common/PictureButtonAccessible.h"

#include "common/PictureBox.h"

namespace quillo {

PictureButtonAccessible::PictureButtonAccessible(PictureBox* box)
    : QAccessibleWidget(box, QAccessible::Client) {}

PictureBox* PictureButtonAccessible::box() const {
    // The cast needs no check because the constructor accepts nothing but a PictureBox.
    return static_cast<PictureBox*>(widget());
}

QAccessible::Role PictureButtonAccessible::role() const {
    return box()->actsAsButton() ? QAccessible::Button : QAccessible::Client;
}

QAccessible::State PictureButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (box()->actsAsButton())
        state.focusable = false; // pressed with the mouse, its key or the press action
    return state;
}

QStringList PictureButtonAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (box()->actsAsButton())
        names.prepend(pressAction());
    return names;
}

void PictureButtonAccessible::doAction(const QString& actionName) {
    // A disabled box is not pressed, since emitting the signal directly would bypass the blocking
    // that Qt applies to mouse input.
    if (actionName == pressAction() && box()->actsAsButton() && box()->isEnabled())
        emit box()->clicked();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList PictureButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction() && !box()->buttonShortcut().isEmpty())
        return {box()->buttonShortcut().toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QAccessibleInterface* PictureButtonAccessible::factory(const QString& className, QObject* object) {
    Q_UNUSED(className);
    if (auto* box = qobject_cast<PictureBox*>(object); box && object->isWidgetType())
        return new PictureButtonAccessible(box);
    // Null tells Qt that this factory does not handle the object, so it goes on looking elsewhere.
    return nullptr;
}

void PictureButtonAccessible::install() {
    // Each PictureBox constructor calls this; the static's initializer runs on the first call
    // only.
    static const bool installed = [] {
        QAccessible::installFactory(&PictureButtonAccessible::factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace quillo
