/*
 * Checks the arithmetic behind a month page against tables of fixed numbers: which box each day
 * falls in, which neighbouring month fills the other boxes, how paging changes year and month, and
 * how a kept day fits a shorter month. Each test builds its grids from a year and a month, and
 * only the paging test changes one afterwards. Weekdays count from 1 for Sunday to 7 for Saturday,
 * so the 1st stands in box firstWeekday - 1, and the other positions follow from that.
 */
#include "calendar/MonthGrid.h"

#include <QTest>

using namespace quillo;
using MonthPart = MonthGrid::MonthPart;

class tst_MonthGrid : public QObject {
    Q_OBJECT
private slots:
    // Every box of the grid: the tail of the previous month, the shown month from the box of its
    // first weekday, then the next month up to box 41.
    void layout_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("firstWeekday");
        QTest::addColumn<int>("length");
        // The length of the month before is needed for the leading boxes, which count up to its
        // last day.
        QTest::addColumn<int>("lengthBefore");
        QTest::newRow("Sep 2024 begins on Sunday") << 2024 << 9 << 1 << 30 << 31;
        QTest::newRow("Feb 2015: Sunday, 28 days, two rows of March") << 2015 << 2 << 1 << 28 << 31;
        QTest::newRow("Feb 1900 is no leap year") << 1900 << 2 << 5 << 28 << 31;
        QTest::newRow("Feb 1992") << 1992 << 2 << 7 << 29 << 31;
        QTest::newRow("Feb 1993") << 1993 << 2 << 2 << 28 << 31;
        QTest::newRow("Feb 2000 is a leap year") << 2000 << 2 << 3 << 29 << 31;
        QTest::newRow("Feb 2024") << 2024 << 2 << 5 << 29 << 31;
        QTest::newRow("Feb 2100 is no leap year") << 2100 << 2 << 2 << 28 << 31;
        QTest::newRow("Mar 2024 after a 29-day February") << 2024 << 3 << 6 << 31 << 29;
        QTest::newRow("Mar 2100 after a 28-day February") << 2100 << 3 << 2 << 31 << 28;
        QTest::newRow("Jan 2000 after December") << 2000 << 1 << 7 << 31 << 31;
        QTest::newRow("May after a 30-day April") << 2026 << 5 << 6 << 31 << 30;
    }
    void layout() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, firstWeekday);
        QFETCH(int, length);
        QFETCH(int, lengthBefore);
        const MonthGrid grid(year, month);
        QCOMPARE(grid.firstWeekday(), firstWeekday);
        QCOMPARE(grid.daysInMonth(), length);
        for (int i = 0; i < MonthGrid::kBoxCount; ++i) {
            const MonthGrid::DayBox& box = grid.box(i);
            // Counts days from the 1st, running below 1 before the month and past its length after
            // it. March 2024 has first weekday 6: box 0 gives 0 - 5 + 1 = -4, which is February 29
            // - 4 = 25, and box 36 gives 32, which is April 1.
            const int shownDay = i - (firstWeekday - 1) + 1;
            if (shownDay < 1) {
                QCOMPARE(box.part, MonthPart::Previous);
                QCOMPARE(box.day, lengthBefore + shownDay);
            } else if (shownDay <= length) {
                QCOMPARE(box.part, MonthPart::Shown);
                QCOMPARE(box.day, shownDay);
                // boxOfDay() has to be the inverse of box() for every day of the shown month.
                QCOMPARE(grid.boxOfDay(shownDay), i);
            } else {
                QCOMPARE(box.part, MonthPart::Next);
                QCOMPARE(box.day, shownDay - length);
            }
            // Only the leap day of a shown February has its blank behind the number. In the grid
            // of March 2024 the same day is in box 4 as part of the previous month and reads "
            // 29".
            const bool leapDay = box.part == MonthPart::Shown && month == 2 && box.day == 29;
            QCOMPARE(box.caption, leapDay ? QStringLiteral("29 ") : QStringLiteral(" %1").arg(box.day));
        }
        // Days outside the shown month give -1, even though the next month's 1st may well have a
        // box in the grid.
        QCOMPARE(grid.boxOfDay(length + 1), -1);
        QCOMPARE(grid.boxOfDay(0), -1);
    }

    // The year buttons stop at 1900 and 2099; the month buttons roll the year over without a limit.
    void paging_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<int>("endYear");
        QTest::addColumn<int>("endMonth");
        // The first press reaches 2099 and the other two leave year and month as they are.
        QTest::newRow("year forward stops at 2099") << 2098 << 6 << ">> >> >>" << 2099 << 6;
        QTest::newRow("year back stops at 1900") << 1901 << 6 << "<< << <<" << 1900 << 6;
        QTest::newRow("today beyond the old limits") << 2026 << 12 << ">>" << 2027 << 12;
        // The month step passes the limit that holds for the year step.
        QTest::newRow("month forward from Dec 2099") << 2099 << 12 << ">" << 2100 << 1;
        QTest::newRow("month back from Jan 1900") << 1900 << 1 << "<" << 1899 << 12;
        QTest::newRow("twelve months forward") << 2024 << 2 << "> > > > > > > > > > > >" << 2025 << 2;
        // The steps apply in order: December 2024, December 2023, then January 2024.
        QTest::newRow("year back and month forward") << 2024 << 12 << "<< >" << 2024 << 1;
    }
    void paging() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QString, presses);
        MonthGrid grid(year, month);
        // Presses are separated by single blanks, and any word other than the three tested for
        // counts as a month back, so a new kind of press needs its own branch.
        for (const QString& press : presses.split(QLatin1Char(' '))) {
            if (press == QLatin1String(">>"))
                grid.nextYear();
            else if (press == QLatin1String("<<"))
                grid.previousYear();
            else if (press == QLatin1String(">"))
                grid.nextMonth();
            else
                grid.previousMonth();
        }
        QTEST(grid.year(), "endYear");
        QTEST(grid.month(), "endMonth");
        // The boxes follow the new month.
        QCOMPARE(grid.box(grid.boxOfDay(1)).day, 1);
        // A grid that changed its year and month but kept its old boxes would fail here wherever
        // the first weekday differs.
        QCOMPARE(grid.boxOfDay(1), grid.firstWeekday() - 1);
    }

    // A day kept across month changes lands on the month's last day when the month is shorter.
    void selectedDayClamped_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QDate>("date");
        QTest::newRow("31st in a 30-day month") << 2026 << 4 << 31 << QDate(2026, 4, 30);
        QTest::newRow("31st in Feb 2024") << 2024 << 2 << 31 << QDate(2024, 2, 29);
        QTest::newRow("30th in Feb 2100") << 2100 << 2 << 30 << QDate(2100, 2, 28);
        QTest::newRow("31st in a 31-day month") << 2026 << 1 << 31 << QDate(2026, 1, 31);
        QTest::newRow("15th") << 2026 << 6 << 15 << QDate(2026, 6, 15);
    }
    void selectedDayClamped() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QDate, date);
        const MonthGrid grid(year, month);
        // The day goes in unclamped, 31 for April, and both functions must cut it to the same day,
        // or a date and a selection made from it would disagree.
        QCOMPARE(grid.dateOfDay(day), date);
        QCOMPARE(grid.clampDay(day), date.day());
    }

    // The constructor clamps a month out of range; it does not roll over into the next or previous
    // year as the month steps do.
    void monthOutOfRangeIsTakenAsTheNearest() {
        QCOMPARE(MonthGrid(2024, 0).month(), 1);
        QCOMPARE(MonthGrid(2024, 13).month(), 12);
    }
};

QTEST_GUILESS_MAIN(tst_MonthGrid)
#include "tst_monthgrid.moc"
