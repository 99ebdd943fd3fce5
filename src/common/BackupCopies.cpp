#include "common/BackupCopies.h"

#include "common/DataFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillo {

const QString BackupCopies::kFolderName = QStringLiteral("backups");

namespace {

constexpr int kMostSuffixes = 10000; // far beyond the copies of one second

QString lastError(const QString& what) {
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// The copy's name: the stamp, then .2, .3 ... when a copy of the same second is there.
QString numbered(const QString& base, int n) {
    return n == 1 ? base : base + u'.' + QString::number(n);
}

void syncFolder(const QString& folder) {
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        // Only the copy's durability depends on it; the copy itself is there either way.
        [[maybe_unused]] const int synced = ::fsync(fd);
        ::close(fd);
    }
}

FileResult makeFolder() {
    const QByteArray folder = native(BackupCopies::kFolderName);
    if (::mkdir(folder.constData(), 0777) == 0) {
        syncFolder(QStringLiteral("."));
        return FileResult::success();
    }
    struct stat info {};
    if (errno == EEXIST && ::stat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        return FileResult::success();
    if (errno == EEXIST)
        return FileResult::failure(BackupCopies::kFolderName + QStringLiteral(" is not a folder"));
    return FileResult::failure(lastError(QStringLiteral("cannot make ") + BackupCopies::kFolderName));
}

// Writes the bytes of the open file to a new file and syncs it; false with the reason in error.
bool copyBytes(int from, int to, QString& error) {
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            error = lastError(QStringLiteral("reading"));
            return false;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer.data() + done, std::size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                error = lastError(QStringLiteral("writing"));
                return false;
            }
            done += put;
        }
    }
    if (::fsync(to) != 0) {
        error = lastError(QStringLiteral("syncing"));
        return false;
    }
    return true;
}

// A byte copy of the file under the first free name of base: written under a temporary name and
// linked into place, so a copy cut short is never taken for a whole one.
BackupCopies::KeepResult copyInto(const QString& source, const QString& canonicalName, const QString& base) {
    QString error;
    const int from = DataFile::openRegular(source, O_RDONLY, error);
    if (from < 0)
        return {FileResult::failure(error), {}, false};
    QByteArray temporary = native(BackupCopies::kFolderName + QStringLiteral("/.") + canonicalName +
                                  QStringLiteral(".quillo-tmp-XXXXXX"));
    const int to = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (to < 0) {
        error = lastError(QStringLiteral("cannot make a copy"));
        ::close(from);
        return {FileResult::failure(error), {}, false};
    }
    const bool copied = copyBytes(from, to, error);
    ::close(from);
    if (::close(to) != 0 && copied)
        error = lastError(QStringLiteral("closing the copy"));
    BackupCopies::KeepResult result{FileResult::failure(error), {}, false};
    for (int n = 1; copied && error.isEmpty() && n <= kMostSuffixes; ++n) {
        const QString target = numbered(base, n);
        if (::link(temporary.constData(), native(target).constData()) == 0) {
            result = {FileResult::success(), target, false};
            break;
        }
        if (errno != EEXIST) {
            result.status = FileResult::failure(lastError(target));
            break;
        }
    }
    ::unlink(temporary.constData());
    return result;
}

// The oldest copies beyond the number kept go; the one just made stays whatever its stamp says
// (a clock set back gives it an older one).
void prune(const QString& canonicalName, const QString& made) {
    const QStringList copies = BackupCopies::copiesOf(canonicalName);
    qsizetype excess = copies.size() - BackupCopies::kKeptPerFile;
    for (const QString& name : copies) {
        if (excess <= 0)
            break;
        const QString path = BackupCopies::kFolderName + u'/' + name;
        if (path != made && QFile::remove(path))
            --excess;
    }
}

} // namespace

QStringList BackupCopies::copiesOf(const QString& canonicalName) {
    const QRegularExpression pattern(QStringLiteral("^%1\\.(\\d{4}-\\d\\d-\\d\\d-\\d{6})(?:\\.(\\d+))?$")
                                         .arg(QRegularExpression::escape(canonicalName)));
    struct Copy {
        QString name;
        QString stamp;
        int n;
    };
    std::vector<Copy> copies;
    const QStringList names = QDir(kFolderName).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch())
            copies.push_back({name, match.captured(1), match.hasCaptured(2) ? match.captured(2).toInt() : 1});
    }
    std::sort(copies.begin(), copies.end(),
              [](const Copy& a, const Copy& b) { return std::tie(a.stamp, a.n) < std::tie(b.stamp, b.n); });
    QStringList sorted;
    for (const Copy& copy : copies)
        sorted << copy.name;
    return sorted;
}

BackupCopies::KeepResult BackupCopies::keep(const QString& canonicalName, const QDateTime& now) {
    const QString source = DataFile::resolve(canonicalName);
    struct stat info {};
    if (::stat(native(source).constData(), &info) != 0) {
        if (errno == ENOENT)
            return {};
        return {FileResult::failure(lastError(source)), {}, false};
    }
    if (!S_ISREG(info.st_mode))
        return {FileResult::failure(source + QStringLiteral(" is not a regular file")), {}, false};
    if (const FileResult folder = makeFolder(); !folder)
        return {folder, {}, false};

    const QString base = kFolderName + u'/' + canonicalName + u'.' +
                         now.toLocalTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    KeepResult result;
    for (int n = 1; n <= kMostSuffixes; ++n) {
        const QString target = numbered(base, n);
        // The link names the file itself, a symlink's target included.
        if (::linkat(AT_FDCWD, native(source).constData(), AT_FDCWD, native(target).constData(),
                     AT_SYMLINK_FOLLOW) == 0) {
            result = {FileResult::success(), target, true};
            break;
        }
        if (errno != EEXIST) {
            // Another file system, or one without links: the bytes are copied instead.
            result = copyInto(source, canonicalName, base);
            break;
        }
    }
    if (result.copyPath.isEmpty())
        return {result.status ? FileResult::failure(base + QStringLiteral(": every name is taken"))
                              : result.status,
                {},
                false};
    syncFolder(kFolderName);
    prune(canonicalName, result.copyPath);
    return result;
}

BackupCopies::KeepResult BackupVisit::keepOnce(const QString& canonicalName, const QDateTime& now) {
    if (const auto copy = copies_.constFind(canonicalName); copy != copies_.constEnd())
        return {FileResult::success(), *copy, false};
    BackupCopies::KeepResult result = BackupCopies::keep(canonicalName, now);
    if (result.status && !result.copyPath.isEmpty())
        copies_.insert(canonicalName, result.copyPath);
    return result;
}

void BackupVisit::afterStep(const QString& canonicalName) {
    const auto copy = copies_.constFind(canonicalName);
    if (copy == copies_.constEnd())
        return;
    struct stat file {};
    struct stat kept {};
    const bool same = ::stat(native(DataFile::resolve(canonicalName)).constData(), &file) == 0 &&
                      ::stat(native(*copy).constData(), &kept) == 0 && file.st_dev == kept.st_dev &&
                      file.st_ino == kept.st_ino;
    if (same) {
        QFile::remove(*copy);
        copies_.erase(copy);
    }
}

} // namespace quillo
