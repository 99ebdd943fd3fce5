/*
 * Reads contact cards from text and stores the new ones. read unfolds the lines, parses each into
 * a property and gathers those between BEGIN and END; cardOf then fills a ContactForm from them
 * and makes the record, counting cuts and replacements in the same Cards. add first reads the
 * stored contacts, then goes through the cards in order. read touches no stored contact, so its
 * counts can be had without adding anything.
 */
#include "cli/VcfImport.h"

#include "common/TextCodec.h"
#include "contacts/ContactFile.h"
#include "contacts/ContactForm.h"

#include <QSet>

namespace quillo {

namespace {

struct Property {
    QString name;      // upper case, without its group
    QStringList types; // lower case, from TYPE=a,b and the bare types of version 2.1
    QString value;     // as written, escapes not undone
};

// The content lines of the text, unfolded (a line that begins with a blank or a tab goes on the
// line before it).
QList<QByteArray> unfoldedLines(QByteArrayView text) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QByteArrayView line = text.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        // The one blank or tab that marks the continuation is dropped: "NOTE:ab" and " cd" give
        // NOTE:abcd. At the start of the text there is no line to join, so such a line stands
        // alone. Joining bytes before they are decoded mends a UTF-8 character that a fold had
        // split.
        if (!line.isEmpty() && (line.front() == ' ' || line.front() == '\t') && !lines.isEmpty())
            lines.back().append(line.sliced(1));
        else
            lines.append(line.toByteArray());
        start = end + 1;
    }
    return lines;
}

// item1.TEL;TYPE="work,voice":555 gives the name TEL, the types work and voice and the value 555.
// A line without a colon gives an empty name, which read passes over.
Property parse(const QByteArray& line) {
    Property p;
    // The name and parameters run to the first colon outside double quotes.
    qsizetype colon = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon < 0)
        return p;
    const QString head = QString::fromUtf8(line.left(colon));
    p.value = TextCodec::decodeLine(line.sliced(colon + 1));
    const QStringList parts = head.split(QLatin1Char(';'));
    p.name = parts.first().section(QLatin1Char('.'), -1).trimmed().toUpper();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString parameter = parts[i].trimmed();
        const qsizetype equals = parameter.indexOf(QLatin1Char('='));
        if (equals < 0) {
            p.types << parameter.toLower();
        } else if (parameter.left(equals).trimmed().compare(QLatin1String("TYPE"), Qt::CaseInsensitive) ==
                   0) {
            QString values = parameter.mid(equals + 1);
            values.remove(QLatin1Char('"'));
            for (const QString& type : values.split(QLatin1Char(','), Qt::SkipEmptyParts))
                p.types << type.trimmed().toLower();
        }
    }
    return p;
}

// The components of a structured value (separated by unescaped semicolons), escapes undone.
QStringList components(const QString& value) {
    // Starting with one empty part makes an empty value give one empty component. a\;b;c gives a;b
    // and c, and a backslash at the very end is kept as it is.
    QStringList parts{QString()};
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            parts.back() += (next == u'n' || next == u'N') ? QChar(u'\n') : next;
        } else if (c == u';') {
            parts << QString();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// An unescaped semicolon in a plain text becomes a blank, so a;b reads "a b" and nothing after it
// is lost.
QString plain(const QString& value) {
    return components(value).join(QLatin1Char(' '));
}

// One line, as a box holds it.
QString oneLine(QString text) {
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    }
    return text.trimmed();
}

Property orEmpty(const QList<Property>& properties, const char* name) {
    for (const Property& p : properties) {
        if (p.name == QLatin1String(name))
            return p;
    }
    return {};
}

VcfImport::Card cardOf(const QList<Property>& properties, VcfImport::Cards& counts) {
    ContactForm form;
    // An empty value leaves the box alone and counts nothing. Replacing comes before cutting, so
    // the width is checked on the replaced text, and one field can raise both counts.
    const auto set = [&](ContactField field, const QString& value) {
        QString text = oneLine(value);
        if (text.isEmpty())
            return;
        if (!TextCodec::fitsWindows1252(text)) {
            text = TextCodec::decodeWindows1252(TextCodec::encodeWindows1252(text));
            ++counts.fieldsReplaced;
        }
        const int width = ContactRecord::width(field);
        if (text.size() > width) {
            text.truncate(width);
            ++counts.fieldsCut;
        }
        form.box(field) = text;
    };
    // value(i) gives an empty string past the end, so a card with fewer components, or without the
    // property, needs no check.
    const QStringList name = components(orEmpty(properties, "N").value);
    set(ContactField::LastName, name.value(0));
    set(ContactField::FirstName, name.value(1));
    set(ContactField::TitleName, plain(orEmpty(properties, "TITLE").value));
    set(ContactField::CompanyName, components(orEmpty(properties, "ORG").value).value(0));
    // ADR begins with the post office box, then the extended address; the box serves as the suite
    // only when the latter is empty. The country, in seventh place, is not taken.
    const QStringList address = components(orEmpty(properties, "ADR").value);
    set(ContactField::SuiteName, address.value(1).isEmpty() ? address.value(0) : address.value(1));
    set(ContactField::StreetName, address.value(2));
    set(ContactField::CityName, address.value(3));
    set(ContactField::StateName, address.value(4));
    set(ContactField::ZipCode, address.value(5));
    for (const Property& p : properties) {
        if (p.name != QLatin1String("TEL"))
            continue;
        QString number = plain(p.value);
        if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
            number = number.mid(4);
        // The order decides when a number has several types: work and fax together go to the fax
        // number. A number typed only cell, or not typed, ends at ModemPhone.
        const ContactField field = p.types.contains(QLatin1String("fax"))    ? ContactField::FaxPhone
                                   : p.types.contains(QLatin1String("work")) ? ContactField::OfficePhone
                                   : p.types.contains(QLatin1String("home")) ? ContactField::HomePhone
                                                                             : ContactField::ModemPhone;
        if (form.box(field).isEmpty()) // the first number of each kind
            set(field, number);
    }
    set(ContactField::Fact1, plain(orEmpty(properties, "NOTE").value));
    VcfImport::Card card;
    card.record = *form.toRecord(); // an empty next-contact text is always taken
    card.name = oneLine(plain(orEmpty(properties, "FN").value));
    if (card.name.isEmpty())
        card.name = oneLine(QStringList{name.value(1), name.value(0)}.join(QLatin1Char(' ')));
    return card;
}

// The key by which add tells contacts apart, compared exactly, letter case included. An imported
// name enters it as already cut and replaced for the record.
QString identity(const ContactRecord& record) {
    return QStringList{record.trimmed(ContactField::FirstName), record.trimmed(ContactField::LastName),
                       record.trimmed(ContactField::CompanyName)}
        .join(QChar(0x1F));
}

} // namespace

VcfImport::Cards VcfImport::read(QByteArrayView text) {
    Cards cards;
    QList<Property> properties;
    bool inCard = false;
    // The byte order mark is taken off first, or else the first line would not be read as BEGIN.
    for (const QByteArray& line : unfoldedLines(text.sliced(TextCodec::byteOrderMarkLength(text)))) {
        const Property p = parse(line);
        // A new BEGIN drops what an unfinished card had gathered. A card still open when the text
        // ends is not added, though vcard is true by then.
        if (p.name == QLatin1String("BEGIN") &&
            p.value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
            inCard = true;
            cards.vcard = true;
            properties.clear();
        } else if (p.name == QLatin1String("END") && inCard) {
            inCard = false;
            cards.cards << cardOf(properties, cards);
        } else if (inCard && !p.name.isEmpty()) {
            properties << p;
        }
    }
    return cards;
}

VcfImport::Report VcfImport::add(const Cards& cards) {
    Report report;
    // Without the stored contacts duplicates could not be told, so a failed read adds nothing.
    const ContactFile::Records stored = ContactFile::readAll();
    if (stored.unreadable()) {
        report.status = FileResult::failure(stored.error);
        return report;
    }
    QSet<QString> known;
    for (const ContactRecord& record : stored.records)
        known.insert(identity(record));
    for (const Card& card : cards.cards) {
        if (!ContactRecord::hasName(card.record.firstName, card.record.lastName)) {
            report.skipped
                << QStringLiteral("the card '%1' has no first or last name: skipped").arg(card.name);
            continue;
        }
        if (known.contains(identity(card.record))) {
            ++report.alreadyThere;
            continue;
        }
        // Cards are stored one by one: on a failure those before it stay stored, and the report
        // counts them.
        const ContactFile::Written written = ContactFile::add(card.record);
        if (!written.status) {
            report.status = written.status;
            return report;
        }
        // Makes a second card of the same contact in this import count as already there.
        known.insert(identity(card.record));
        ++report.added;
    }
    return report;
}

QString VcfImport::Report::summaryLine(const Cards& cards) const {
    return QStringLiteral("%1 added, %2 already there, %3 skipped; %4 field(s) cut to fit, %5 with "
                          "characters replaced by ?")
        .arg(added)
        .arg(alreadyThere)
        .arg(skipped.size())
        .arg(cards.fieldsCut)
        .arg(cards.fieldsReplaced);
}

} // namespace quillo
