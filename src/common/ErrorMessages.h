#pragma once

namespace quillo {

// The two standard messages for a data file that cannot be read or written. Each shows a modal
// box with an OK button, no icon and the application's title, and returns when it is closed.
void ShowLoadError();
void ShowSaveError();

} // namespace quillo
