/*
 * Checks the conversion between dates and day numbers and the fixed English wording of five date
 * formats. Both tests are driven by tables, and neither needs a file or a window. The German
 * default locale set before the first row stays in force for the whole run, so a routine that took
 * its names from the default locale would fail on the expected English texts.
 */
#include "common/DateTexts.h"
#include "common/DayNumber.h"

#include <QLocale>
#include <QTest>

using namespace quillo;

class tst_DateTexts : public QObject {
    Q_OBJECT
private slots:
    // The names must not follow whatever locale the program runs under.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // Day zero is Dec 30, 1899, so Dec 31 is 1 and Jan 1, 1900 is 2. Adding 31 days for January
    // and 28 for February gives 61 for March 1; a counted Feb 29 would make it 62. Earlier dates
    // go negative: Dec 1, 1899 lies 29 days before zero.
    void dayNumber_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("number");
        QTest::newRow("day zero") << QDate(1899, 12, 30) << 0;
        QTest::newRow("1 Jan 1900") << QDate(1900, 1, 1) << 2;
        QTest::newRow("1900 is no leap year") << QDate(1900, 3, 1) << 61;
        QTest::newRow("Dec 20, 2026") << QDate(2026, 12, 20) << 46376;
        QTest::newRow("before day zero") << QDate(1899, 12, 1) << -29;
    }
    void dayNumber() {
        QFETCH(QDate, date);
        QFETCH(int, number);
        // Both directions are checked on the same row, so the two functions must be exact
        // inverses, below zero too.
        QCOMPARE(DayNumber::fromDate(date), number);
        QCOMPARE(DayNumber::toDate(number), date);
    }

    void texts_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("longDate");
        QTest::addColumn<QString>("monthYear");
        QTest::addColumn<QString>("longMonthYear");
        QTest::addColumn<QString>("shortDate");
        QTest::addColumn<QString>("shortDayDate");
        QTest::newRow("Sunday") << QDate(2026, 12, 20) << "Sunday, Dec 20, 2026"
                                << "Dec, 2026"
                                << "December, 2026"
                                << "12/20/26"
                                << "Sun, Dec 20";
        QTest::newRow("Monday") << QDate(1992, 9, 28) << "Monday, Sep 28, 1992"
                                << "Sep, 1992"
                                << "September, 1992"
                                << "09/28/92"
                                << "Mon, Sep 28";
        // Days below ten keep a leading zero in the long and short forms, and so does the month in
        // the numeric one.
        QTest::newRow("one-digit day and month") << QDate(2005, 3, 5) << "Saturday, Mar 05, 2005"
                                                 << "Mar, 2005"
                                                 << "March, 2005"
                                                 << "03/05/05"
                                                 << "Sat, Mar 05";
        // A two-digit year must keep its zeros: 2000 gives "00", not "0" or an empty part.
        QTest::newRow("year 2000") << QDate(2000, 1, 1) << "Saturday, Jan 01, 2000"
                                   << "Jan, 2000"
                                   << "January, 2000"
                                   << "01/01/00"
                                   << "Sat, Jan 01";
    }
    void texts() {
        QFETCH(QDate, date);
        QFETCH(QString, longDate);
        QFETCH(QString, monthYear);
        QFETCH(QString, longMonthYear);
        QFETCH(QString, shortDate);
        QFETCH(QString, shortDayDate);
        QCOMPARE(DateTexts::longDate(date), longDate);
        QCOMPARE(DateTexts::monthYear(date), monthYear);
        QCOMPARE(DateTexts::longMonthYear(date), longMonthYear);
        QCOMPARE(DateTexts::shortDate(date), shortDate);
        QCOMPARE(DateTexts::shortDayDate(date), shortDayDate);
    }
};

QTEST_GUILESS_MAIN(tst_DateTexts)
#include "tst_datetexts.moc"
