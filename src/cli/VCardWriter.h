#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quillo {

struct ContactRecord;

// Contacts as vCard 4.0 (RFC 6350): N, FN, ORG, TITLE, ADR (the suite as the extended address),
// the four telephones with their types, and a NOTE with the quick facts and the next planned
// contact. Texts are escaped and lines folded at 75 octets as the RFC asks, in UTF-8.
class VCardWriter {
public:
    static QByteArray card(const ContactRecord& contact);

    // A text value with backslash, comma, semicolon and line breaks escaped.
    static QString escaped(const QString& text);
    // "NAME:value" folded into lines of at most 75 octets, each ended by CR LF; a fold never
    // splits a UTF-8 character.
    static QByteArray folded(const QByteArray& line);
};

} // namespace quillo
