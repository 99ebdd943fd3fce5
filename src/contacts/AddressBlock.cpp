/*
 * Joins a contact's fields into one text, trimming the first name and the city so that the space
 * or comma after them follows the word, not its padding.
 */
#include "contacts/AddressBlock.h"

namespace quillo {

QString AddressBlock::text(const ContactRecord& c) {
    using F = ContactField;
    const QString end = QStringLiteral("\r\n");
    return c.trimmed(F::FirstName) + QLatin1Char(' ') + c.stored(F::LastName) + end +
           c.stored(F::CompanyName) + end + c.stored(F::StreetName) + QStringLiteral("  ") +
           c.stored(F::SuiteName) + end + c.trimmed(F::CityName) + QStringLiteral(", ") +
           c.stored(F::StateName) + QLatin1Char(' ') + c.stored(F::ZipCode) + end;
}

} // namespace quillo
