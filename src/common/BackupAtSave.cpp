/*
 * Ties the backup copy to a window's save: a failed write leaves it due.
 */
#include "common/BackupAtSave.h"

#include "common/BackupQuestion.h"

namespace quillo {

bool BackupAtSave::readyToSave() {
    return !due_ || keepBackupOrAsk(visit_, name_);
}

void BackupAtSave::saved(bool ok) {
    if (!due_)
        return;
    visit_.afterStep(name_);
    due_ = !ok;
}

} // namespace quillo
