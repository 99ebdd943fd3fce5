#pragma once

#include <QString>

namespace quillo {

class BackupVisit;

// Keeps the copy of a data file before a destructive step (once per visit of the window). When the
// copy cannot be made the user is asked whether to go on without it; No, the default, means the
// step is not done. True: go on with the step.
bool keepBackupOrAsk(BackupVisit& visit, const QString& canonicalName);

} // namespace quillo
