/*
 * Builds the lines and titles of a calls list from the contact file. fill() runs the whole path:
 * it makes sure the file exists and reads the records, then linesFor() keeps those due on the day
 * and formats each with line(). No records are kept between calls, so each fill reads the file
 * anew.
 */
#include "contacts/CallsPlanned.h"

#include "contacts/ContactFile.h"

namespace quillo {

const QString CallsPlanned::kFailureMessage = QStringLiteral(
    "Unable to load contact data.  Make sure the file, CONTACT.DAT is in the same directory as The Quillo "
    "Planner (QUILLO.EXE) and try again.");

namespace {
const QString kTitleStart = QStringLiteral("These are the CONTACTS you planned for ");
}

QString CallsPlanned::separator(List list) {
    return QString(list == List::Today ? 7 : 2, QLatin1Char(' '));
}

QString CallsPlanned::designTitle(List list) {
    return list == List::Today ? QStringLiteral("remCalls") : QStringLiteral("SkCalls");
}

QString CallsPlanned::todayTitle(const QString& dateCaption) {
    return kTitleStart + dateCaption;
}

// For 5 March 2007 the title ends in " 3 / 5 / 07": the year is cut to 2007 % 100 = 7 and padded
// to two digits.
QString CallsPlanned::dayTitle(const QDate& day) {
    return kTitleStart + QStringLiteral(" %1 / %2 / %3")
                             .arg(day.month())
                             .arg(day.day())
                             .arg(day.year() % 100, 2, 10, QLatin1Char('0'));
}

QString CallsPlanned::line(const ContactRecord& record, const QString& separator) {
    return record.stored(ContactField::LastName) + separator + record.stored(ContactField::FirstName) +
           separator + record.stored(ContactField::PurposeName) + separator +
           record.stored(ContactField::OfficePhone);
}

QStringList CallsPlanned::linesFor(const QList<ContactRecord>& records, int dayNumber,
                                   const QString& separator) {
    QStringList lines;
    for (const ContactRecord& record : records) {
        if (record.nextDate == dayNumber)
            lines << line(record, separator);
    }
    return lines;
}

CallsPlanned::Fill CallsPlanned::fill(List list, int dayNumber) {
    // This opens the file for writing as well, so a file that may only be read ends as a failure
    // with no lines.
    if (!ContactFile::ensureExists())
        return {false, {}};
    using R = ContactRecord;
    // Only the text fields line() prints are asked for; one added there has to be added here too.
    const ContactFile::Records read =
        ContactFile::readAll(R::field(ContactField::LastName) | R::field(ContactField::FirstName) |
                             R::field(ContactField::PurposeName) | R::field(ContactField::OfficePhone));
    return {!read.unreadable(), linesFor(read.records, dayNumber, separator(list))};
}

} // namespace quillo
