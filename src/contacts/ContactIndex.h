#pragma once

#include "common/FileResult.h"
#include "contacts/ContactRecord.h"

#include <QList>
#include <QString>

namespace quillo {

// The tracker's index: one line a contact, by name or by company, in the alphabetical order of the
// user's language with letter case ignored.
// A line ends in its record number, which is how a selected line finds its record.
class ContactIndex {
public:
    enum class Mode { ByName, ByCompany };

    struct Line {
        QString text;
        int recordNumber = 0;
    };

    // By name: the last name without trailing spaces, ", ", the first name as stored, seven
    // spaces, a space and the number. By company: the company without trailing spaces, thirty
    // spaces, a space and the number.
    static QString line(const ContactRecord& record, Mode mode);
    // The lines of the records (numbered by their places), in the order the index shows them.
    static QList<Line> lines(const QList<ContactRecord>& records, Mode mode);
    // The index of contact.DAT, reading only the fields it shows.
    struct Filled : ReadOutcome {
        QList<Line> lines;
    };
    static Filled fill(Mode mode);
    // The whole number at the end of a line; 0 when there is none.
    static int recordNumber(const QString& line);
};

} // namespace quillo
