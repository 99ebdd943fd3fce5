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
// and before the first write changes it the whole file is copied aside (the copy's name comes back
// with the write), so no partial record is ever written or lost unseen.
class ContactFile {
public:
    static const QString kFileName;    // "contact.DAT"
    static const QString kScratchName; // "~~cont.DAT", the compacted copy a deletion writes
    // Beyond this the file is not read at all (a damaged or foreign file, not an address book).
    static constexpr qint64 kMaxSize = 16 * 1024 * 1024;

    struct Records {
        FileResult status;
        QList<ContactRecord> records; // in record order; as far as they were read on a failure
        bool damaged = false;         // bytes beyond the last whole record
    };
    struct Record {
        FileResult status;
        ContactRecord record;
    };
    struct Written {
        FileResult status;
        int recordNumber = 0; // the record added, updated or deleted
        // Where a damaged file was copied before this write, if it was; also when the write
        // then failed, so the user can be told where the file went either way.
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
    // take their new numbers. The remaining records go into the scratch copy, which then replaces
    // the file; on any failure the file stays as it was.
    static Written remove(int recordNumber);

    // Tells the user where a damaged file was copied (a name setAsideAs gave).
    static QString setAsideMessage(const QString& copyName);
};

} // namespace quillo
