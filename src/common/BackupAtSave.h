#pragma once

#include "common/BackupCopies.h"

#include <QString>

namespace quillo {

// For the deletions that change only what a window holds: the window's file keeps them from its
// next save on, so the copy of the file is due just before that save writes it.
class BackupAtSave {
public:
    explicit BackupAtSave(QString canonicalName) : name_(std::move(canonicalName)) {}

    void deleted() { due_ = true; }
    // Before the save: keeps the copy when one is due, or asks whether to go on without it.
    // False: the user said No, and the save must not write.
    bool readyToSave();
    // After the save's write.
    void saved(bool ok);
    // Each file is copied once per visit of its window; a new visit copies again.
    void newVisit() { visit_ = BackupVisit(); }

private:
    QString name_;
    BackupVisit visit_;
    bool due_ = false;
};

} // namespace quillo
