#include "common/KeyboardMenu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace quillo {

namespace {

bool isMenuKey(const QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

} // namespace

KeyboardMenu::KeyboardMenu(QWidget* control, Fill fill)
    : QObject(control), control_(control), fill_(std::move(fill)) {
    control->installEventFilter(this);
}

void KeyboardMenu::attach(QWidget* control, Fill fill) {
    new KeyboardMenu(control, std::move(fill));
}

QMenu* KeyboardMenu::openMenu() {
    // A closed menu is deleted a little later; until then it is no open menu.
    return open_ && open_->isVisible() ? open_.data() : nullptr;
}

bool KeyboardMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched != control_)
        return false;
    if (event->type() == QEvent::ShortcutOverride && isMenuKey(static_cast<QKeyEvent*>(event))) {
        event->accept(); // the key belongs to the control, not to a shortcut of its window
        return true;
    }
    if (event->type() == QEvent::KeyPress && isMenuKey(static_cast<QKeyEvent*>(event))) {
        open();
        return true;
    }
    // The window system may also turn the menu key into a context-menu request of its own; the
    // key press above has opened the menu already, so that request only ends here.
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
        return true;
    return false;
}

void KeyboardMenu::open() {
    if (openMenu())
        return;
    auto* menu = new QMenu(control_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fill_(*menu);
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    open_ = menu;
    // Below the control's left end, where the eye already is.
    menu->popup(control_->mapToGlobal(QPoint(0, control_->height())));
}

} // namespace quillo
