#include "contacts/ContactFile.h"

#include "common/DataFile.h"
#include "common/ScratchFileReplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <optional>

namespace quillo {

const QString ContactFile::kFileName = QStringLiteral("contact.DAT");
const QString ContactFile::kScratchName = QStringLiteral("~~cont.DAT");

namespace {

constexpr qint64 kSize = ContactRecord::kSize;

FileResult failure(const QString& why) {
    return FileResult::failure(ContactFile::kFileName + QStringLiteral(": ") + why);
}

// A FIFO or a device in the file's place would block or never end.
bool isUsable(const QString& path) {
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

FileResult open(QFile& file, QIODevice::OpenMode mode) {
    file.setFileName(DataFile::resolve(ContactFile::kFileName));
    if (!isUsable(file.fileName()))
        return failure(QStringLiteral("not a regular file"));
    if (!file.open(mode))
        return failure(file.errorString());
    if (file.size() > ContactFile::kMaxSize)
        return failure(QStringLiteral("%1 bytes, more than a contact file holds").arg(file.size()));
    return FileResult::success();
}

QString freeDamagedName(const QString& path) {
    const QString base = path + QStringLiteral(".damaged");
    QString name = base;
    for (int n = 1; QFileInfo::exists(name); ++n)
        name = base + QLatin1Char('.') + QString::number(n);
    return name;
}

// Before a damaged file is written, it is copied aside whole; setAsideAs names the copy.
FileResult copyAsideIfDamaged(QFile& file, QString& setAsideAs) {
    if (file.size() % kSize == 0)
        return FileResult::success();
    const QString copy = freeDamagedName(file.fileName());
    if (!QFile::copy(file.fileName(), copy))
        return failure(QStringLiteral("cannot copy the damaged file aside as ") + copy);
    setAsideAs = copy;
    return FileResult::success();
}

ContactRecord recordAt(const QByteArray& bytes, qint64 index,
                       ContactRecord::Fields fields = ContactRecord::kAllFields) {
    ContactRecord record =
        ContactRecord::fromBytes(QByteArrayView(bytes).sliced(index * kSize, kSize), fields);
    record.recNumber = qint32(index + 1);
    return record;
}

// Writes one whole record at its place; a write that fails part-way is cut back off.
FileResult writeRecord(QFile& file, int recordNumber, ContactRecord record) {
    record.recNumber = recordNumber;
    const QByteArray bytes = record.toBytes();
    const qint64 at = qint64(recordNumber - 1) * kSize;
    const qint64 sizeBefore = file.size();
    if (!file.seek(at) || file.write(bytes) != kSize || !file.flush()) {
        const QString why = file.errorString();
        if (at >= sizeBefore)
            file.resize(sizeBefore);
        return failure(why);
    }
    return FileResult::success();
}

// Writes record n (1..count), or a new record after the last one when there is no n.
ContactFile::Written writeAt(std::optional<int> recordNumber, const ContactRecord& record) {
    ContactFile::Written result;
    QFile file;
    if (!(result.status = open(file, QIODevice::ReadWrite | QIODevice::Unbuffered)))
        return result;
    const qint64 count = file.size() / kSize;
    const qint64 number = recordNumber.value_or(count + 1);
    if (number < 1 || number > count + (recordNumber ? 0 : 1)) {
        result.status = failure(QStringLiteral("no record %1").arg(number));
        return result;
    }
    if (!(result.status = copyAsideIfDamaged(file, result.setAsideAs)))
        return result;
    // Once the damaged file is safe, the bytes beyond its whole records go.
    if (file.size() % kSize != 0 && !file.resize(count * kSize)) {
        result.status = failure(file.errorString());
        return result;
    }
    result.status = writeRecord(file, int(number), record);
    if (result.status)
        result.recordNumber = int(number);
    return result;
}

} // namespace

FileResult ContactFile::ensureExists() {
    QFile file;
    return open(file, QIODevice::ReadWrite | QIODevice::Unbuffered);
}

ContactFile::Records ContactFile::readAll(ContactRecord::Fields fields) {
    Records result;
    QFile file;
    file.setFileName(DataFile::resolve(kFileName));
    if (!file.exists())
        return result;
    result.status = open(file, QIODevice::ReadOnly);
    if (!result.status)
        return result;
    const qint64 size = file.size();
    const QByteArray bytes = file.read(size);
    if (bytes.size() < size)
        result.status = failure(file.errorString());
    result.damaged = size % kSize != 0;
    const qint64 count = bytes.size() / kSize;
    result.records.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        result.records.append(recordAt(bytes, i, fields));
    return result;
}

ContactFile::Record ContactFile::read(int recordNumber) {
    Record result;
    QFile file;
    result.status = open(file, QIODevice::ReadOnly);
    if (!result.status)
        return result;
    if (recordNumber < 1 || qint64(recordNumber) > file.size() / kSize) {
        result.status = failure(QStringLiteral("no record %1").arg(recordNumber));
        return result;
    }
    QByteArray bytes;
    if (!file.seek(qint64(recordNumber - 1) * kSize) || (bytes = file.read(kSize)).size() != kSize) {
        result.status = failure(file.errorString());
        return result;
    }
    result.record = recordAt(bytes, 0);
    result.record.recNumber = recordNumber;
    return result;
}

ContactFile::Written ContactFile::add(const ContactRecord& record) {
    return writeAt(std::nullopt, record);
}

ContactFile::Written ContactFile::update(int recordNumber, const ContactRecord& record) {
    return writeAt(recordNumber, record);
}

ContactFile::Written ContactFile::remove(int recordNumber) {
    Written result;
    QByteArray compacted;
    {
        QFile file;
        if (!(result.status = open(file, QIODevice::ReadWrite | QIODevice::Unbuffered)))
            return result;
        const qint64 count = file.size() / kSize;
        if (recordNumber < 1 || recordNumber > count) {
            result.status = failure(QStringLiteral("no record %1").arg(recordNumber));
            return result;
        }
        const QByteArray bytes = file.read(count * kSize);
        if (bytes.size() != count * kSize) {
            result.status = failure(file.errorString());
            return result;
        }
        if (!(result.status = copyAsideIfDamaged(file, result.setAsideAs)))
            return result;
        // The records are copied byte for byte; only their numbers change to their new places.
        compacted = bytes.left((recordNumber - 1) * kSize) + bytes.sliced(recordNumber * kSize);
        for (qint64 i = 0; i < count - 1; ++i)
            qToLittleEndian<qint32>(qint32(i + 1), compacted.data() + i * kSize);
    }
    result.status = ScratchFileReplace::replace(kFileName, kScratchName, compacted);
    if (result.status)
        result.recordNumber = recordNumber;
    return result;
}

QString ContactFile::setAsideMessage(const QString& copyName) {
    return QStringLiteral(
               "CONTACT.DAT was damaged: its length is not a whole number of contact records. It was "
               "copied as it was to %1 before the change was saved; the whole records stay in "
               "CONTACT.DAT.")
        .arg(QDir::toNativeSeparators(QFileInfo(copyName).absoluteFilePath()));
}

} // namespace quillo
