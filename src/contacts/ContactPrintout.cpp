/*
 * Prints contacts as a report, a phone book or labels, and prints a history text. Each print
 * method writes its lines to the Printer it is given and ends the document with endDoc, whose
 * result it returns. The font settings made here are not put back afterwards, so a printer used
 * again keeps them. Texts come from the record either trimmed or as stored, depending on whether
 * something follows them closely on the line.
 */
#include "contacts/ContactPrintout.h"

#include "common/WindowLook.h"
#include "platform/Printer.h"

namespace quillo {

QString ContactPrintout::fixedPitchFont() {
    return WindowLook::fixedPitchFamily();
}

namespace {

constexpr int kIndent = 5;
using F = ContactField;

// Empty fields keep their place: last name Smith, no first name and title Dr. give "Smith, , Dr.".
QString joined(const ContactRecord& c, std::initializer_list<ContactField> fields) {
    QStringList parts;
    for (const ContactField field : fields)
        parts << c.trimmed(field);
    return parts.join(QStringLiteral(", "));
}

void printIndented(Printer& printer, const QString& text) {
    printer.printAtColumn(kIndent, text);
    printer.newLine();
}

} // namespace

// An empty list skips the loop but still reaches endDoc, as in phoneBook and allLabels.
bool ContactPrintout::report(Printer& printer, const QList<ContactRecord>& contacts) {
    for (const ContactRecord& c : contacts) {
        printIndented(printer, joined(c, {F::LastName, F::FirstName, F::TitleName}) + QStringLiteral(", ") +
                                   c.trimmed(F::CompanyName).toUpper());
        printIndented(printer, joined(c, {F::StreetName, F::SuiteName, F::CityName}) + QStringLiteral(", ") +
                                   c.trimmed(F::StateName).toUpper() + QStringLiteral(", ") +
                                   c.trimmed(F::ZipCode));
        printIndented(printer, QStringLiteral("Office: ") + c.trimmed(F::OfficePhone) +
                                   QStringLiteral(" - Fax: ") + c.trimmed(F::FaxPhone) +
                                   QStringLiteral(" - Home: ") + c.trimmed(F::HomePhone) +
                                   QStringLiteral(" - Other: ") + c.trimmed(F::ModemPhone));
        printIndented(printer, joined(c, {F::Fact1, F::Fact2, F::Fact3}));
        printer.printLine(QString(78, QLatin1Char('-')));
        printer.printLine();
    }
    return printer.endDoc();
}

bool ContactPrintout::phoneBook(Printer& printer, const QList<ContactRecord>& contacts) {
    printer.setFontName(fixedPitchFont());
    // Turned off explicitly because thisLabel and history leave bold on in the printer they used.
    printer.setFontBold(false);
    for (const ContactRecord& c : contacts) {
        // Ann Smith of Acme becomes "Smith, A.  - ACME". The initial is the first stored
        // character, so a leading blank in the first name would be printed in its place.
        printIndented(printer, c.trimmed(F::LastName) + QStringLiteral(", ") +
                                   c.stored(F::FirstName).left(1) + QStringLiteral(".  - ") +
                                   c.trimmed(F::CompanyName).toUpper());
        printIndented(printer, QStringLiteral("Office: ") + c.trimmed(F::OfficePhone));
        printIndented(printer, QStringLiteral(" - Fax: ") + c.trimmed(F::FaxPhone));
        printIndented(printer, QStringLiteral(" - Home: ") + c.trimmed(F::HomePhone));
        printIndented(printer, QStringLiteral(" - Other: ") + c.trimmed(F::ModemPhone));
        printer.printLine(QString(49, QLatin1Char('-')));
    }
    return printer.endDoc();
}

// The number of lines must stay at six whatever the contact holds, or the labels after it would
// drift off their places. With a suite the count is 3 + 1 + 1 + 1; without one it is 3 + 1 + 2.
QStringList ContactPrintout::labelLines(const ContactRecord& c) {
    QStringList lines{c.trimmed(F::FirstName) + QLatin1Char(' ') + c.stored(F::LastName),
                      c.stored(F::CompanyName), c.stored(F::StreetName)};
    const bool suite = !c.trimmed(F::SuiteName).isEmpty();
    if (suite)
        lines << c.stored(F::SuiteName);
    lines << c.trimmed(F::CityName) + QStringLiteral(", ") + c.stored(F::StateName) + QLatin1Char(' ') +
                 c.stored(F::ZipCode);
    // Makes up for the missing suite line below the city rather than above it, so the address has
    // no gap in the middle.
    if (!suite)
        lines << QString();
    lines << QString();
    return lines;
}

bool ContactPrintout::allLabels(Printer& printer, const QList<ContactRecord>& contacts) {
    for (const ContactRecord& c : contacts) {
        for (const QString& line : labelLines(c))
            printer.printLine(line);
    }
    return printer.endDoc();
}

bool ContactPrintout::thisLabel(Printer& printer, const ContactRecord& contact) {
    printer.setFontBold(true);
    for (const QString& line : labelLines(contact))
        printer.printLine(line);
    return printer.endDoc();
}

bool ContactPrintout::history(Printer& printer, const QString& viewText) {
    printer.setFontBold(true);
    printer.printLine();
    // Empty parts are kept, so blank lines in the history print as blank lines, and a text ending
    // in a line break adds one more. A lone "\n" does not split a line here.
    for (const QString& line : viewText.split(QStringLiteral("\r\n")))
        printer.printLine(line);
    return printer.endDoc();
}

} // namespace quillo
