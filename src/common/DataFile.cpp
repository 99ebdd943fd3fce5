#include "common/DataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quillo {

QString DataFile::resolve(const QString& canonicalName) {
    if (QFileInfo::exists(canonicalName))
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

DataFile::ReadStatus DataFile::openForReading(const QString& canonicalName, QFile& file, QString& error) {
    file.setFileName(resolve(canonicalName));
    if (!file.exists())
        return ReadStatus::Missing;
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return ReadStatus::Failed;
    }
    return ReadStatus::Ok;
}

DataFile::ReadResult DataFile::readAll(const QString& canonicalName) {
    ReadResult result;
    QFile file;
    result.status = openForReading(canonicalName, file, result.error);
    if (result.status != ReadStatus::Ok)
        return result;
    result.data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result = {ReadStatus::Failed, {}, file.errorString()};
    }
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
    QSaveFile file(resolve(canonicalName));
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::failure(file.errorString());
    FileResult written = writeContent(file);
    // Qt 6.4 commits even after its own flush failed (a full disk), so the flush is checked here.
    if (written && (!file.flush() || file.error() != QFileDevice::NoError))
        written = FileResult::failure(file.errorString());
    if (!written) {
        file.cancelWriting();
        return written;
    }
    if (!file.commit())
        return FileResult::failure(file.errorString());
    return FileResult::success();
}

FileResult DataFile::append(const QString& canonicalName, const QByteArray& content) {
    QFile file(resolve(canonicalName));
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return FileResult::failure(file.errorString());
    QByteArray bytes;
    // A torn last line gets its line end first, so the new records stand on lines of their own.
    const qint64 size = file.size();
    if (size > 0) {
        char last = '\n';
        if (!file.seek(size - 1) || !file.getChar(&last))
            return FileResult::failure(file.errorString());
        // Cut between CR and LF, the line needs only its LF to stay readable.
        if (last == '\r')
            bytes = "\n";
        else if (last != '\n')
            bytes = "\r\n";
    }
    bytes += content;
    if (file.write(bytes) != bytes.size()) {
        // A half-written record would read as a bad line: cut the file back to what it held.
        const QString error = file.errorString();
        file.resize(size);
        return FileResult::failure(error);
    }
    return FileResult::success();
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
    const QString base = path + QStringLiteral(".damaged");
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
