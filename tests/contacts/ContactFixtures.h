#pragma once

#include "contacts/ContactRecord.h"

#include <QByteArray>
#include <QList>

namespace quillo::test {

// A contact with the fields a test cares about; the rest stay empty.
inline ContactRecord contact(const QString& first, const QString& last, const QString& company = {},
                             int nextDate = 0, const QString& purpose = {}, const QString& office = {}) {
    ContactRecord record;
    record.firstName = first;
    record.lastName = last;
    record.companyName = company;
    record.nextDate = nextDate;
    record.purposeName = purpose;
    record.officePhone = office;
    return record;
}

// The bytes of contact.DAT holding the records, numbered by their places.
inline QByteArray contactFile(QList<ContactRecord> records) {
    QByteArray bytes;
    for (qsizetype i = 0; i < records.size(); ++i) {
        records[i].recNumber = qint32(i + 1);
        bytes += records[i].toBytes();
    }
    return bytes;
}

} // namespace quillo::test
