#pragma once

class QString;

namespace quillo {

// The two standard messages for a data file that cannot be read or written. Each shows a modal
// box with an OK button, no icon and the application's title, and returns when it is closed.
void ShowLoadError();
void ShowSaveError();
// The word that a module of the planner is still to come.
void ShowNotYetAvailable(const QString& module);

} // namespace quillo
