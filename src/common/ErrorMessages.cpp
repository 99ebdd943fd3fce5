#include "common/ErrorMessages.h"

#include "platform/Platform.h"

namespace quillo {

Q_LOGGING_CATEGORY(lcFiles, "quillo.files")

void logFileError(const QString& operation, const QString& error) {
    qCWarning(lcFiles).noquote() << operation << "failed:" << error;
}

void ShowLoadError() {
    dialogs().messageBox(
        QStringLiteral("Unable to load data. File may be corrupted, missing or disk drive may not "
                       "be working properly. Check for problem and try again."));
}

void ShowSaveError() {
    dialogs().messageBox(QStringLiteral("Unable to save data from this module. Your disk may be full or not "
                                        "working properly. Correct the problem and try again."));
}

} // namespace quillo
