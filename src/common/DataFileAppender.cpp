#include "common/DataFileAppender.h"

#include "common/DataFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillo {

namespace {
QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}
} // namespace

DataFileAppender::DataFileAppender(const QString& canonicalName) : path_(DataFile::resolve(canonicalName)) {}

DataFileAppender::~DataFileAppender() {
    if (fd_ >= 0)
        ::close(fd_);
}

FileResult DataFileAppender::open() {
    QString error;
    struct stat before {};
    created_ = ::lstat(QFile::encodeName(path_).constData(), &before) != 0 && errno == ENOENT;
    fd_ = DataFile::openRegular(path_, O_RDWR | O_APPEND | O_CREAT, error);
    if (fd_ < 0)
        return FileResult::failure(path_, error);
    const auto fail = [this] {
        const QString error = systemError();
        ::close(fd_);
        fd_ = -1;
        return FileResult::failure(path_, error);
    };
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        return fail();
    openedSize_ = info.st_size;
    lineEnd_.clear();
    if (openedSize_ > 0) {
        char last = '\n';
        if (::pread(fd_, &last, 1, openedSize_ - 1) != 1)
            return fail();
        // Cut between CR and LF, the line needs only its LF to stay readable.
        if (last == '\r')
            lineEnd_ = "\n";
        else if (last != '\n')
            lineEnd_ = "\r\n";
    }
    return FileResult::success();
}

FileResult DataFileAppender::write(QByteArrayView bytes) {
    if (fd_ < 0)
        return FileResult::failure(path_, QStringLiteral("not open"));
    QByteArray withLineEnd;
    if (!lineEnd_.isEmpty()) {
        withLineEnd = lineEnd_ + bytes.toByteArray();
        bytes = withLineEnd;
    }
    struct stat info {};
    const qint64 before = ::fstat(fd_, &info) == 0 ? qint64(info.st_size) : openedSize_;
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t wrote = ::write(fd_, p, size_t(left));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            // A half-written record would read as a bad line: cut the file back to what it held.
            const QString error = wrote < 0 ? systemError() : QStringLiteral("nothing written");
            if (::ftruncate(fd_, before) != 0) {
                // The cut failed too; the next append puts its records on lines of their own.
            }
            return FileResult::failure(path_, error);
        }
        p += wrote;
        left -= wrote;
    }
    lineEnd_.clear();
    return FileResult::success();
}

FileResult DataFileAppender::sync() {
    if (fd_ < 0 || ::fsync(fd_) != 0)
        return FileResult::failure(path_, systemError());
    return FileResult::success();
}

void DataFileAppender::rollBack() {
    if (fd_ < 0)
        return;
    if (created_) {
        ::unlink(QFile::encodeName(path_).constData());
    } else if (::ftruncate(fd_, openedSize_) == 0 && ::fsync(fd_) != 0) {
        // Cut back in the cache at least; nothing more can be done.
    }
}

QString DataFileAppender::fileName() const {
    return QFileInfo(path_).fileName();
}

} // namespace quillo
