/*
 * Keeps a data file under a stamped second name before a step changes it, and drops the oldest
 * such names. keep finds the file, makes the folder, tries numbered names until one is free, then
 * prunes. BackupVisit remembers the path of each copy, so later steps of the visit reuse the first
 * one, and afterStep forgets a copy that is still the live file itself. The folder's path is
 * relative, so the process must stay in the data folder.
 */
#include "common/BackupCopies.h"

#include "common/DataFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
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
    // mkdir gives EEXIST for whatever bears the name, so a plain file is told from a folder here.
    // stat follows links, so a link to a folder will do.
    if (errno == EEXIST) {
        struct stat info {};
        if (::stat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode))
            return FileResult::success();
        return FileResult::failure(BackupCopies::kFolderName + QStringLiteral(" is not a folder"));
    }
    return FileResult::failure(lastError(QStringLiteral("cannot make ") + BackupCopies::kFolderName));
}

// The oldest copies beyond the number kept go; the one just made stays whatever its stamp says
// (a clock set back gives it an older one).
void prune(const QString& canonicalName, const QString& made) {
    const QStringList copies = BackupCopies::copiesOf(canonicalName);
    // With 12 copies and 10 to keep, excess is 2, and the list runs oldest first. It falls only on
    // a removal that worked, so a copy that cannot be removed makes the next one go instead.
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
    // The stamp has a fixed width, so comparing it as text puts the times in order. The suffix is
    // compared as a number, so .10 comes after .9.
    std::sort(copies.begin(), copies.end(),
              [](const Copy& a, const Copy& b) { return std::tie(a.stamp, a.n) < std::tie(b.stamp, b.n); });
    QStringList sorted;
    for (const Copy& copy : copies)
        sorted << copy.name;
    return sorted;
}

BackupCopies::KeepResult BackupCopies::keep(const QString& canonicalName, const QDateTime& now, Step step) {
    const QString source = DataFile::resolve(canonicalName);
    struct stat info {};
    if (::stat(native(source).constData(), &info) != 0) {
        // stat follows links, so a link whose target is gone counts as a missing file too.
        if (errno == ENOENT)
            return {};
        return {FileResult::failure(lastError(source)), {}};
    }
    if (!S_ISREG(info.st_mode))
        return {FileResult::failure(source + QStringLiteral(" is not a regular file")), {}};
    if (const FileResult folder = makeFolder(); !folder)
        return {folder, {}};

    const QString base = kFolderName + u'/' + canonicalName + u'.' +
                         now.toLocalTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (int n = 1; n <= kMostSuffixes; ++n) {
        const QString target = numbered(base, n);
        // A hard link costs no writing, since the step puts a new file in the old one's place; it
        // names the file itself, a symlink's target included.
        const bool made = step == Step::Replaces
                              ? DataFile::secondName(source, target, DataFile::Symlinks::Target)
                              : DataFile::copyBytes(source, target, DataFile::Symlinks::Target);
        if (made) {
            // The new name is synced before the older copies are removed.
            syncFolder(kFolderName);
            prune(canonicalName, target);
            return {FileResult::success(), target};
        }
        // Making a name that is taken fails with EEXIST, so no earlier copy is overwritten and no
        // check beforehand is needed. Any other error ends the search.
        if (errno != EEXIST)
            return {FileResult::failure(lastError(target)), {}};
    }
    return {FileResult::failure(base + QStringLiteral(": every name is taken")), {}};
}

BackupCopies::KeepResult BackupVisit::keepOnce(const QString& canonicalName, const QDateTime& now) {
    if (const auto copy = copies_.constFind(canonicalName); copy != copies_.constEnd())
        return {FileResult::success(), *copy};
    BackupCopies::KeepResult result = BackupCopies::keep(canonicalName, now);
    // Neither a missing file nor a failure is remembered, so the next step of the visit tries
    // again.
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
    // The same device and inode mean two names for one file. A copy made by bytes has an inode of
    // its own and stays.
    const bool same = ::stat(native(DataFile::resolve(canonicalName)).constData(), &file) == 0 &&
                      ::stat(native(*copy).constData(), &kept) == 0 && file.st_dev == kept.st_dev &&
                      file.st_ino == kept.st_ino;
    if (same) {
        QFile::remove(*copy);
        copies_.erase(copy);
    }
}

} // namespace quillo
