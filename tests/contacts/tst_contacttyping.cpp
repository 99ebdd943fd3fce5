#include "common/DayNumber.h"
#include "contacts/ContactForm.h"
#include "contacts/ContactTyping.h"

#include <QTest>

using namespace quillo;

Q_DECLARE_METATYPE(quillo::ContactField)

namespace {
constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;
} // namespace

class TestContactTyping : public QObject {
    Q_OBJECT
private slots:
    void limitsFitTheRecord();
    void keys_data();
    void keys();
    void formShowsAndBuildsRecords();
};

void TestContactTyping::limitsFitTheRecord() {
    const std::array<int, kContactFieldCount> limits = {18, 18, 23, 23, 28, 9,  18, 2, 12,
                                                        12, 12, 12, 12, 23, 23, 23, 8, 23};
    for (int i = 0; i < kContactFieldCount; ++i) {
        const auto field = static_cast<ContactField>(i);
        QCOMPARE(ContactTyping::limit(field), limits[i]);
        if (field != ContactField::NextDate)
            QVERIFY(limits[i] <= ContactRecord::width(field));
    }
    QCOMPARE(ContactTyping::limitMessage(18),
             QStringLiteral("Sorry, this field is limited to  18 characters."));
}

void TestContactTyping::keys_data() {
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
    QTest::newRow("padding does not count") << F::FirstName << QStringLiteral("Abc").leftJustified(20)
                                            << int('d') << int('d') << false << false << "-";
    QTest::newRow("a stored 20 characters are cut to 18")
        << F::FirstName << full18 + "ST" << int('x') << 0 << false << true << full18;
    QTest::newRow("Backspace at the limit")
        << F::FirstName << full18 << int(kBackspace) << int(kBackspace) << false << false << "-";
    QTest::newRow("state letter in upper case")
        << F::StateName << "N" << int('y') << int('Y') << false << false << "-";
    QTest::newRow("state digit beeps but is taken")
        << F::StateName << "" << int('1') << int('1') << true << false << "-";
    QTest::newRow("state [ beeps") << F::StateName << "" << int('[') << int('[') << true << false << "-";
    QTest::newRow("state Backspace beeps")
        << F::StateName << "NY" << int(kBackspace) << int(kBackspace) << true << false << "-";
    QTest::newRow("third state letter refused")
        << F::StateName << "NY" << int('x') << 0 << false << true << "-";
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

void TestContactTyping::keys() {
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

void TestContactTyping::formShowsAndBuildsRecords() {
    ContactRecord record;
    record.recNumber = 4;
    record.firstName = QStringLiteral("Abc");
    record.lastName = QStringLiteral("Xyz");
    record.stateName = QStringLiteral("NY");
    record.nextDate = DayNumber::fromDate(QDate(1993, 12, 19));
    record.purposeName = QStringLiteral("Bid");

    ContactForm form = ContactForm::fromRecord(record);
    QCOMPARE(form.box(ContactField::FirstName), QStringLiteral("Abc").leftJustified(20));
    QCOMPARE(form.box(ContactField::Fact3), QString(25, u' '));
    QCOMPARE(form.box(ContactField::NextDate), QStringLiteral("12/19/93"));
    const auto same = form.toRecord(4);
    QVERIFY(same);
    QCOMPARE(same->toBytes(), record.toBytes());

    form.box(ContactField::StateName) = QString::fromUtf8("n\u00E9");
    form.box(ContactField::NextDate) = QString();
    const auto changed = form.toRecord(4);
    QVERIFY(changed);
    QCOMPARE(changed->stateName, QString::fromUtf8("N\u00C9"));
    QCOMPARE(changed->nextDate, 0);

    form.box(ContactField::NextDate) = QStringLiteral("13/01/94");
    QVERIFY(!form.toRecord(4));
}

QTEST_GUILESS_MAIN(TestContactTyping)
#include "tst_contacttyping.moc"
