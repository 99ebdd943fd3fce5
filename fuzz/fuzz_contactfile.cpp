// contact.DAT meets arbitrary bytes: the whole records always come back, each one byte for byte,
// a deletion and an addition change exactly what they should, and a damaged file is set aside whole.
// It works in a temporary working directory of its own, so corpus and artifact paths must be absolute.

#include "contacts/CallsPlanned.h"
#include "contacts/ContactFile.h"
#include "contacts/ContactForm.h"
#include "contacts/ContactIndex.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>

using namespace quillo;

namespace {

constexpr qsizetype kSize = ContactRecord::kSize;

void check(bool condition) {
    if (!condition)
        std::abort();
}

QByteArray readFile(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
}

// The record at a place as the file holds it once numbered by that place.
QByteArray numbered(QByteArray record, qint32 number) {
    qToLittleEndian<qint32>(number, record.data());
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    static const bool entered = QDir::setCurrent(dir.path());
    check(entered);
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype count = input.size() / kSize;

    // Every record decodes and encodes back to its very bytes.
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArray bytes = input.mid(i * kSize, kSize);
        const ContactRecord record = ContactRecord::fromBytes(bytes);
        check(record.toBytes() == bytes);
        // What the windows derive from a record copes with any content.
        const auto form = ContactForm::fromRecord(record).toRecord(record.recNumber);
        check(form.has_value());
        ContactIndex::line(record, ContactIndex::Mode::ByName);
        CallsPlanned::line(record, CallsPlanned::separator(CallsPlanned::List::Today));
    }

    writeFile(ContactFile::kFileName, input);
    const ContactFile::Records read = ContactFile::readAll();
    check(!read.unreadable() && read.records.size() == count &&
          read.damaged() == (input.size() % kSize != 0));
    for (qsizetype i = 0; i < count; ++i)
        check(read.records[i].recNumber == i + 1 &&
              read.records[i].toBytes() == numbered(input.mid(i * kSize, kSize), qint32(i + 1)));

    if (count > 0) {
        // Deleting the first record moves every other one forward, renumbered, bytes unchanged.
        const ContactFile::Written removed = ContactFile::remove(1);
        check(removed.status.ok);
        check(removed.setAsideAs.isEmpty() == !read.damaged());
        if (read.damaged())
            check(readFile(removed.setAsideAs) == input);
        const QByteArray after = readFile(ContactFile::kFileName);
        check(after.size() == (count - 1) * kSize);
        for (qsizetype i = 1; i < count; ++i)
            check(after.mid((i - 1) * kSize, kSize) == numbered(input.mid(i * kSize, kSize), qint32(i)));

        // Adding it again puts it last; reading it back gives it again.
        const ContactFile::Written added = ContactFile::add(read.records[0]);
        check(added.status.ok && added.recordNumber == count && added.setAsideAs.isEmpty());
        const ContactFile::Record again = ContactFile::read(int(count));
        check(again.status.ok && again.record.toBytes() == numbered(input.left(kSize), qint32(count)));
    }

    for (const QString& name : QDir::current().entryList(QDir::Files | QDir::Hidden))
        QFile::remove(name);
    return 0;
}
