/*
 * Pins down what a key typed into a contact's box does, and how boxes and records turn into each
 * other. The key rows give a field, the box's text and a key to ContactTyping::keyPress, and the
 * verdict is checked for the key let through, the beep, the limit message and a cut of the text.
 * The other tests fill a ContactForm from a record, change boxes directly, without keyPress, and
 * build a record again.
 */
#include "common/DayNumber.h"
#include "contacts/ContactForm.h"
#include "contacts/ContactTyping.h"

#include <QTest>

using namespace quillo;

// Lets addColumn and QFETCH carry a ContactField inside a QVariant. The macro specialises a Qt
// template, so it stands outside any namespace and spells the type in full.
Q_DECLARE_METATYPE(quillo::ContactField)

namespace {
constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;
} // namespace

// Qt Test runs the private slots as tests, except that x_data supplies the rows with which x is
// then run; the two are tied by name alone, so rename them together.
class tst_ContactTyping : public QObject {
    Q_OBJECT
private slots:
    void limitsFitTheRecord();
    void keys_data();
    void keys();
    void formShowsAndBuildsRecords();
    void untouchedDateKeepsItsDay_data();
    void untouchedDateKeepsItsDay();
};

void tst_ContactTyping::limitsFitTheRecord() {
    // Listed in the order of the ContactField values, as the loop casts the index to the field.
    // Should the count grow, the missing entries would be 0 here, so a new field needs its number.
    const std::array<int, kContactFieldCount> limits = {18, 18, 23, 23, 28, 9,  18, 2, 12,
                                                        12, 12, 12, 12, 23, 23, 23, 8, 23};
    for (int i = 0; i < kContactFieldCount; ++i) {
        const auto field = static_cast<ContactField>(i);
        QCOMPARE(ContactTyping::limit(field), limits[i]);
        // NextDate is left out because its box limit counts the 8 characters of a text such as
        // 12/19/93, while the record holds a day number.
        if (field != ContactField::NextDate)
            QVERIFY(limits[i] <= ContactRecord::width(field));
    }
    QCOMPARE(ContactTyping::limitMessage(18),
             QStringLiteral("Sorry, this field is limited to  18 characters."));
}

void tst_ContactTyping::keys_data() {
    QTest::addColumn<ContactField>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("reaching"); // the key that reaches the box, 0 for none
    QTest::addColumn<bool>("beep");
    QTest::addColumn<bool>("message");
    QTest::addColumn<QString>("cut"); // "-" for no cut

    using F = ContactField;
    const QString full18 = QStringLiteral("ABCDEFGHIJKLMNOPQR");
    QTest::newRow("18th character taken")
        << F::FirstName << full18.left(17) << int('R') << int('R') << false << false << "-";
    QTest::newRow("19th character refused")
        << F::FirstName << full18 << int('S') << 0 << false << true << "-";
    // The padded text is 18 characters long though the name has 3, so trimming before counting
    // would let the key in.
    QTest::newRow("blanks at the end count")
        << F::FirstName << QStringLiteral("Abc").leftJustified(18) << int('d') << 0 << false << true << "-";
    QTest::newRow("a blank after a short name")
        << F::FirstName << QStringLiteral("Abc ") << int('J') << int('J') << false << false << "-";
    QTest::newRow("a stored 20 characters are cut to 18")
        << F::FirstName << full18 + "ST" << int('x') << 0 << false << true << full18;
    QTest::newRow("Backspace at the limit")
        << F::FirstName << full18 << int(kBackspace) << int(kBackspace) << false << false << "-";
    QTest::newRow("state letter in upper case")
        << F::StateName << "N" << int('y') << int('Y') << false << false << "-";
    // A beep and a refusal are separate results: here the digit beeps and still reaches the box.
    QTest::newRow("state digit beeps but is taken")
        << F::StateName << "" << int('1') << int('1') << true << false << "-";
    QTest::newRow("state [ beeps") << F::StateName << "" << int('[') << int('[') << true << false << "-";
    QTest::newRow("state Backspace beeps")
        << F::StateName << "NY" << int(kBackspace) << int(kBackspace) << true << false << "-";
    QTest::newRow("third state letter refused")
        << F::StateName << "NY" << int('x') << 0 << false << true << "-";
    // Enter is swallowed in the phone box with neither beep nor message, while the last name lets
    // it through.
    QTest::newRow("phone refuses Enter") << F::HomePhone << "" << int(kEnter) << 0 << false << false << "-";
    QTest::newRow("name takes Enter")
        << F::LastName << "" << int(kEnter) << int(kEnter) << false << false << "-";
    QTest::newRow("date digit") << F::NextDate << "12/" << int('1') << int('1') << false << false << "-";
    QTest::newRow("date separator") << F::NextDate << "12" << int('-') << int('-') << false << false << "-";
    QTest::newRow("date letter refused") << F::NextDate << "12" << int('a') << 0 << false << false << "-";
    QTest::newRow("date colon refused") << F::NextDate << "12" << int(':') << 0 << false << false << "-";
    QTest::newRow("ninth date character")
        << F::NextDate << "12/19/93" << int('1') << 0 << false << true << "-";
    QTest::newRow("euro sign fits the record") << F::Fact1 << "" << 0x20AC << 0x20AC << false << false << "-";
    QTest::newRow("a letter the record cannot hold") << F::Fact1 << "" << 0x0141 << 0 << true << false << "-";
}

void tst_ContactTyping::keys() {
    QFETCH(ContactField, field);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(int, reaching);
    QFETCH(bool, beep);
    QFETCH(bool, message);
    QFETCH(QString, cut);
    const ContactTyping::Verdict verdict = ContactTyping::keyPress(field, text, char16_t(key));
    QCOMPARE(verdict.accepted, reaching != 0);
    if (verdict.accepted)
        QCOMPARE(int(verdict.key), reaching);
    QCOMPARE(verdict.beep, beep);
    QCOMPARE(verdict.showLimitMessage, message);
    QCOMPARE(verdict.cutText.value_or("-"), cut);
}

void tst_ContactTyping::formShowsAndBuildsRecords() {
    ContactRecord record;
    record.recNumber = 4;
    record.firstName = QStringLiteral("Abc");
    record.lastName = QStringLiteral("Xyz");
    record.stateName = QStringLiteral("NY");
    record.nextDate = DayNumber::fromDate(QDate(1993, 12, 19));
    record.purposeName = QStringLiteral("Bid");

    // The boxes show no padding; the record gets it back.
    ContactForm form = ContactForm::fromRecord(record);
    QCOMPARE(form.box(ContactField::FirstName), QStringLiteral("Abc"));
    QCOMPARE(form.box(ContactField::Fact3), QString());
    QCOMPARE(form.box(ContactField::NextDate), QStringLiteral("12/19/93"));
    const auto same = form.toRecord(4);
    QVERIFY(same);
    // Comparing the bytes covers the fields left unset above as well.
    QCOMPARE(same->toBytes(), record.toBytes());

    // The boxes are written past keyPress, so toRecord has to do the upper case itself, for é too.
    form.box(ContactField::StateName) = QString::fromUtf8("n\u00E9");
    form.box(ContactField::NextDate) = QString();
    const auto changed = form.toRecord(4);
    QVERIFY(changed);
    QCOMPARE(changed->stateName, QString::fromUtf8("N\u00C9"));
    QCOMPARE(changed->nextDate, 0);

    // One malformed date makes toRecord return nothing rather than a record with that date left
    // out.
    form.box(ContactField::NextDate) = QStringLiteral("13/01/94");
    QVERIFY(!form.toRecord(4));
}

void tst_ContactTyping::untouchedDateKeepsItsDay_data() {
    QTest::addColumn<QDate>("stored");
    QTest::addColumn<QString>("typed"); // "-" for the text the box was filled with
    QTest::addColumn<QDate>("kept");    // null for no date
    // A box shows two digits of the year, so 1950 appears as 05/18/50, and the same text typed
    // afresh would mean 2050. The form therefore has to keep the stored day as long as the text is
    // unchanged.
    const QDate old(1950, 5, 18);
    QTest::newRow("1950 untouched") << old << "-" << old;
    QTest::newRow("2075 untouched") << QDate(2075, 1, 2) << "-" << QDate(2075, 1, 2);
    // The text decides, not whether the box was edited: retyping 05/18/50 gives 1950 back, while
    // 05/19/50 below becomes 2050.
    QTest::newRow("the same text typed again") << old << "05/18/50" << old;
    QTest::newRow("edited: two digits as typed") << old << "05/19/50" << QDate(2050, 5, 19);
    QTest::newRow("emptied") << old << "" << QDate();
}

void tst_ContactTyping::untouchedDateKeepsItsDay() {
    QFETCH(QDate, stored);
    QFETCH(QString, typed);
    QFETCH(QDate, kept);
    ContactRecord record;
    record.lastName = QStringLiteral("Xyz");
    record.nextDate = DayNumber::fromDate(stored);
    ContactForm form = ContactForm::fromRecord(record);
    QCOMPARE(form.box(ContactField::NextDate), stored.toString("MM/dd/yy"));
    if (typed != "-")
        form.box(ContactField::NextDate) = typed;
    const auto built = form.toRecord(1);
    QVERIFY(built);
    QCOMPARE(built->nextDate, kept.isNull() ? 0 : DayNumber::fromDate(kept));
}

QTEST_GUILESS_MAIN(tst_ContactTyping)
#include "tst_contacttyping.moc"
