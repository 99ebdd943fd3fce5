/*
 * Sends an export to standard output, a replaced file or an opened stream, and reports the outcome
 * as one FileResult. The caller's writer produces the content for whichever device is chosen, and
 * writeAll() is the loop that pushes a buffer through such a device. A failure from any route gets
 * the typed name put in front of its reason.
 */
#include "cli/ExportTarget.h"

#include "common/DataFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillo {

namespace {

// Call this straight after the failing call, since a later one may change errno.
QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Writes into something that is not a file on a disk: there is nothing to sync or rename, but
// every write, the flush and the close are checked.
FileResult writeStream(const QString& path, const ExportTarget::Writer& writeContent) {
    // Without O_CREAT, a path that vanished since the stat fails here instead of becoming a plain
    // file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return FileResult::failure(systemError());
    QFile stream;
    // The descriptor stays ours, so that the result of ::close can be checked below.
    if (!stream.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        ::close(fd);
        return FileResult::failure(stream.errorString());
    }
    FileResult written = writeContent(stream);
    // QFile buffers, so a failed write may show only at the flush; the writer's own failure keeps
    // its reason.
    if (written && (!stream.flush() || stream.error() != QFileDevice::NoError))
        written = FileResult::failure(stream.errorString());
    stream.close();
    if (::close(fd) != 0 && written)
        written = FileResult::failure(systemError());
    return written;
}

} // namespace

FileResult ExportTarget::writeAll(QIODevice& out, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const qint64 written = out.write(bytes.data(), bytes.size());
        // Zero counts as failure, or the loop would never end. After 4 of 10 bytes, the next round
        // offers 6.
        if (written <= 0)
            return FileResult::failure(written < 0 ? out.errorString()
                                                   : QStringLiteral("nothing could be written"));
        bytes = bytes.sliced(written);
    }
    return FileResult::success();
}

FileResult ExportTarget::write(const QString& name, const QString& path, QIODevice& standardOutput,
                               const Writer& writeContent) {
    FileResult written;
    // Read only after stat succeeds; stat follows links, so a link to a FIFO is streamed.
    struct stat info {};
    if (name == QLatin1String("-"))
        written = writeContent(standardOutput);
    else if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        written = DataFile::replaceAt(path, writeContent);
    else if (S_ISDIR(info.st_mode))
        written = FileResult::failure(QStringLiteral("it is a directory"));
    else
        written = writeStream(path, writeContent);
    // The name as typed, and the system's reason without the path it was given.
    if (!written)
        return FileResult::failure(QStringLiteral("cannot write %1: %2")
                                       .arg(name, written.reason.isEmpty() ? written.error : written.reason));
    return written;
}

} // namespace quillo
