#include "common/ScratchFileReplace.h"

#include "common/DataFile.h"

#include <QFile>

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
void syncWorkingDirectory() {
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileResult ScratchFileReplace::replace(const QString& canonicalName, const QString& scratchName,
                                       const QByteArray& content) {
    const QString target = DataFile::resolve(canonicalName);
    // A leftover of an interrupted run, or a link put in its place, is never written through.
    QFile::remove(scratchName);
    QFile scratch(scratchName);
    if (!scratch.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return FileResult::failure(scratchName + QStringLiteral(": ") + scratch.errorString());

    const auto fail = [&](const QString& why) {
        scratch.close();
        QFile::remove(scratchName);
        return FileResult::failure(scratchName + QStringLiteral(": ") + why);
    };
    if (scratch.write(content) != content.size() || !scratch.flush())
        return fail(scratch.errorString());
    if (::fsync(scratch.handle()) != 0)
        return fail(systemError());
    scratch.close();
    if (scratch.error() != QFileDevice::NoError)
        return fail(scratch.errorString());
    if (std::rename(QFile::encodeName(scratchName).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(systemError());
    syncWorkingDirectory();
    return FileResult::success();
}

} // namespace quillo
