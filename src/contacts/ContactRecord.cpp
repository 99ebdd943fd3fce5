/*
 * Turns one contact between its texts in memory and the fixed 320-byte record of the file. A
 * single table gives each field its place, its width and the member that holds it, and both
 * toBytes and fromBytes walk that table, so reading and writing agree on every position. Encoding,
 * cutting and padding happen in storedBytes, which stored and trimmed also rely on to show a text
 * as a write would leave it.
 */
#include "contacts/ContactRecord.h"

#include "common/TextCodec.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace quillo {

namespace {

struct FieldLayout {
    int offset;
    int width;
    QString ContactRecord::*member; // null for NextDate
};

// In ContactField order; the offsets follow from the widths and add up to the record's size.
const std::array<FieldLayout, kContactFieldCount> kLayout = {{
    {4, 20, &ContactRecord::firstName},
    {24, 20, &ContactRecord::lastName},
    {44, 25, &ContactRecord::titleName},
    {69, 25, &ContactRecord::companyName},
    {94, 30, &ContactRecord::streetName},
    {124, 10, &ContactRecord::suiteName},
    {134, 20, &ContactRecord::cityName},
    {154, 2, &ContactRecord::stateName},
    {156, 12, &ContactRecord::zipCode},
    {168, 12, &ContactRecord::officePhone},
    {180, 12, &ContactRecord::faxPhone},
    {192, 12, &ContactRecord::homePhone},
    {204, 12, &ContactRecord::modemPhone},
    {216, 25, &ContactRecord::fact1},
    {241, 25, &ContactRecord::fact2},
    {266, 25, &ContactRecord::fact3},
    {291, 4, nullptr},
    {295, 25, &ContactRecord::purposeName},
}};

const FieldLayout& layout(ContactField field) {
    return kLayout[static_cast<std::size_t>(field)];
}

// Windows-1252 is Latin-1 but for 0x80-0x9F; most fields hold none of those and take the faster way.
QString decodeField(QByteArrayView bytes) {
    // Only the bytes 0x80-0x9F have 100 as their top three bits: 0x92 & 0xE0 is 0x80 and goes to
    // the codec, while 0xE9 & 0xE0 is 0xE0 and stays Latin-1.
    const bool latin1 =
        std::none_of(bytes.begin(), bytes.end(), [](char c) { return (uchar(c) & 0xE0) == 0x80; });
    return latin1 ? QString::fromLatin1(bytes) : TextCodec::decodeWindows1252(bytes);
}

// The cut is needed because leftJustified only pads here: for width 2, "C" becomes "C " and
// "Texas" becomes "Te".
QByteArray storedBytes(const QString& text, int width) {
    return TextCodec::encodeWindows1252(text).left(width).leftJustified(width, ' ');
}

} // namespace

int ContactRecord::width(ContactField field) {
    return layout(field).width;
}

int ContactRecord::offset(ContactField field) {
    return layout(field).offset;
}

QString& ContactRecord::text(ContactField field) {
    // NextDate has a null member pointer, and going through it would be undefined; the assert
    // checks this in debug builds only.
    Q_ASSERT(layout(field).member);
    return this->*layout(field).member;
}

const QString& ContactRecord::text(ContactField field) const {
    Q_ASSERT(layout(field).member);
    return this->*layout(field).member;
}

QString ContactRecord::stored(ContactField field) const {
    const QString& value = text(field);
    // A text read from the file is already in its stored form.
    if (value.size() == width(field) && TextCodec::fitsWindows1252(value))
        return value;
    return TextCodec::decodeWindows1252(storedBytes(value, width(field)));
}

// Cuts before it strips: "N York" in the two-byte state field is stored as "N " and comes back as
// "N".
QString ContactRecord::trimmed(ContactField field) const {
    return withoutTrailingSpaces(stored(field));
}

QByteArray ContactRecord::toBytes() const {
    QByteArray bytes(kSize, ' ');
    qToLittleEndian<qint32>(recNumber, bytes.data());
    for (const FieldLayout& field : kLayout) {
        if (field.member)
            std::memcpy(bytes.data() + field.offset,
                        storedBytes(this->*field.member, field.width).constData(), std::size_t(field.width));
    }
    qToLittleEndian<qint32>(nextDate, bytes.data() + offset(ContactField::NextDate));
    return bytes;
}

ContactRecord ContactRecord::fromBytes(QByteArrayView bytes, Fields fields) {
    Q_ASSERT(bytes.size() >= kSize);
    ContactRecord record;
    record.recNumber = qFromLittleEndian<qint32>(bytes.data());
    for (std::size_t i = 0; i < kLayout.size(); ++i) {
        const FieldLayout& layout = kLayout[i];
        // Bit i of the set stands for table entry i, so field(LastName), which is 2, reads only
        // entry 1; recNumber and nextDate are read whatever the set.
        if (layout.member && (fields & field(static_cast<ContactField>(i))))
            record.*layout.member = decodeField(bytes.sliced(layout.offset, layout.width));
    }
    record.nextDate = qFromLittleEndian<qint32>(bytes.data() + offset(ContactField::NextDate));
    return record;
}

QString ContactRecord::withoutTrailingSpaces(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

bool ContactRecord::hasName(const QString& firstName, const QString& lastName) {
    return !firstName.trimmed().isEmpty() || !lastName.trimmed().isEmpty();
}

} // namespace quillo
