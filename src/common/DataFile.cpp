#include "common/DataFile.h"

#include "common/DataFileAppender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quillo {

namespace {

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString notRegular(const QString& path) {
    return QStringLiteral("%1 is not a regular file").arg(path);
}

// Where a replace writes: the target of a symlink, so the link stays.
QString replaceTarget(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            return target;
    }
    return path;
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void syncDirectory(const QString& dir) {
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // The rename is done; a folder that cannot be synced only loses its durability.
    if (::fsync(fd) != 0) {
    }
    ::close(fd);
}

// Temporaries of saves of this file that were interrupted before their rename.
void removeLeftovers(const QString& dir, const QString& fileName) {
    const QString prefix = u'.' + fileName + QStringLiteral(".quillo-tmp-");
    static const QRegularExpression suffix(QStringLiteral("^[A-Za-z0-9]{6}$"));
    const QStringList names = QDir(dir).entryList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.startsWith(prefix) && suffix.match(name.mid(prefix.size())).hasMatch())
            QFile::remove(dir + u'/' + name);
    }
}

} // namespace

QString DataFile::resolve(const QString& canonicalName) {
    if (QFileInfo::exists(canonicalName) || QFileInfo(canonicalName).isSymLink())
        return canonicalName;
    const QStringList names =
        QDir::current().entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        if (name.compare(canonicalName, Qt::CaseInsensitive) == 0)
            return name;
    }
    return canonicalName;
}

bool DataFile::exists(const QString& canonicalName) {
    return QFileInfo::exists(resolve(canonicalName));
}

int DataFile::openRegular(const QString& path, int flags, QString& error) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    // Looked at before opening, so no device is opened at all; checked again on what was opened.
    if (::stat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        error = notRegular(path);
        return -1;
    }
    const int fd = ::open(native.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = systemError();
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = notRegular(path);
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

DataFile::ReadStatus DataFile::openForReading(const QString& canonicalName, QFile& file, QString& error) {
    const QString path = resolve(canonicalName);
    if (!QFileInfo::exists(path))
        return ReadStatus::Missing;
    const int fd = openRegular(path, O_RDONLY, error);
    if (fd < 0)
        return ReadStatus::Failed;
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        error = file.errorString();
        ::close(fd);
        return ReadStatus::Failed;
    }
    return ReadStatus::Ok;
}

DataFile::ReadResult DataFile::readAll(const QString& canonicalName, qint64 maxBytes) {
    ReadResult result;
    QFile file;
    result.status = openForReading(canonicalName, file, result.error);
    if (result.status != ReadStatus::Ok)
        return result;
    const auto tooLarge = [&] {
        return ReadResult{ReadStatus::Failed,
                          {},
                          QStringLiteral("%1 is larger than %2 bytes").arg(file.fileName()).arg(maxBytes)};
    };
    if (file.size() > maxBytes)
        return tooLarge();
    result.data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {ReadStatus::Failed, {}, file.errorString()};
    if (result.data.size() > maxBytes) // grown while it was read
        return tooLarge();
    return result;
}

FileResult DataFile::replace(const QString& canonicalName, const QByteArray& content) {
    return replace(canonicalName, [&content](QIODevice& out) {
        return out.write(content) == content.size() ? FileResult::success()
                                                    : FileResult::failure(out.errorString());
    });
}

FileResult DataFile::replace(const QString& canonicalName,
                             const std::function<FileResult(QIODevice&)>& writeContent) {
    return replaceAt(resolve(canonicalName), writeContent);
}

FileResult DataFile::replaceAt(const QString& givenPath,
                               const std::function<FileResult(QIODevice&)>& writeContent) {
    const QString path = replaceTarget(givenPath);
    const QFileInfo target(path);
    const QString dir = target.absolutePath();
    const QByteArray native = QFile::encodeName(path);
    struct stat existing {};
    const bool exists = ::stat(native.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return FileResult::failure(notRegular(path));

    QByteArray temporary = QFile::encodeName(dir + QStringLiteral("/.") + target.fileName() +
                                             QStringLiteral(".quillo-tmp-XXXXXX"));
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return FileResult::failure(systemError());
    const auto fail = [&](FileResult why) {
        ::close(fd);
        ::unlink(temporary.constData());
        return why;
    };
    // The new file keeps the old one's permissions; a new file gets the usual ones.
    if (::fchmod(fd, exists ? existing.st_mode & 07777 : newFileMode()) != 0)
        return fail(FileResult::failure(systemError()));

    QFile out;
    if (!out.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return fail(FileResult::failure(out.errorString()));
    FileResult written = writeContent(out);
    if (written && out.error() != QFileDevice::NoError)
        written = FileResult::failure(out.errorString());
    out.close();
    if (!written)
        return fail(written);
    if (::fsync(fd) != 0)
        return fail(FileResult::failure(systemError()));
    if (::close(fd) != 0) {
        const QString error = systemError();
        ::unlink(temporary.constData());
        return FileResult::failure(error);
    }
    if (::rename(temporary.constData(), native.constData()) != 0) {
        const QString error = systemError();
        ::unlink(temporary.constData());
        return FileResult::failure(error);
    }
    syncDirectory(dir);
    removeLeftovers(dir, target.fileName());
    return FileResult::success();
}

void DataFile::startWriteBack(QIODevice& out) {
#ifdef __linux__
    if (auto* file = qobject_cast<QFileDevice*>(&out); file && file->handle() >= 0)
        ::sync_file_range(file->handle(), 0, 0,
                          SYNC_FILE_RANGE_WRITE); // only a hint: its failure changes nothing
#else
    Q_UNUSED(out);
#endif
}

void DataFile::closeReplaced(QFile& file) {
    const int fd = file.isOpen() ? ::fcntl(file.handle(), F_DUPFD_CLOEXEC, 0) : -1;
    file.close();
    if (fd < 0)
        return;
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (const std::system_error&) {
        ::close(fd);
    }
}

FileResult DataFile::append(const QString& canonicalName, const QByteArray& content) {
    DataFileAppender appender(canonicalName);
    FileResult result = appender.open();
    if (result)
        result = appender.write(content);
    return result;
}

FileResult DataFile::remove(const QString& canonicalName) {
    QFile file(resolve(canonicalName));
    if (!file.exists() || file.remove())
        return FileResult::success();
    return FileResult::failure(file.errorString());
}

DataFile::MoveResult DataFile::moveAside(const QString& canonicalName) {
    const QString path = resolve(canonicalName);
    const QFileInfo source(path);
    if (!source.exists() && !source.isSymLink())
        return {};
    // The copy takes the canonical spelling, as the message names it, whatever the original's case.
    const QString base = canonicalName + QStringLiteral(".damaged");
    QString target = base;
    for (int n = 2;; ++n) {
        const QFileInfo taken(target);
        if (!taken.exists() && !taken.isSymLink())
            break;
        target = base + QLatin1Char('.') + QString::number(n);
    }
    // rename(2) moves a symlink or a special file as it is, never its target's contents.
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0)
        return {FileResult::failure(QStringLiteral("%1: cannot move to %2: %3")
                                        .arg(path, target, QString::fromLocal8Bit(std::strerror(errno)))),
                {}};
    return {FileResult::success(), target};
}

} // namespace quillo
