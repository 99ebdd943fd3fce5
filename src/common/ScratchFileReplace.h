#pragma once

#include "common/FileResult.h"

#include <QByteArray>
#include <QString>

namespace quillo {

// Replaces a data file through a temporary file of a fixed name beside it: the new content is
// written there, flushed to disk and renamed over the file, so there is never a moment without a
// whole file. When any step fails the file stays as it was and the temporary file is removed.
class ScratchFileReplace {
public:
    static FileResult replace(const QString& canonicalName, const QString& scratchName,
                              const QByteArray& content);
};

} // namespace quillo
