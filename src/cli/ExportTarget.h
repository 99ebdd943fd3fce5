#pragma once

#include "common/FileResult.h"

#include <QFile>
#include <QSaveFile>

namespace quillo {

// Where an export goes: standard output for "-", else the file named, which is written beside
// itself under a temporary name and renamed over it only once the whole export is written, so a
// failed export never leaves a partial file (nor touches an older one).
class ExportTarget {
public:
    explicit ExportTarget(const QString& fileName);

    FileResult open();
    QIODevice& device();
    // Ends the export: the file takes its name; on standard output the bytes are flushed.
    FileResult commit();

private:
    FileResult failed(const QString& why) const;

    QString fileName_;
    bool toStandardOutput_ = false;
    QSaveFile file_;
    QFile standardOutput_;
};

} // namespace quillo
