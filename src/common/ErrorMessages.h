#pragma once

#include "common/FileResult.h"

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
// The save message, and below it the system's reason and the file when the failure names them.
void ShowSaveError(const FileResult& why);
// A module's own save message, and as a second paragraph "Reason: <the system's reason> (FILE)"
// when the failure names them. A text refused for its length is told as such instead.
QString withReason(const QString& message, const FileResult& why);

// Tells the user that a file which could not be read whole has been kept under another name and
// what the new file holds: "NAME could not be read completely. It has been kept as KEPT, and
// <whatIsNew> in a new NAME." (whatIsNew, e.g. "your notes are saved").
QString keptAsideText(const QString& fileName, const QString& keptAs, const QString& whatIsNew);
void ShowKeptAside(const QString& fileName, const QString& keptAs, const QString& whatIsNew,
                   const QString& title);

} // namespace quillo
