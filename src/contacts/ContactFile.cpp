#include "contacts/ContactFile.h"

#include "common/DataFile.h"

#include <QFile>
#include <QtEndian>

#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace quillo {

const QString ContactFile::kFileName = QStringLiteral("contact.DAT");

namespace {

constexpr qint64 kSize = ContactRecord::kSize;

FileResult failure(const QString& why) {
    return FileResult::failure(ContactFile::kFileName, why);
}

// Opens the file for a change in place, creating it when missing; it must be a regular file.
FileResult open(QFile& file, QIODevice::OpenMode mode) {
    const QString path = DataFile::resolve(ContactFile::kFileName);
    QString error;
    const int flags = mode.testFlag(QIODevice::WriteOnly) ? O_RDWR | O_CREAT : O_RDONLY;
    const int fd = DataFile::openRegular(path, flags, error);
    if (fd < 0)
        return failure(error);
    file.setFileName(path);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failure(file.errorString());
    }
    if (file.size() > ContactFile::kMaxSize)
        return failure(QStringLiteral("%1 bytes, more than a contact file holds").arg(file.size()));
    return FileResult::success();
}

ContactRecord recordAt(QByteArrayView bytes, qint64 index,
                       ContactRecord::Fields fields = ContactRecord::kAllFields) {
    ContactRecord record = ContactRecord::fromBytes(bytes.sliced(index * kSize, kSize), fields);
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

// The whole records of a file, numbered anew from 1 by their places, with one record changed:
// put at recordNumber (count + 1 adds it), or taken out when there is none.
QByteArray changedRecords(QByteArrayView bytes, int recordNumber,
                          const std::optional<ContactRecord>& record) {
    const qint64 count = bytes.size() / kSize;
    QByteArray records = bytes.first(count * kSize).toByteArray();
    const qint64 at = qint64(recordNumber - 1) * kSize;
    if (record) {
        ContactRecord numbered = *record;
        numbered.recNumber = recordNumber;
        const QByteArray written = numbered.toBytes();
        if (recordNumber > count)
            records += written;
        else
            records.replace(at, kSize, written);
        return records;
    }
    // The records are copied byte for byte; only their numbers change to their new places.
    records.remove(at, kSize);
    for (qint64 i = 0; i < count - 1; ++i)
        qToLittleEndian<qint32>(qint32(i + 1), records.data() + i * kSize);
    return records;
}

// Writes record n (1..count), a new record after the last one when there is no n, or, without a
// record, takes record n out and closes the file up. A damaged file is rewritten whole, its whole
// records with the change, and kept aside; a deletion rewrites the file too.
ContactFile::Written change(std::optional<int> recordNumber, const std::optional<ContactRecord>& record) {
    ContactFile::Written result;
    QFile file;
    if (!(result.status = open(file, QIODevice::ReadWrite | QIODevice::Unbuffered)))
        return result;
    const qint64 count = file.size() / kSize;
    const bool adding = !recordNumber;
    const qint64 number = recordNumber.value_or(count + 1);
    if (number < 1 || number > count + (adding ? 1 : 0)) {
        result.status = failure(QStringLiteral("no record %1").arg(number));
        return result;
    }
    const bool damaged = file.size() % kSize != 0;
    if (!damaged && record) {
        result.status = writeRecord(file, int(number), *record);
    } else {
        const QByteArray bytes = file.readAll();
        if (bytes.size() != file.size()) {
            result.status = failure(file.errorString());
            return result;
        }
        file.close();
        const QByteArray changed = changedRecords(bytes, int(number), record);
        if (damaged) {
            const DataFile::Replaced replaced = DataFile::replaceDamaged(ContactFile::kFileName, changed);
            result.status = replaced.status;
            result.setAsideAs = replaced.keptAs;
        } else {
            result.status = DataFile::replace(ContactFile::kFileName, changed);
        }
    }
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
    const DataFile::ReadResult file = DataFile::readAll(kFileName, kMaxSize);
    static_cast<ReadOutcome&>(result) = file;
    if (!file.ok())
        return result;
    const qint64 count = file.data.size() / kSize;
    if (file.data.size() % kSize != 0) {
        result.status = ReadStatus::Damaged;
        result.error = kFileName + QStringLiteral(": its length is not a whole number of records");
    }
    result.records.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        result.records.append(recordAt(file.data, i, fields));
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
    return change(std::nullopt, record);
}

ContactFile::Written ContactFile::update(int recordNumber, const ContactRecord& record) {
    return change(recordNumber, record);
}

ContactFile::Written ContactFile::remove(int recordNumber) {
    return change(recordNumber, std::nullopt);
}

} // namespace quillo
