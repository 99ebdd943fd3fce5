#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace quillo {

// The tracker's 18 boxes in the order of the record's fields; every one but NextDate is a text
// field of the record.
enum class ContactField {
    FirstName,
    LastName,
    TitleName,
    CompanyName,
    StreetName,
    SuiteName,
    CityName,
    StateName,
    ZipCode,
    OfficePhone,
    FaxPhone,
    HomePhone,
    ModemPhone,
    Fact1,
    Fact2,
    Fact3,
    NextDate,
    PurposeName,
};
inline constexpr int kContactFieldCount = 18;

// One record of contact.DAT: 320 bytes, little-endian numbers, text fields of fixed byte widths in
// Windows-1252, padded on the right with spaces. A text longer than its field keeps only its first
// width characters.
struct ContactRecord {
    static constexpr int kSize = 320;

    qint32 recNumber = 0;
    QString firstName;
    QString lastName;
    QString titleName;
    QString companyName;
    QString streetName;
    QString suiteName;
    QString cityName;
    QString stateName;
    QString zipCode;
    QString officePhone;
    QString faxPhone;
    QString homePhone;
    QString modemPhone;
    QString fact1;
    QString fact2;
    QString fact3;
    qint32 nextDate = 0; // day number of the next planned contact, 0 for none
    QString purposeName;

    static int width(ContactField field); // bytes in the record (4 for NextDate)
    static int offset(ContactField field);

    // The text of a text field (not NextDate).
    QString& text(ContactField field);
    const QString& text(ContactField field) const;
    // The text as the file holds it: cut to its width and padded with spaces.
    QString stored(ContactField field) const;
    // The stored text without its trailing spaces.
    QString trimmed(ContactField field) const;

    // A set of fields, for reading only some of them.
    using Fields = quint32;
    static constexpr Fields kAllFields = ~Fields(0);
    static constexpr Fields field(ContactField f) { return Fields(1) << static_cast<int>(f); }

    QByteArray toBytes() const;
    // bytes must hold at least kSize bytes; the text comes back padded, as stored. Text fields not
    // in the set stay empty (a list that needs a few fields of many records reads faster).
    static ContactRecord fromBytes(QByteArrayView bytes, Fields fields = kAllFields);

    // A text without the spaces at its end (other blanks stay).
    static QString withoutTrailingSpaces(const QString& text);
    // Whether a contact of these names may be added: the tracker's Add, and every import, refuse
    // one without first and last name.
    static bool hasName(const QString& firstName, const QString& lastName);

    bool operator==(const ContactRecord&) const = default;
};

} // namespace quillo
