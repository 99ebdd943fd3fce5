/*
 * Lets a destructive step go ahead once its file has a copy or needs none, and otherwise logs the
 * error and leaves the choice to the user.
 */
#include "common/BackupQuestion.h"

#include "common/BackupCopies.h"
#include "common/ErrorMessages.h"
#include "platform/Platform.h"

namespace quillo {

bool keepBackupOrAsk(BackupVisit& visit, const QString& canonicalName) {
    // The visit remembers no failure, so the next step tries anew and may ask again.
    const BackupCopies::KeepResult kept = visit.keepOnce(canonicalName, clock().now());
    if (kept.status)
        return true;
    logFileError(QStringLiteral("Keeping a copy of %1 in %2").arg(canonicalName, BackupCopies::kFolderName),
                 kept.status.error);
    return dialogs().messageBox(
               QStringLiteral("A copy of %1 could not be kept in the backups folder. Go on without it?")
                   .arg(canonicalName),
               QStringLiteral("QUILLO"), MsgButtons::YesNo, MsgIcon::Exclamation,
               MsgResult::No) == MsgResult::Yes;
}

} // namespace quillo
