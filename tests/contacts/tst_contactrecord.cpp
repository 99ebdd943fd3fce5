/*
 * Checks how a contact is turned into its 320 bytes and back: where each field lies, how text is
 * cut, padded and encoded, and what a partial read leaves out. Expected bytes are built by hand
 * from offsets and widths, so the record's own table is tested and not merely repeated. Text is
 * stored as one Windows-1252 byte per character, and numbers are little-endian.
 */
#include "contacts/ContactRecord.h"

#include <QTest>
#include <QtEndian>

using namespace quillo;

class TestContactRecord : public QObject {
    Q_OBJECT
private slots:
    void fieldsSitAtTheirOffsets();
    void textIsCutAndPadded_data();
    void textIsCutAndPadded();
    void readsBackWhatItWrote();
};

void TestContactRecord::fieldsSitAtTheirOffsets() {
    // Every field filled to its width with its own letter, so a field at a wrong place or of a
    // wrong width shows in the bytes.
    struct Expected {
        ContactField field;
        int offset;
        int width;
    };
    // The record number takes bytes 0 to 3, and the texts follow without gaps up to 266 + 25 =
    // 291. The next date takes 291 to 294, and the purpose fills 295 to 319.
    const QList<Expected> table = {
        {ContactField::FirstName, 4, 20},     {ContactField::LastName, 24, 20},
        {ContactField::TitleName, 44, 25},    {ContactField::CompanyName, 69, 25},
        {ContactField::StreetName, 94, 30},   {ContactField::SuiteName, 124, 10},
        {ContactField::CityName, 134, 20},    {ContactField::StateName, 154, 2},
        {ContactField::ZipCode, 156, 12},     {ContactField::OfficePhone, 168, 12},
        {ContactField::FaxPhone, 180, 12},    {ContactField::HomePhone, 192, 12},
        {ContactField::ModemPhone, 204, 12},  {ContactField::Fact1, 216, 25},
        {ContactField::Fact2, 241, 25},       {ContactField::Fact3, 266, 25},
        {ContactField::PurposeName, 295, 25},
    };
    ContactRecord record;
    // Neither number has a zero byte: this one is stored as 04 03 02 01, and -2 as FE FF FF FF.
    // The search for zero bytes at the end depends on that.
    record.recNumber = 0x01020304;
    record.nextDate = -2;
    QByteArray expected(320, '\0');
    qToLittleEndian<qint32>(0x01020304, expected.data());
    qToLittleEndian<qint32>(-2, expected.data() + 291);
    char letter = 'A';
    for (const Expected& e : table) {
        // Three characters more than fit, so a field that is not cut would run into the next one.
        record.text(e.field) = QString(e.width + 3, QLatin1Char(letter));
        expected.replace(e.offset, e.width, QByteArray(e.width, letter));
        QCOMPARE(ContactRecord::offset(e.field), e.offset);
        QCOMPARE(ContactRecord::width(e.field), e.width);
        ++letter;
    }
    QCOMPARE(record.toBytes(), expected);
    // The expected bytes began as zeros, so none left means that the table covers the whole
    // record.
    QVERIFY(!expected.contains('\0'));
}

void TestContactRecord::textIsCutAndPadded_data() {
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QByteArray>("bytes"); // the 20 bytes at offset 4
    QTest::newRow("short: padded with spaces") << "Abc" << QByteArray("Abc                 ");
    QTest::newRow("25 characters: the first 20")
        << "ABCDEFGHIJKLMNOPQRSTUVWXY" << QByteArray("ABCDEFGHIJKLMNOPQRST");
    QTest::newRow("Windows-1252 letters, one byte each")
        << QString::fromUtf8("J\u00FCrgen \u20AC") << QByteArray("J\xFCrgen \x80").leftJustified(20);
    // This character takes two UTF-16 units in a QString, so replacing unit by unit would give two
    // question marks.
    QTest::newRow("a character the code page lacks is one question mark")
        << QString::fromUtf8("a\U0001F600b") << QByteArray("a?b                 ");
}

void TestContactRecord::textIsCutAndPadded() {
    QFETCH(QString, firstName);
    QFETCH(QByteArray, bytes);
    ContactRecord record;
    record.firstName = firstName;
    QCOMPARE(record.toBytes().mid(4, 20), bytes);
    QCOMPARE(record.stored(ContactField::FirstName).size(), 20);
    // Reading does not trim: the field comes back with its padding, equal to what stored gives.
    QCOMPARE(ContactRecord::fromBytes(record.toBytes()).firstName, record.stored(ContactField::FirstName));
}

void TestContactRecord::readsBackWhatItWrote() {
    // Any 320 bytes come back the same, the undefined code points and control bytes included.
    QByteArray bytes(320, ' ');
    // Since 7 is odd, the first 256 steps give each byte value once; at i = 37 the value 262 wraps
    // to 6.
    for (int i = 0; i < 320; ++i)
        bytes[i] = char(i * 7 + 3);
    const ContactRecord record = ContactRecord::fromBytes(bytes);
    QCOMPARE(record.toBytes(), bytes);
    // The state's two bytes are 57 and 64, neither of them a blank, so trimming has nothing to
    // take off.
    QCOMPARE(record.trimmed(ContactField::StateName), record.stateName);

    // A list that needs only some fields gets those and no others.
    const ContactRecord names = ContactRecord::fromBytes(
        bytes, ContactRecord::field(ContactField::LastName) | ContactRecord::field(ContactField::Fact3));
    QCOMPARE(names.lastName, record.lastName);
    QCOMPARE(names.fact3, record.fact3);
    QVERIFY(names.firstName.isEmpty() && names.purposeName.isEmpty());
    // The choice of fields covers the texts only; the date is read in any case.
    QCOMPARE(names.nextDate, record.nextDate);

    ContactRecord padded;
    padded.lastName = QStringLiteral("Xyz  ");
    QCOMPARE(padded.trimmed(ContactField::LastName), QStringLiteral("Xyz"));
    // Only blanks at the end go. The tab stops the trimming, and the blank in front stays.
    QCOMPARE(ContactRecord::withoutTrailingSpaces(QStringLiteral(" a b \t  ")), QStringLiteral(" a b \t"));
}

QTEST_GUILESS_MAIN(TestContactRecord)
#include "tst_contactrecord.moc"
