#include "app/ModuleWindow.h"

#include "app/WindowRegistry.h"
#include "common/WindowAccessible.h"

namespace quillo {

ModuleWindowBase::ModuleWindowBase() {
    // Before any window or box is shown, so a screen reader meets each as a named frame or dialog.
    WindowAccessible::install();
}

void ModuleWindowBase::handleClose(QCloseEvent* event) {
    // An unload that unloads every window (the Day Planner's end) reaches this one only once.
    if (unloading_) {
        event->accept();
        return;
    }
    unloading_ = true;
    if (!loadGaveUp_ && !Form_Unload()) {
        unloading_ = false;
        event->ignore();
        return;
    }
    event->accept();
    auto* self = dynamic_cast<QWidget*>(this);
    const bool wasActive = self->isActiveWindow();
    WindowRegistry::forget(self);
    if (wasActive)
        WindowRegistry::activateNextAfter(self);
    unloaded();
}

} // namespace quillo
