#pragma once

#include "common/FileResult.h"
#include "contacts/ContactRecord.h"

#include <QList>
#include <QString>

namespace quillo {

// contact.DAT: the contact records one after the other, record n (from 1) at byte (n - 1) * 320,
// no header. The file is opened for each operation, so every reader sees the last write.
//
// A file whose length is not a multiple of 320 is damaged: its whole records are read as usual,
// and the first write rewrites the file with them and keeps the damaged file aside whole (its new
// name comes back with the write), so no partial record is ever written or lost unseen.
class ContactFile {
public:
    static const QString kFileName; // "contact.DAT"
    // Beyond this the file is not read at all (a damaged or foreign file, not an address book).
    static constexpr qint64 kMaxSize = 16 * 1024 * 1024;

    // Damaged when bytes stand beyond the last whole record.
    struct Records : ReadOutcome {
        QList<ContactRecord> records; // in record order
    };
    struct Record {
        FileResult status;
        ContactRecord record;
    };
    struct Written {
        FileResult status;
        int recordNumber = 0; // the record added, updated or deleted
        // The name a damaged file is kept under since this write, if it was damaged.
        QString setAsideAs;
    };

    // The tracker's open: a missing file is created empty.
    static FileResult ensureExists();
    // Every record; RecNumber is the record's position whatever the file holds there. A missing
    // file holds no records. Only the text fields given are read.
    static Records readAll(ContactRecord::Fields fields = ContactRecord::kAllFields);
    static Record read(int recordNumber);
    // Stores the record as record count + 1, RecNumber set to that number.
    static Written add(const ContactRecord& record);
    // Overwrites record n (1..count); RecNumber is written as n.
    static Written update(int recordNumber, const ContactRecord& record);
    // Removes record k and closes the file up: the records behind it move one place forward and
    // take their new numbers. The file is replaced atomically; on any failure it stays as it was.
    static Written remove(int recordNumber);
};

} // namespace quillo
