#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace quillo {

struct ContactRecord;

// Contacts as vCard 4.0 (RFC 6350): PRODID, UID, N, FN, ORG, TITLE, ADR (the suite as the
// extended address), the four telephones with their types, and a NOTE with the quick facts and the
// next planned contact. Texts are escaped and lines folded at 75 octets as the RFC asks, in UTF-8.
// No REV: an export's time would change every card on every export.
class VCardWriter {
public:
    static QByteArray card(const ContactRecord& contact, const QString& uid);

    // The cards' UIDs, the same from export to export: a name-based UUID (version 5) of the first
    // name, last name and company; a second, third ... contact of the same three gets -2, -3 ...
    // in file order.
    static QStringList uids(const QList<ContactRecord>& contacts);

    // A text value with backslash, comma, semicolon and line breaks escaped.
    static QString escaped(const QString& text);
};

} // namespace quillo
