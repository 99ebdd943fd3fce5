#pragma once

#include "contacts/ContactRecord.h"

#include <QList>
#include <QString>

namespace quillo {

class Printer;

// The contacts on paper, in record order: the report, the phone book, address labels, and one
// contact's history. Each call prints one document; false when the printer could not finish it.
class ContactPrintout {
public:
    // The family the phone book is set in, so its columns line up.
    static QString fixedPitchFont();

    // Per contact: name, address, phones and facts at column 5, a rule and an empty line.
    static bool report(Printer& printer, const QList<ContactRecord>& contacts);
    // Per contact: "Last, F.  - COMPANY" and the four phones at column 5, then a rule.
    static bool phoneBook(Printer& printer, const QList<ContactRecord>& contacts);
    // A six-line label per contact, in the printer's current font.
    static bool allLabels(Printer& printer, const QList<ContactRecord>& contacts);
    // One contact's label, in bold.
    static bool thisLabel(Printer& printer, const ContactRecord& contact);
    // The history as the view box shows it, in bold after an empty line; a contact without entries
    // gets the empty line and an empty text.
    static bool history(Printer& printer, const QString& viewText);

    // The six lines of a contact's label.
    static QStringList labelLines(const ContactRecord& contact);
};

} // namespace quillo
