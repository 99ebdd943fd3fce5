#include "contacts/ContactIndex.h"

#include "ContactFixtures.h"

#include <QTest>

using namespace quillo;
using test::contact;

namespace {
ContactRecord numbered(ContactRecord record, int number) {
    record.recNumber = number;
    return record;
}
} // namespace

class TestContactIndex : public QObject {
    Q_OBJECT
private slots:
    void linesOfBothModes();
    void sortedIgnoringCase();
    void numberAtTheEnd_data();
    void numberAtTheEnd();
};

void TestContactIndex::linesOfBothModes() {
    const ContactRecord record = numbered(contact("Abc", "Xyz  ", "Qrs Inc"), 12);
    QCOMPARE(ContactIndex::line(record, ContactIndex::Mode::ByName),
             QStringLiteral("Xyz, Abc") + QString(17, u' ') + QString(7, u' ') + QStringLiteral(" 12"));
    QCOMPARE(ContactIndex::line(record, ContactIndex::Mode::ByCompany),
             QStringLiteral("Qrs Inc") + QString(30, u' ') + QStringLiteral(" 12"));
}

void TestContactIndex::sortedIgnoringCase() {
    const QList<ContactRecord> records = {numbered(contact("Abc", "Xyz", "beta"), 1),
                                          numbered(contact("Def", "Abc", "Alpha"), 2),
                                          numbered(contact("Ghi", "baker", "GAMMA"), 3)};
    QList<int> order;
    for (const auto& line : ContactIndex::lines(records, ContactIndex::Mode::ByName))
        order << line.recordNumber;
    QCOMPARE(order, QList<int>({2, 3, 1}));
    order.clear();
    for (const auto& line : ContactIndex::lines(records, ContactIndex::Mode::ByCompany)) {
        order << line.recordNumber;
        QCOMPARE(ContactIndex::recordNumber(line.text), line.recordNumber);
    }
    QCOMPARE(order, QList<int>({2, 1, 3}));
}

void TestContactIndex::numberAtTheEnd_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("number");
    QTest::newRow("one digit") << "Xyz, Abc                        1" << 1;
    QTest::newRow("more than 999 contacts") << "Xyz, Abc                        1234" << 1234;
    QTest::newRow("digits in the name do not count") << "R2D2 Inc                              7" << 7;
    QTest::newRow("none") << "Xyz, Abc" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestContactIndex::numberAtTheEnd() {
    QFETCH(QString, line);
    QFETCH(int, number);
    QCOMPARE(ContactIndex::recordNumber(line), number);
}

QTEST_GUILESS_MAIN(TestContactIndex)
#include "tst_contactindex.moc"
