#include "cli/ExportTarget.h"

#include <QFileInfo>

#include <cstdio>

namespace quillo {

ExportTarget::ExportTarget(const QString& fileName)
    : fileName_(fileName), toStandardOutput_(fileName == QLatin1String("-")), file_(fileName) {}

FileResult ExportTarget::failed(const QString& why) const {
    return FileResult::failure(QStringLiteral("cannot write %1: %2").arg(fileName_, why));
}

FileResult ExportTarget::open() {
    if (toStandardOutput_) {
        if (!standardOutput_.open(stdout, QIODevice::WriteOnly))
            return failed(standardOutput_.errorString());
        return FileResult::success();
    }
    if (fileName_.isEmpty())
        return failed(QStringLiteral("no file name"));
    if (QFileInfo(fileName_).isDir())
        return failed(QStringLiteral("it is a directory"));
    if (!file_.open(QIODevice::WriteOnly))
        return failed(file_.errorString());
    return FileResult::success();
}

QIODevice& ExportTarget::device() {
    return toStandardOutput_ ? static_cast<QIODevice&>(standardOutput_) : file_;
}

FileResult ExportTarget::commit() {
    if (toStandardOutput_) {
        if (!standardOutput_.flush())
            return failed(standardOutput_.errorString());
        return FileResult::success();
    }
    // A write that failed on the way makes commit() fail and removes the temporary file.
    if (!file_.commit())
        return failed(file_.errorString());
    return FileResult::success();
}

} // namespace quillo
