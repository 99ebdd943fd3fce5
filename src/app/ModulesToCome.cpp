/*
 * Fills the caller's module name into one fixed sentence and shows it in a message box.
 */
#include "app/ModulesToCome.h"

#include "platform/Platform.h"

namespace quillo {

void ModulesToCome::tellNotYetAvailable(const QString& module) {
    dialogs().messageBox(
        QStringLiteral("The %1 is not part of this version of the planner yet.").arg(module));
}

} // namespace quillo
