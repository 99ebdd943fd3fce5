/*
 * Checks the call lists that CallsPlanned builds from contact.DAT, together with their line layout
 * and titles. fill() is given no path, so each test that calls it first sets up a TempWorkDir and
 * puts there what the call should find. The day is passed in as a number, which keeps the results
 * independent of the real date.
 */
#include "common/DayNumber.h"
#include "contacts/CallsPlanned.h"

#include "ContactFixtures.h"
#include "support/TempWorkDir.h"

#include <QDir>
#include <QTest>

using namespace quillo;
using test::contact;
using test::contactFile;
using test::TempWorkDir;

namespace {

const int kToday = DayNumber::fromDate(QDate(1993, 12, 19));

// Ten contacts: records 2, 5 and 9 planned for today, 3 and 7 for yesterday, the rest for none.
QByteArray tenContacts() {
    QList<ContactRecord> records;
    for (int n = 1; n <= 10; ++n) {
        const int day = (n == 2 || n == 5 || n == 9) ? kToday : (n == 3 || n == 7) ? kToday - 1 : 0;
        // The phone number takes the last digit of n, so record 10 gets 555-0100.
        records << contact(QStringLiteral("First%1").arg(n), QStringLiteral("Last%1").arg(n), {}, day,
                           QStringLiteral("Purpose %1").arg(n), QStringLiteral("555-010%1").arg(n % 10));
    }
    return contactFile(records);
}

} // namespace

class TestCallsPlanned : public QObject {
    Q_OBJECT
private slots:
    void listsTheDaysContactsInFileOrder();
    void lineColumnsLineUp();
    void titles();
    void missingFileGivesAnEmptyList();
    void unreadableFileFails();
};

void TestCallsPlanned::listsTheDaysContactsInFileOrder() {
    TempWorkDir dir;
    // The four extra bytes are too short for a record; they must neither add a line nor make the
    // reading fail.
    dir.write("contact.DAT", tenContacts() + "torn");
    const auto today = CallsPlanned::fill(CallsPlanned::List::Today, kToday);
    QVERIFY(today.ok);
    QCOMPARE(today.lines.size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(today.lines[i].startsWith(QStringLiteral("Last%1 ").arg(QList{2, 5, 9}[i])),
                 qPrintable(today.lines[i]));
    // "Last2" has 5 characters, so 15 blanks fill its column of 20 before the 7 of the separator.
    QVERIFY(
        today.lines[0].contains(QStringLiteral("Last2") + QString(15, u' ') + QString(7, u' ') + "First2"));

    const auto yesterday = CallsPlanned::fill(CallsPlanned::List::ShownDay, kToday - 1);
    QVERIFY(yesterday.ok);
    QCOMPARE(yesterday.lines.size(), 2);
    QVERIFY(yesterday.lines[0].startsWith(QStringLiteral("Last3") + QString(15, u' ') + "  First3"));
    QVERIFY(yesterday.lines[1].startsWith("Last7 "));
    // Even for the Today list the day passed in decides: no contact is planned for the day after,
    // so the list is empty.
    QVERIFY(CallsPlanned::fill(CallsPlanned::List::Today, kToday + 1).lines.isEmpty());
}

void TestCallsPlanned::lineColumnsLineUp() {
    // The texts are 3, 3, 15 and 8 long and get 17, 17, 10 and 4 blanks, which makes columns of
    // 20, 20, 25 and 12.
    const ContactRecord record = contact("Abc", "Xyz", "Qrs", kToday, "Discuss the bid", "555-0100");
    const QString sep = CallsPlanned::separator(CallsPlanned::List::Today);
    QCOMPARE(sep, QString(7, u' '));
    QCOMPARE(CallsPlanned::separator(CallsPlanned::List::ShownDay), QString(2, u' '));
    // Each field padded to its width, the office phone's trailing spaces kept.
    QCOMPARE(CallsPlanned::line(record, sep), QStringLiteral("Xyz") + QString(17, u' ') + sep + "Abc" +
                                                  QString(17, u' ') + sep + "Discuss the bid" +
                                                  QString(10, u' ') + sep + "555-0100    ");
}

void TestCallsPlanned::titles() {
    QCOMPARE(CallsPlanned::todayTitle("Sunday, Dec 19, 1993"),
             QStringLiteral("These are the CONTACTS you planned for Sunday, Dec 19, 1993"));
    QCOMPARE(CallsPlanned::dayTitle(QDate(1993, 12, 19)),
             QStringLiteral("These are the CONTACTS you planned for  12 / 19 / 93"));
    // Month and day have no leading zero, while the year keeps its two digits: 2005 gives "05".
    QCOMPARE(CallsPlanned::dayTitle(QDate(2005, 1, 5)),
             QStringLiteral("These are the CONTACTS you planned for  1 / 5 / 05"));
    QCOMPARE(CallsPlanned::designTitle(CallsPlanned::List::Today), QStringLiteral("remCalls"));
    QCOMPARE(CallsPlanned::designTitle(CallsPlanned::List::ShownDay), QStringLiteral("SkCalls"));
}

void TestCallsPlanned::missingFileGivesAnEmptyList() {
    TempWorkDir dir;
    const auto fill = CallsPlanned::fill(CallsPlanned::List::Today, kToday);
    QVERIFY(fill.ok);
    QVERIFY(fill.lines.isEmpty());
    // A missing file counts as success, and fill() leaves an empty one behind.
    QCOMPARE(dir.files(), QStringList{"contact.DAT"});
    QCOMPARE(dir.read("contact.DAT").size(), 0);
}

void TestCallsPlanned::unreadableFileFails() {
    TempWorkDir dir;
    // A directory under the file's name cannot be opened as a file, which forces the failure
    // without relying on access rights.
    QVERIFY(QDir(dir.path()).mkdir("contact.DAT"));
    const auto fill = CallsPlanned::fill(CallsPlanned::List::ShownDay, kToday);
    QVERIFY(!fill.ok);
    QVERIFY(fill.lines.isEmpty());
    QCOMPARE(CallsPlanned::kFailureMessage,
             QStringLiteral("Unable to load contact data.  Make sure the file, CONTACT.DAT is in the same "
                            "directory as The Quillo Planner (QUILLO.EXE) and try again."));
}

QTEST_GUILESS_MAIN(TestCallsPlanned)
#include "tst_callsplanned.moc"
