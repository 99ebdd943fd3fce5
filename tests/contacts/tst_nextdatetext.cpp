/*
 * Checks how the next-date box's text turns into a stored day number and back. A typed text is
 * trimmed and read as month, day and two-digit year; an empty one stores 0, while a malformed one
 * gives no value at all. Display goes the other way and shows just day numbers of five digits,
 * leaving the box empty for others.
 */
#include "common/DayNumber.h"
#include "contacts/NextDateText.h"

#include <QTest>

using namespace quillo;

class TestNextDateText : public QObject {
    Q_OBJECT
private slots:
    void convertsTypedDates_data();
    void convertsTypedDates();
    void refusesMalformedDates_data();
    void refusesMalformedDates();
    void showsFiveDigitDayNumbers_data();
    void showsFiveDigitDayNumbers();
};

void TestNextDateText::convertsTypedDates_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("stored"); // invalid: 0
    QTest::addColumn<QString>("shown");
    QTest::newRow("12/19/93") << "12/19/93" << QDate(1993, 12, 19) << "12/19/93";
    QTest::newRow("empty box stores 0") << "" << QDate() << "";
    QTest::newRow("blanks alone store 0") << "   " << QDate() << "";
    // A day the month does not have is carried over, not refused: February 1994 has 28 days, so
    // day 30 is March 2.
    QTest::newRow("02/30/94 rolls into March") << "02/30/94" << QDate(1994, 3, 2) << "03/02/94";
    QTest::newRow("month 0 is December before") << "00/15/94" << QDate(1993, 12, 15) << "12/15/93";
    QTest::newRow("day 0 is the month's eve") << "03/00/95" << QDate(1995, 2, 28) << "02/28/95";
    // Year 00 is 2000, month 0 the December before, and day 0 of that December the last of
    // November 1999.
    QTest::newRow("00/00/00") << "00/00/00" << QDate(1999, 11, 30) << "11/30/99";
    QTest::newRow("a call in 2027") << "01/05/27" << QDate(2027, 1, 5) << "01/05/27";
    QTest::newRow("01/01/05 is 2005") << "01/01/05" << QDate(2005, 1, 1) << "01/01/05";
    // The century turns between this row and the next: years up to 68 are read as 20xx, from 69 on
    // as 19xx.
    QTest::newRow("68 is 2068") << "12/31/68" << QDate(2068, 12, 31) << "12/31/68";
    QTest::newRow("69 is 1969") << "01/01/69" << QDate(1969, 1, 1) << "01/01/69";
    QTest::newRow("any separators") << "12-19.93" << QDate(1993, 12, 19) << "12/19/93";
    QTest::newRow("outer blanks trimmed") << " 12/19/93  " << QDate(1993, 12, 19) << "12/19/93";
}

void TestNextDateText::convertsTypedDates() {
    QFETCH(QString, typed);
    QFETCH(QDate, stored);
    QFETCH(QString, shown);
    const std::optional<int> day = NextDateText::toDayNumber(typed);
    QVERIFY(day);
    QCOMPARE(*day, stored.isValid() ? DayNumber::fromDate(stored) : 0);
    QCOMPARE(NextDateText::display(*day), shown);
}

void TestNextDateText::refusesMalformedDates_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("1/2/3") << "1/2/3";
    QTest::newRow("1/5/1993: not two digits a part") << "1/5/1993";
    QTest::newRow("a blank for a digit") << "1 /05/93";
    // The blank is trimmed off first, which leaves seven characters where a date needs eight.
    QTest::newRow("leading blank then seven") << " 1/05/93";
    // Month 0 and day 0 are carried over, but month 13 and day 32 are refused.
    QTest::newRow("month 13") << "13/01/95";
    QTest::newRow("day 32") << "12/32/93";
    QTest::newRow("four-digit year") << "12/19/1993";
    QTest::newRow("letters") << "ab/cd/ef";
    QTest::newRow("a sign") << "+1/05/93";
}

void TestNextDateText::refusesMalformedDates() {
    QFETCH(QString, typed);
    // No value is not the same as 0, which stands for an empty box.
    QCOMPARE(NextDateText::toDayNumber(typed), std::nullopt);
}

void TestNextDateText::showsFiveDigitDayNumbers_data() {
    QTest::addColumn<int>("dayNumber");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << 0 << "";
    QTest::newRow("four digits") << 9999 << "";
    QTest::newRow("18 May 1927, the first of five digits") << 10000 << "05/18/27";
    QTest::newRow("the last of five digits") << 99999 << DayNumber::toDate(99999).toString("MM/dd/yy");
    QTest::newRow("six digits") << 100000 << "";
    QTest::newRow("negative") << -10000 << "";
}

void TestNextDateText::showsFiveDigitDayNumbers() {
    QFETCH(int, dayNumber);
    QFETCH(QString, shown);
    QCOMPARE(NextDateText::display(dayNumber), shown);
}

QTEST_GUILESS_MAIN(TestNextDateText)
#include "tst_nextdatetext.moc"
