#pragma once

#include "common/FileResult.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

namespace quillo {

// Where an export goes. "-" is standard output. A regular file, or a name not yet taken, gets the
// data files' atomic replace on that exact path: the export is written beside it under a temporary
// name, synced and renamed over it only once all of it is on the disk, so a failed export leaves
// the previous file whole. Anything else (a FIFO, a device, a terminal, a pipe) is opened and
// written as a stream, never replaced by a file.
class ExportTarget {
public:
    using Writer = std::function<FileResult(QIODevice&)>;

    // name: as typed, for messages; path: where it is. standardOutput is written for "-" and left
    // for the caller to flush.
    static FileResult write(const QString& name, const QString& path, QIODevice& standardOutput,
                            const Writer& writeContent);
    // Writes all of bytes, going on after a short write, so that a failure comes with its reason.
    static FileResult writeAll(QIODevice& out, QByteArrayView bytes);
};

} // namespace quillo
