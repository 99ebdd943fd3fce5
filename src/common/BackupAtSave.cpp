#include "common/BackupAtSave.h"

#include "common/BackupQuestion.h"

namespace quillo {

bool BackupAtSave::readyToSave() {
    return !due_ || keepBackupOrAsk(visit_, name_);
}

void BackupAtSave::saved(bool ok) {
    if (!due_)
        return;
    if (ok)
        due_ = false;
    else
        visit_.stepFailed(name_);
}

} // namespace quillo
