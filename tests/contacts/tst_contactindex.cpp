/*
 * Checks the text, order and record numbers of the index lines that are made from contacts, by
 * name and by company. The lines are first made from records in memory, then from a contact.DAT in
 * a temporary directory. Each line carries its record number both as a value and at the end of its
 * text, which is how a sorted line leads back to its record. Sorting follows the default QLocale,
 * which belongs to the whole process, so it is put back after every test.
 */
#include "contacts/ContactIndex.h"

#include "ContactFixtures.h"
#include "support/TempWorkDir.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <QTest>

using namespace quillo;
using test::contact;

namespace {
// Gives a record in memory the number that its place in a file would give it. The record is taken
// by value, so the caller's own stays as it was.
ContactRecord numbered(ContactRecord record, int number) {
    record.recNumber = number;
    return record;
}
} // namespace

class tst_ContactIndex : public QObject {
    Q_OBJECT
private slots:
    void linesOfBothModes();
    void sortedIgnoringCase();
    void alphabeticalInTheLocale_data();
    void alphabeticalInTheLocale();
    // Qt Test calls this after every test function and data row, also after a failed one, so a
    // locale set by one row cannot change the order seen by the next.
    void cleanup() { QLocale::setDefault(QLocale::system()); }
    void fillsFromTheFile();
    void numberAtTheEnd_data();
    void numberAtTheEnd();
};

void tst_ContactIndex::linesOfBothModes() {
    const ContactRecord record = numbered(contact("Abc", "Xyz  ", "Qrs Inc"), 12);
    // The blanks after "Xyz" are dropped before the comma. Between name and number stand 24 blanks
    // here and 30 in company mode, then one more blank and the number.
    QCOMPARE(ContactIndex::line(record, ContactIndex::Mode::ByName),
             QStringLiteral("Xyz, Abc") + QString(17, u' ') + QString(7, u' ') + QStringLiteral(" 12"));
    QCOMPARE(ContactIndex::line(record, ContactIndex::Mode::ByCompany),
             QStringLiteral("Qrs Inc") + QString(30, u' ') + QStringLiteral(" 12"));
}

void tst_ContactIndex::sortedIgnoringCase() {
    const QList<ContactRecord> records = {numbered(contact("Abc", "Xyz", "beta"), 1),
                                          numbered(contact("Def", "Abc", "Alpha"), 2),
                                          numbered(contact("Ghi", "baker", "GAMMA"), 3)};
    QList<int> order;
    for (const auto& line : ContactIndex::lines(records, ContactIndex::Mode::ByName))
        order << line.recordNumber;
    // Abc, baker, Xyz gives 2, 3, 1. A comparison by character code would put the lower-case
    // "baker" last.
    QCOMPARE(order, QList<int>({2, 3, 1}));
    order.clear();
    for (const auto& line : ContactIndex::lines(records, ContactIndex::Mode::ByCompany)) {
        order << line.recordNumber;
        // The number read back from the text must agree with the line's own. By company the order
        // is Alpha, beta, GAMMA, which gives 2, 1, 3.
        QCOMPARE(ContactIndex::recordNumber(line.text), line.recordNumber);
    }
    QCOMPARE(order, QList<int>({2, 1, 3}));
}

void tst_ContactIndex::alphabeticalInTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("order"); // the names, each its own last name and company
    const QStringList withTheirBase = {"Abel",
                                       QString::fromUtf8("\u00c5berg"),
                                       "Eddy",
                                       QString::fromUtf8("\u00c9mile"),
                                       QString::fromUtf8("\u00e9tienne"),
                                       "Fritz",
                                       "zeta"};
    QTest::newRow("English") << "en_US" << withTheirBase;
    // Without a language of its own, the index still keeps accents beside their letters.
    QTest::newRow("C") << "C" << withTheirBase;
    // The o with dots sorts as an o here, so the second letters decide: h, l, s.
    QTest::newRow("German") << "de_DE" << QStringList{"Oh", QString::fromUtf8("\u00d6l"), "Oslo", "Zoe"};
    // In Swedish the ring and the dots make letters of their own after Z.
    QTest::newRow("Swedish") << "sv_SE"
                             << QStringList{"Abel", "Zeta", QString::fromUtf8("\u00c5berg"),
                                            QString::fromUtf8("\u00d6l")};
}

void tst_ContactIndex::alphabeticalInTheLocale() {
    QFETCH(QString, locale);
    QFETCH(QStringList, order);
    // The locale has to be set before the lines are made, since sorting looks at the default.
    QLocale::setDefault(QLocale(locale));
    QList<ContactRecord> records;
    for (qsizetype i = order.size() - 1; i >= 0; --i) // in reverse, so the sort has work to do
        records << numbered(contact("Ann", order[i], order[i]), int(records.size()) + 1);
    for (const ContactIndex::Mode mode : {ContactIndex::Mode::ByName, ContactIndex::Mode::ByCompany}) {
        QStringList shown;
        // The numbers given above run from 1 in list order, so number minus one finds the record
        // again. In the German row Zoe is number 1 and Oh is number 4.
        for (const auto& line : ContactIndex::lines(records, mode))
            shown << records[line.recordNumber - 1].lastName;
        QCOMPARE(shown, order);
    }
}

void tst_ContactIndex::fillsFromTheFile() {
    test::TempWorkDir dir;
    // Without a file the index is empty and undamaged.
    QVERIFY(!ContactIndex::fill(ContactIndex::Mode::ByName).damaged());
    QVERIFY(ContactIndex::fill(ContactIndex::Mode::ByName).lines.isEmpty());

    const QList<ContactRecord> records = {contact("Abc", "Xyz", "Beta"), contact("Def", "Abc", "Alpha")};
    // The four extra bytes make the file damaged, but its two whole records must still be listed.
    dir.write("contact.DAT", test::contactFile(records) + "torn");
    const auto byName = ContactIndex::fill(ContactIndex::Mode::ByName);
    QCOMPARE(byName.status, ReadStatus::Damaged);
    QCOMPARE(byName.lines.size(), 2);
    // Record 2 has the last name Abc, so it comes first although it stands second in the file.
    QCOMPARE(byName.lines[0].text, ContactIndex::line(numbered(records[1], 2), ContactIndex::Mode::ByName));
    QCOMPARE(byName.lines[1].recordNumber, 1);
    const auto byCompany = ContactIndex::fill(ContactIndex::Mode::ByCompany);
    QCOMPARE(byCompany.lines[0].text,
             ContactIndex::line(numbered(records[1], 2), ContactIndex::Mode::ByCompany));

    QFile::remove(dir.filePath("contact.DAT"));
    // A directory under the file's name cannot be read as contacts. That is reported as
    // Unreadable, apart from both a missing and a damaged file.
    QVERIFY(QDir(dir.path()).mkdir("contact.DAT"));
    QCOMPARE(ContactIndex::fill(ContactIndex::Mode::ByName).status, ReadStatus::Unreadable);
}

void tst_ContactIndex::numberAtTheEnd_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("number");
    QTest::newRow("one digit") << "Xyz, Abc                        1" << 1;
    QTest::newRow("more than 999 contacts") << "Xyz, Abc                        1234" << 1234;
    QTest::newRow("digits in the name do not count") << "R2D2 Inc                              7" << 7;
    // Records count from 1, so 0 can stand for a line without a number.
    QTest::newRow("none") << "Xyz, Abc" << 0;
    QTest::newRow("empty") << "" << 0;
}

void tst_ContactIndex::numberAtTheEnd() {
    QFETCH(QString, line);
    QFETCH(int, number);
    QCOMPARE(ContactIndex::recordNumber(line), number);
}

QTEST_GUILESS_MAIN(tst_ContactIndex)
#include "tst_contactindex.moc"
