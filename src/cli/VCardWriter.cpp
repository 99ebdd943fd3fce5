/*
 * Turns contact records into vCard text. The record's texts pass through field, which cleans them,
 * and then through escaped or structured before card adds each line folded and in UTF-8. uids goes
 * over the whole list at once, because the number given to a repeated contact depends on those
 * before it; card then takes the UID it is handed.
 */
#include "cli/VCardWriter.h"

#include "cli/ContentLines.h"
#include "cli/IcsExport.h"
#include "cli/OutputText.h"
#include "common/DayNumber.h"
#include "contacts/ContactRecord.h"

#include <QHash>
#include <QUuid>

namespace quillo {

namespace {

// A field as the card shows it: no control characters (a damaged record may hold any byte), no
// blanks around it.
QString field(const ContactRecord& contact, ContactField f) {
    return OutputText::oneLine(contact.trimmed(f)).trimmed();
}

// The components of a structured value, each escaped, joined by semicolons.
QString structured(const QStringList& components) {
    // Escaping comes before joining, so a semicolon inside a component stays distinct from the
    // separators: a;b and c give a\;b;c.
    QStringList escaped;
    for (const QString& c : components)
        escaped << VCardWriter::escaped(c);
    return escaped.join(QLatin1Char(';'));
}

} // namespace

QString VCardWriter::escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') || c == QLatin1Char(',') || c == QLatin1Char(';')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == QLatin1Char('\r')) {
            // CR LF is one line break: the LF is skipped so that it does not give a second \n.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            out += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
        } else {
            out += c;
        }
    }
    return out;
}

// Version 5 hashes the namespace and the name, so the same three fields give the same UUID each
// time. Changing the namespace, the order of the fields or the separator would give the contacts
// new UIDs, and a folder export would write every card anew.
QStringList VCardWriter::uids(const QList<ContactRecord>& contacts) {
    // Ours alone, so the UIDs are no other program's.
    static const QUuid kNamespace(QStringLiteral("524d18cb-9051-48f6-9cb5-ced9df6da772"));
    QStringList result;
    QHash<QString, int> seen;
    for (const ContactRecord& contact : contacts) {
        const QString name =
            QStringList{field(contact, ContactField::FirstName), field(contact, ContactField::LastName),
                        field(contact, ContactField::CompanyName)}
                .join(QChar(0x1F));
        QString uid = QStringLiteral("urn:uuid:") +
                      QUuid::createUuidV5(kNamespace, name).toString(QUuid::WithoutBraces);
        // The count goes up for each contact, but the first gets no suffix. Taking an earlier one
        // of the same name out of the list therefore renumbers those after it.
        if (const int n = ++seen[name]; n > 1)
            uid += QLatin1Char('-') + QString::number(n);
        result << uid;
    }
    return result;
}

QByteArray VCardWriter::card(const ContactRecord& contact, const QString& uid) {
    QByteArray out;
    const auto add = [&out](const QString& nameAndValue) {
        ContentLines::appendFolded(out, nameAndValue.toUtf8());
    };
    const QString first = field(contact, ContactField::FirstName);
    const QString last = field(contact, ContactField::LastName);
    const QString company = field(contact, ContactField::CompanyName);

    add(QStringLiteral("BEGIN:VCARD"));
    add(QStringLiteral("VERSION:4.0"));
    add(QStringLiteral("PRODID:") + QLatin1String(IcsExport::kProductId));
    add(QStringLiteral("UID:") + uid);
    // The order is fixed: family name, given name, additional names, prefixes, suffixes. The last
    // three are empty but keep their places.
    add(QStringLiteral("N:") + structured({last, first, QString(), QString(), QString()}));
    // FN is required; a contact without a name goes by its company.
    QString fullName = QStringList{first, last}.join(QLatin1Char(' ')).trimmed();
    if (fullName.isEmpty())
        fullName = company;
    add(QStringLiteral("FN:") + escaped(fullName));
    if (!company.isEmpty())
        add(QStringLiteral("ORG:") + escaped(company));
    if (const QString title = field(contact, ContactField::TitleName); !title.isEmpty())
        add(QStringLiteral("TITLE:") + escaped(title));

    // ADR has seven places by position; the first, the post office box, and the last, the country,
    // stay empty.
    const QStringList address = {QString(),
                                 field(contact, ContactField::SuiteName),
                                 field(contact, ContactField::StreetName),
                                 field(contact, ContactField::CityName),
                                 field(contact, ContactField::StateName),
                                 field(contact, ContactField::ZipCode),
                                 QString()};
    if (!address.join(QString()).isEmpty())
        add(QStringLiteral("ADR:") + structured(address));

    const struct {
        ContactField field;
        const char* types;
    } phones[] = {
        {ContactField::OfficePhone, "work,voice"},
        {ContactField::FaxPhone, "fax"},
        {ContactField::HomePhone, "home,voice"},
        {ContactField::ModemPhone, "x-other"}, // the tracker's "Other" number
    };
    for (const auto& phone : phones) {
        // Types and number go in by one arg call, so a %1 inside a number is not replaced in turn.
        if (const QString number = field(contact, phone.field); !number.isEmpty())
            add(QStringLiteral("TEL;VALUE=text;TYPE=%1:%2").arg(QLatin1String(phone.types), escaped(number)));
    }

    QStringList note;
    for (ContactField fact : {ContactField::Fact1, ContactField::Fact2, ContactField::Fact3}) {
        if (const QString text = field(contact, fact); !text.isEmpty())
            note << text;
    }
    const QString purpose = field(contact, ContactField::PurposeName);
    // A next date of 0 stands for no date; a date or a purpose alone is enough for this part.
    if (contact.nextDate != 0 || !purpose.isEmpty()) {
        QString next = QStringLiteral("Next contact:");
        if (contact.nextDate != 0)
            next += QLatin1Char(' ') + DayNumber::toDate(contact.nextDate).toString(Qt::ISODate);
        if (!purpose.isEmpty())
            next += QLatin1Char(' ') + purpose;
        note << next;
    }
    // The parts are joined by line feeds first and escaped afterwards, so the note stays one
    // property.
    if (!note.isEmpty())
        add(QStringLiteral("NOTE:") + escaped(note.join(QLatin1Char('\n'))));
    add(QStringLiteral("END:VCARD"));
    return out;
}

} // namespace quillo
