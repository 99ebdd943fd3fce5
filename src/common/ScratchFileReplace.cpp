#include "common/ScratchFileReplace.h"

#include "common/DataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace quillo {

namespace {

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The rename is only durable once the directory entry itself is on disk.
void syncDirectoryOf(const QString& path) {
    const int fd =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileResult ScratchFileReplace::replace(const QString& canonicalName, const QString& scratchName,
                                       const QByteArray& content) {
    QString target = DataFile::resolve(canonicalName);
    QString scratchPath = scratchName;
    // A file kept elsewhere through a link stays a link: its target is replaced, from beside it.
    if (const QFileInfo link(target); link.isSymLink() && link.exists()) {
        target = link.canonicalFilePath();
        scratchPath = QFileInfo(target).dir().filePath(scratchName);
    }
    // A leftover of an interrupted run, or a link put in its place, is never written through.
    QFile::remove(scratchPath);
    QFile scratch(scratchPath);
    if (!scratch.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return FileResult::failure(scratchPath + QStringLiteral(": ") + scratch.errorString());

    const auto fail = [&](const QString& why) {
        scratch.close();
        QFile::remove(scratchPath);
        return FileResult::failure(scratchPath + QStringLiteral(": ") + why);
    };
    if (scratch.write(content) != content.size() || !scratch.flush())
        return fail(scratch.errorString());
    if (::fsync(scratch.handle()) != 0)
        return fail(systemError());
    scratch.close();
    if (scratch.error() != QFileDevice::NoError)
        return fail(scratch.errorString());
    if (std::rename(QFile::encodeName(scratchPath).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(systemError());
    syncDirectoryOf(target);
    return FileResult::success();
}

} // namespace quillo
