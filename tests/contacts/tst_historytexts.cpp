/*
 * Checks the texts made from a contact's history: the stamp of a moment, the view that joins
 * entries, and the summary line with its first and last dates. Entries are built in memory by a
 * helper, so no file is read.
 */
#include "contacts/HistoryTexts.h"

#include <QTest>

using namespace quillo;

namespace {
// Adds the outer quotes to the raw line, as in the file; the view shows that line and not the
// plain text.
HistoryEntry at(const QDate& date, const QTime& time, const QString& text) {
    return {QDateTime(date, time), text, "\"" + text + "\""};
}
} // namespace

class TestHistoryTexts : public QObject {
    Q_OBJECT
private slots:
    void stamps_data();
    void stamps();
    void viewJoinsTheEntries();
    void summary();
};

void TestHistoryTexts::stamps_data() {
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("text");
    // The day is padded to two digits but hour and minute are not: 15:05 gives 3:5, with a colon
    // before PM. Hour 0 shows as 12 AM and hour 12 as 12 PM.
    QTest::newRow("afternoon") << QDateTime(QDate(1993, 12, 19), QTime(15, 5)) << "Sun, Dec/19/93 3:5: PM";
    QTest::newRow("just after midnight")
        << QDateTime(QDate(2027, 1, 4), QTime(0, 7)) << "Mon, Jan/04/27 12:7: AM";
    QTest::newRow("noon") << QDateTime(QDate(2005, 3, 9), QTime(12, 0)) << "Wed, Mar/09/05 12:0: PM";
    QTest::newRow("morning") << QDateTime(QDate(2026, 12, 20), QTime(9, 45)) << "Sun, Dec/20/26 9:45: AM";
}

void TestHistoryTexts::stamps() {
    QFETCH(QDateTime, moment);
    QFETCH(QString, text);
    QCOMPARE(HistoryTexts::stamp(moment), text);
}

void TestHistoryTexts::viewJoinsTheEntries() {
    QCOMPARE(HistoryTexts::view({}), QString());
    const QList<HistoryEntry> entries = {at(QDate(1993, 12, 19), QTime(15, 5), "phone call"),
                                         at(QDate(1993, 12, 20), QTime(8, 30), "fax")};
    QCOMPARE(HistoryTexts::view(entries), QStringLiteral("\r\nSun, Dec/19/93 3:5: PM:  \r\n\"phone call\""
                                                         "\r\nMon, Dec/20/93 8:30: AM:  \r\n\"fax\""));
}

void TestHistoryTexts::summary() {
    const QDate today(1993, 12, 30);
    QCOMPARE(HistoryTexts::summary({}, today), QStringLiteral("There is no history for this contact yet."));
    QCOMPARE(HistoryTexts::summary({at(QDate(1993, 12, 30), QTime(9, 0), "x")}, today),
             QStringLiteral("1 entry in this contact's history, on 12/30/93 (today)."));
    // The entries are not in date order, so first and last must come from comparing the dates;
    // from 12/20 to 12/30 makes the 10 days.
    QCOMPARE(
        HistoryTexts::summary({at(QDate(1993, 12, 19), QTime(9, 0), "x"),
                               at(QDate(1993, 11, 2), QTime(9, 0), "y"),
                               at(QDate(1993, 12, 20), QTime(9, 0), "z")},
                              today),
        QStringLiteral("3 entries in this contact's history, the first on 11/02/93 and the last on 12/20/93 "
                       "(10 days ago)."));
}

QTEST_GUILESS_MAIN(TestHistoryTexts)
#include "tst_historytexts.moc"
