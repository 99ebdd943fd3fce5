/*
 * Builds and shows the message boxes for failed file operations, and logs the technical error text
 * separately. Each Show function passes finished text to the shared dialogs() object. A FileResult
 * goes through withReason first, which decides how much of the failure the user sees.
 */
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

namespace {
const QString kSaveError =
    QStringLiteral("Unable to save data from this module. Your disk may be full or not "
                   "working properly. Correct the problem and try again.");
} // namespace

void ShowSaveError() {
    dialogs().messageBox(kSaveError);
}

QString withReason(const QString& message, const FileResult& why) {
    // Tested first because a too-long result carries no reason, so the next test would return the
    // general message and drop the character counts.
    if (why.isTextTooLong())
        return why.error;
    if (why.ok || why.reason.isEmpty())
        return message;
    return message + QStringLiteral("\n\nReason: %1 (%2)").arg(why.reason, why.file);
}

void ShowSaveError(const FileResult& why) {
    dialogs().messageBox(withReason(kSaveError, why));
}

QString keptAsideText(const QString& fileName, const QString& keptAs, const QString& whatIsNew) {
    // %1 stands twice, so the file name appears both at the start and at the end.
    return QStringLiteral("%1 could not be read completely. It has been kept as %2, and %3 in a new %1.")
        .arg(fileName, keptAs, whatIsNew);
}

void ShowKeptAside(const QString& fileName, const QString& keptAs, const QString& whatIsNew,
                   const QString& title) {
    dialogs().messageBox(keptAsideText(fileName, keptAs, whatIsNew), title);
}

} // namespace quillo
