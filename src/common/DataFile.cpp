/*
 * Finds data files whatever their letter case, reads them up to a size limit and replaces them
 * whole. The replacing methods meet in replaceFile, which writes a temporary beside the file,
 * syncs it and renames it over the old one, so a reader finds either the old content or the new.
 * replaceDamaged also gives the old file a second name before that rename. secondName and
 * copyBytes report a failure through errno, which their callers read, so nothing may disturb it on
 * the way out.
 */
#include "common/DataFile.h"

#include "common/DataFileAppender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillo {

namespace {

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString notRegular() {
    return QStringLiteral("not a regular file");
}

// Where a replace writes: the target of a symlink, so the link stays.
QString replaceTarget(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        // canonicalFilePath is empty when the link's target does not exist. The path itself is
        // then used, and the new file takes the link's place.
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            return target;
    }
    return path;
}

mode_t newFileMode() {
    // umask tells the old mask only by setting a new one, so it is put back at once. With a mask
    // of 022 the result is 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void syncDirectory(const QString& dir) {
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // The rename is done; a folder that cannot be synced only loses its durability.
    (void)::fsync(fd);
    ::close(fd);
}

// Temporaries of saves of this file that were interrupted before their rename.
void removeLeftovers(const QString& dir, const QString& fileName) {
    const QString prefix = u'.' + fileName + QStringLiteral(".quillo-tmp-");
    static const QRegularExpression suffix(QStringLiteral("^[A-Za-z0-9]{6}$"));
    // The name filter reads characters such as * and [ in a file name as wildcards, so the prefix
    // is compared again as plain text below. The suffix must be the six characters mkostemp fills
    // in, which spares files that merely begin alike.
    const QStringList names = QDir(dir).entryList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.startsWith(prefix) && suffix.match(name.mid(prefix.size())).hasMatch())
            QFile::remove(dir + u'/' + name);
    }
}

} // namespace

QString DataFile::resolve(const QString& canonicalName) {
    // The exact spelling wins over any other. A link without a target counts as found, though
    // exists() says no to it.
    if (QFileInfo::exists(canonicalName) || QFileInfo(canonicalName).isSymLink())
        return canonicalName;
    const QStringList names =
        QDir::current().entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // The names come sorted, so of several that differ only in case the first is taken. Without a
    // match the canonical name is returned, and a file made under it gets that spelling.
    for (const QString& name : names) {
        if (name.compare(canonicalName, Qt::CaseInsensitive) == 0)
            return name;
    }
    return canonicalName;
}

bool DataFile::exists(const QString& canonicalName) {
    return QFileInfo::exists(resolve(canonicalName));
}

// Returns a descriptor the caller must close, or -1 with error set. Flags that include O_CREAT may
// name a file that is not there yet: the first stat then fails and the open makes it.
int DataFile::openRegular(const QString& path, int flags, QString& error) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    // Looked at before opening, so no device is opened at all; checked again on what was opened.
    if (::stat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        error = notRegular();
        return -1;
    }
    // O_NONBLOCK keeps the open from waiting for a writer should the path have become a pipe since
    // the look at it. It is cleared again once the file is known to be regular.
    const int fd = ::open(native.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = systemError();
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = notRegular();
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

ReadStatus DataFile::openForReading(const QString& canonicalName, QFile& file, QString& error) {
    const QString path = resolve(canonicalName);
    // A missing file is a status of its own and leaves error as it was.
    if (!QFileInfo::exists(path))
        return ReadStatus::Missing;
    const int fd = openRegular(path, O_RDONLY, error);
    if (fd < 0) {
        error = path + QStringLiteral(": ") + error;
        return ReadStatus::Unreadable;
    }
    file.setFileName(path);
    // From a successful open on, the QFile owns the descriptor and closes it. After a failed one
    // it is still ours to close.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        error = path + QStringLiteral(": ") + file.errorString();
        ::close(fd);
        return ReadStatus::Unreadable;
    }
    return ReadStatus::Ok;
}

DataFile::ReadResult DataFile::readAll(const QString& canonicalName, qint64 maxBytes) {
    ReadResult result;
    QFile file;
    result.status = openForReading(canonicalName, file, result.error);
    if (result.status != ReadStatus::Ok)
        return result;
    // The name as found on disk: a file opened from its descriptor has none of its own.
    const QString path = resolve(canonicalName);
    // Builds a fresh result, so a failed read hands back no part of the data.
    const auto unreadable = [&](const QString& why) {
        ReadResult failed;
        failed.status = ReadStatus::Unreadable;
        failed.error = path + QStringLiteral(": ") + why;
        return failed;
    };
    const QString tooLarge = QStringLiteral("larger than %1 bytes").arg(maxBytes);
    // Checked before reading, so an oversized file is not loaded into memory. A file of exactly
    // maxBytes passes.
    if (file.size() > maxBytes)
        return unreadable(tooLarge);
    result.data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return unreadable(file.errorString());
    if (result.data.size() > maxBytes) // grown while it was read
        return unreadable(tooLarge);
    return result;
}

namespace {
// The returned function holds a reference to content and must not outlive it. Both users run it to
// the end within their own call.
std::function<FileResult(QIODevice&)> writing(const QByteArray& content) {
    return [&content](QIODevice& out) {
        // A short write counts as a failure too.
        return out.write(content) == content.size() ? FileResult::success()
                                                    : FileResult::failure(out.errorString());
    };
}
} // namespace

FileResult DataFile::replace(const QString& canonicalName, const QByteArray& content) {
    // Refused before anything on disk is touched. The overload that takes a writer has no such
    // limit, as the length is not known beforehand.
    if (content.size() > kMaxReadBytes)
        return FileResult::textTooLong(content.size(), kMaxReadBytes);
    return replace(canonicalName, writing(content));
}

namespace {

// The free name NAME.damaged, NAME.damaged.2, .3, ... beside the file.
QString freeKeepAsideName(const QString& dir, const QString& canonicalName) {
    // The kept file takes the canonical spelling, as the message names it, whatever the original's case.
    const QString base = canonicalName + QStringLiteral(".damaged");
    QString name = base;
    // With NAME.damaged and NAME.damaged.2 there, the loop returns NAME.damaged.3. A link without
    // a target counts as taken too, since exists() alone would miss it.
    for (int n = 2;; ++n) {
        const QFileInfo taken(dir + u'/' + name);
        if (!taken.exists() && !taken.isSymLink())
            return name;
        name = base + QLatin1Char('.') + QString::number(n);
    }
}

} // namespace

// Gives the file a second name by the cheapest means that works: a hard link, else a new symlink
// with the same target when the link itself is wanted, else a copy of the bytes. False leaves the
// reason in errno.
bool DataFile::secondName(const QString& from, const QString& to, Symlinks symlinks) {
    const QByteArray path = QFile::encodeName(from);
    const QByteArray keptPath = QFile::encodeName(to);
    const bool follow = symlinks == Symlinks::Target;
    if (::linkat(AT_FDCWD, path.constData(), AT_FDCWD, keptPath.constData(),
                 follow ? AT_SYMLINK_FOLLOW : 0) == 0)
        return true;
    // These are errors that copying would not cure. EEXIST must also reach the caller unchanged,
    // since BackupCopies::keep tries the next number on it.
    if (errno == EEXIST || errno == ENOENT || errno == ENOSPC || errno == EROFS || errno == EDQUOT)
        return false;
    struct stat info {};
    if ((follow ? ::stat(path.constData(), &info) : ::lstat(path.constData(), &info)) != 0)
        return false;
    // Reached only with AsTheyAre, since stat never reports a link. A relative target is read from
    // the new link's folder, so the second name belongs in the same folder.
    if (S_ISLNK(info.st_mode)) {
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.constData(), target.data(), target.size());
        if (length < 0)
            return false;
        // readlink writes no terminating zero, so its length ends the text.
        target.truncate(length);
        return ::symlink(target.constData(), keptPath.constData()) == 0;
    }
    return copyBytes(from, to, symlinks);
}

bool DataFile::copyBytes(const QString& from, const QString& to, Symlinks symlinks) {
    const QByteArray path = QFile::encodeName(from);
    const QByteArray keptPath = QFile::encodeName(to);
    const bool follow = symlinks == Symlinks::Target;
    struct stat info {};
    if ((follow ? ::stat(path.constData(), &info) : ::lstat(path.constData(), &info)) != 0)
        return false;
    const int in = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (in < 0)
        return false;
    // O_EXCL makes a name that is taken fail with EEXIST instead of overwriting what is there.
    const int out =
        ::open(keptPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 07777);
    bool copied = out >= 0 && S_ISREG(info.st_mode);
    char buffer[65536];
    // Goes on until a read gives 0: 100,000 bytes can come as 65,536, then 34,464, then 0. An
    // interrupted read is tried again, while a short write ends the copy as failed.
    while (copied) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0 && errno == EINTR)
            continue;
        copied = got > 0 && ::write(out, buffer, size_t(got)) == got;
    }
    copied = copied && ::fsync(out) == 0;
    // Closing and unlinking can change errno, so the cause is saved first and put back at the end.
    const int saved = errno;
    ::close(in);
    // A half-written copy is removed, but only when this call made it: after EEXIST out is
    // negative and the other file stays.
    if (out >= 0) {
        ::close(out);
        if (!copied)
            ::unlink(keptPath.constData());
    }
    errno = copied ? 0 : (saved ? saved : EIO);
    return copied;
}

namespace {

// What replaceFile is to replace. A keptAs that is set also switches it to keeping the old file
// aside.
struct ReplaceCore {
    QString path;          // the file as found on disk
    QString canonicalName; // the name a kept file takes, with .damaged after it
    // Set when the file could not be read whole: the name it was kept under comes back here.
    QString* keptAs = nullptr;
};

// Everything that can fail while writing happens on the temporary, so the file itself is untouched
// until the rename. Each failure before that removes the temporary.
FileResult replaceFile(const ReplaceCore& how, const std::function<FileResult(QIODevice&)>& writeContent) {
    const bool keeping = how.keptAs != nullptr;
    // A sound file behind a link is written at its target, so the link stays; a damaged one is
    // kept aside as the link it is, and the new file takes the link's place.
    const QString path = keeping ? how.path : replaceTarget(how.path);
    const QFileInfo target(path);
    const QString dir = target.absolutePath();
    const QByteArray native = QFile::encodeName(path);
    const auto failure = [&](const QString& why) { return FileResult::failure(path, why); };
    struct stat existing {};
    struct stat entry {};
    const bool exists = ::stat(native.constData(), &existing) == 0;
    const bool hasEntry = ::lstat(native.constData(), &entry) == 0;
    if (!keeping && exists && !S_ISREG(existing.st_mode))
        return failure(QStringLiteral("not a regular file"));
    // The mode and owner carry over from a regular file; a new file, or one taking the place of
    // something else, gets the usual ones.
    const bool carryOver = keeping ? hasEntry && S_ISREG(entry.st_mode) : exists;
    // Read only where carryOver is true, since otherwise the stat may have failed and left nothing
    // to go by.
    const struct stat& from = keeping ? entry : existing;

    // It lies in the file's own folder because a rename cannot cross file systems. The pattern
    // must agree with the one removeLeftovers looks for.
    QByteArray temporary = QFile::encodeName(dir + QStringLiteral("/.") + target.fileName() +
                                             QStringLiteral(".quillo-tmp-XXXXXX"));
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failure(systemError());
    const auto fail = [&](FileResult why) {
        ::close(fd);
        ::unlink(temporary.constData());
        return why;
    };
    // The owner is set before the mode, since a change of owner can clear the set-user-ID and
    // set-group-ID bits.
    if (carryOver && (from.st_uid != ::geteuid() || from.st_gid != ::getegid())) {
        // Only root, or a member of the group, may give the file away; the mode still carries over.
        (void)::fchown(fd, from.st_uid, from.st_gid);
    }
    // mkostemp makes the file readable and writable by its owner alone, and fchmod ignores the
    // umask, so newFileMode has already taken it off.
    if (::fchmod(fd, carryOver ? from.st_mode & 07777 : newFileMode()) != 0)
        return fail(failure(systemError()));

    QFile out;
    // The descriptor stays ours, so that it can still be synced after out is closed and the result
    // of its own close checked.
    if (!out.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return fail(failure(out.errorString()));
    FileResult written = writeContent(out);
    // Catches a device error that the writer did not report.
    if (written && out.error() != QFileDevice::NoError)
        written = FileResult::failure(out.errorString());
    out.close();
    if (!written)
        return fail(failure(written.reason.isEmpty() ? written.error : written.reason));
    // Synced before the rename, or a crash could leave the file's name on content that never
    // reached the disk.
    if (::fsync(fd) != 0)
        return fail(failure(systemError()));
    // close can still report a failed write. The descriptor is not to be closed a second time, so
    // fail is not used from here on.
    if (::close(fd) != 0) {
        const QString error = systemError();
        ::unlink(temporary.constData());
        return failure(error);
    }
    const auto unlinkTemporary = [&](const QString& why) {
        ::unlink(temporary.constData());
        return failure(why);
    };
    QByteArray kept;
    // The second name comes before the rename, so the old content has a name at every moment. With
    // nothing there, keptAs stays empty.
    if (keeping && hasEntry) {
        const QString keptName = freeKeepAsideName(dir, how.canonicalName);
        kept = QFile::encodeName(dir + u'/' + keptName);
        if (!DataFile::secondName(path, QFile::decodeName(kept), DataFile::Symlinks::AsTheyAre))
            return unlinkTemporary(QStringLiteral("cannot keep it as %1: %2").arg(keptName, systemError()));
        *how.keptAs = keptName;
    }
    if (::rename(temporary.constData(), native.constData()) != 0) {
        const QString error = systemError();
        // The old file still stands under its own name, so the second one is taken back and no
        // kept file is reported.
        if (!kept.isEmpty()) {
            ::unlink(kept.constData());
            how.keptAs->clear();
        }
        return unlinkTemporary(error);
    }
    syncDirectory(dir);
    // This save's own temporary has been renamed by now, so what still matches is left from other
    // saves.
    removeLeftovers(dir, target.fileName());
    return FileResult::success();
}

} // namespace

FileResult DataFile::replace(const QString& canonicalName,
                             const std::function<FileResult(QIODevice&)>& writeContent) {
    return replaceFile({resolve(canonicalName), canonicalName}, writeContent);
}

// Takes the path as given, without the search for another letter case.
FileResult DataFile::replaceAt(const QString& path,
                               const std::function<FileResult(QIODevice&)>& writeContent) {
    return replaceFile({path, QFileInfo(path).fileName()}, writeContent);
}

// keptAs is filled in during the call. It is empty when there was nothing to keep or the replace
// failed.
DataFile::Replaced DataFile::replaceDamaged(const QString& canonicalName, const QByteArray& content) {
    Replaced result;
    if (content.size() > kMaxReadBytes)
        result.status = FileResult::textTooLong(content.size(), kMaxReadBytes);
    else
        result.status =
            replaceFile({resolve(canonicalName), canonicalName, &result.keptAs}, writing(content));
    return result;
}

// Only a forecast: replaceDamaged looks for a free name again, so its keptAs tells the name really
// used.
QString DataFile::keepAsideName(const QString& canonicalName) {
    return freeKeepAsideName(QFileInfo(resolve(canonicalName)).absolutePath(), canonicalName);
}

// Starts writing the pages so far to disk without waiting for them, which leaves less for the
// final fsync. A length of 0 means up to the end of the file. A device that is not a file is left
// alone.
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
    // The last close of a file that has lost its name frees its blocks, which can take long for a
    // large one. The duplicate keeps the file alive past file.close(), and a thread closes it in
    // the background. Without a duplicate, file.close() does that work itself; without a thread,
    // the duplicate is closed here.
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
    // A failed open is returned as it is, and nothing is written.
    if (result)
        result = appender.write(content);
    return result;
}

FileResult DataFile::remove(const QString& canonicalName) {
    QFile file(resolve(canonicalName));
    // A file that is already gone counts as removed.
    if (!file.exists() || file.remove())
        return FileResult::success();
    return FileResult::failure(file.fileName(), file.errorString());
}

} // namespace quillo
