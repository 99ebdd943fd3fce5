#pragma once

#include <QLoggingCategory>
#include <QString>

namespace quillo {

// Why a data file could not be read or written ("quillo.files"): the window logs the file code's
// error text where it shows its own message, so that a user's report can say what failed.
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
void logFileError(const QString& operation, const QString& error);

// The two standard messages for a data file that cannot be read or written. Each shows a modal
// box with an OK button, no icon and the application's title, and returns when it is closed.
void ShowLoadError();
void ShowSaveError();

} // namespace quillo
