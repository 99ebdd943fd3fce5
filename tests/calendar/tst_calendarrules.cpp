// The month view's rules without a window: the Go To answer, the month and year moves, and the
// recurring series.

#include "calendar/CalendarPosition.h"
#include "calendar/GoToDate.h"
#include "calendar/RecurringSeries.h"
#include "common/DayNumber.h"

#include <QTest>

using namespace quillo;

namespace {

// Expected series days are written as distances from this number, so an entry of 7 stands for day
// 46383, Dec 27. Moving it leaves those rows valid, because the planned days are reduced by it
// before they are compared.
constexpr int D = 46376; // Sunday, Dec 20, 2026

using Interval = RecurringSeries::Interval;

} // namespace

// QTest stores and fetches column values through Qt's meta-type system. The macro has to stand
// outside every namespace, hence the qualified names.
Q_DECLARE_METATYPE(quillo::CalendarPosition)
Q_DECLARE_METATYPE(quillo::RecurringSeries::Interval)

class tst_CalendarRules : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this before goTo and then calls goTo once for each row. Between them the rows fix
    // the rules: the separators "/", "," and "-", a month of one or two digits, years 1900 to
    // 2099, and two-digit years split at 69, so 27 gives 2027 and 69 gives 1969.
    void goTo_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QDate>("date"); // invalid: "Incorrect format, try again."
        QTest::newRow("one-digit month") << "9/01/93" << QDate(1993, 9, 1);
        QTest::newRow("commas") << "9,24,92" << QDate(1992, 9, 24);
        QTest::newRow("two-digit month") << "09-04-94" << QDate(1994, 9, 4);
        QTest::newRow("00 to 68 are this century") << "9/01/27" << QDate(2027, 9, 1);
        QTest::newRow("69 is the last century") << "1/15/69" << QDate(1969, 1, 15);
        QTest::newRow("four-digit year") << "12/31/2099" << QDate(2099, 12, 31);
        QTest::newRow("leap day of a leap year") << "2/29/24" << QDate(2024, 2, 29);
        QTest::newRow("not a date") << "abc" << QDate();
        QTest::newRow("month 0") << "0/15/25" << QDate();
        QTest::newRow("day 0") << "9/00/25" << QDate();
        QTest::newRow("month 13") << "13/01/2026" << QDate();
        QTest::newRow("Feb 30") << "2/30/24" << QDate();
        QTest::newRow("Feb 29 of a common year") << "02-29-2023" << QDate();
        QTest::newRow("before 1900") << "1/1/1899" << QDate();
        QTest::newRow("after 2099") << "12/31/2100" << QDate();
        QTest::newRow("negative year") << "1/01/-5" << QDate();
        // The 5 characters of the prefix and 195 nines make 200. The year is far beyond any
        // integer type, so the parser must refuse it instead of wrapping round to some year in
        // range.
        QTest::newRow("200 characters") << "1/01/" + QString(195, u'9') << QDate();
    }
    void goTo() {
        QFETCH(QString, answer);
        QFETCH(QDate, date);
        const GoToDate::Answer parsed = GoToDate::parse(answer);
        // One column carries both expectations: an invalid date stands for Incorrect. The next
        // check then also demands that a refused answer carries no date.
        QCOMPARE(parsed.kind, date.isValid() ? GoToDate::Kind::Date : GoToDate::Kind::Incorrect);
        QCOMPARE(parsed.date, date);
    }
    // An empty answer is a third kind, neither a date nor an error, so a caller can leave the
    // calendar alone without a message.
    void goToEmptyChangesNothing() { QCOMPARE(GoToDate::parse(QString()).kind, GoToDate::Kind::Nothing); }

    void moves_data() {
        QTest::addColumn<CalendarPosition>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<CalendarPosition>("to");
        const auto at = [](int y, int m, int d) { return CalendarPosition{y, m, d}; };
        QTest::newRow("month forward over the year end") << at(2015, 12, 5) << "=>" << at(2016, 1, 5);
        QTest::newRow("month back over the year start") << at(2016, 1, 5) << "<=" << at(2015, 12, 5);
        QTest::newRow("31st to a 30-day month: its last day") << at(2026, 3, 31) << "=>" << at(2026, 4, 30);
        QTest::newRow("Jan 31 to Feb 1992") << at(1992, 1, 31) << "=>" << at(1992, 2, 29);
        QTest::newRow("Jan 31 to Feb 1993") << at(1993, 1, 31) << "=>" << at(1993, 2, 28);
        QTest::newRow("leap day a year on") << at(2024, 2, 29) << "=>>" << at(2025, 2, 28);
        QTest::newRow("1900 is no leap year") << at(1904, 2, 29) << "<<=" << at(1903, 2, 28);
        // At either end of the range a move returns its own position unchanged. It doesn't go part
        // of the way: Dec 31, 2099 keeps its day as well.
        QTest::newRow("year forward stops at 2099") << at(2099, 6, 1) << "=>>" << at(2099, 6, 1);
        QTest::newRow("year back stops at 1900") << at(1900, 6, 1) << "<<=" << at(1900, 6, 1);
        QTest::newRow("month forward stops at Dec 2099") << at(2099, 12, 31) << "=>" << at(2099, 12, 31);
        QTest::newRow("month back stops at Jan 1900") << at(1900, 1, 1) << "<=" << at(1900, 1, 1);
    }
    void moves() {
        QFETCH(CalendarPosition, from);
        QFETCH(QString, button);
        QFETCH(CalendarPosition, to);
        // Any text other than the first three counts as a year back, so a new row must spell its
        // button exactly.
        const CalendarPosition moved = button == "=>"    ? from.nextMonth()
                                       : button == "<="  ? from.previousMonth()
                                       : button == "=>>" ? from.nextYear()
                                                         : from.previousYear();
        QCOMPARE(moved, to);
        QCOMPARE(moved.dayNumber(), DayNumber::fromDate(QDate(to.year, to.month, to.selectedDay)));
    }

    // The expected counts fit months times 4 weekly steps, or 2 for every other week, plus one. 2
    // months weekly give 2 * 4 + 1 = 9 lines ending at 63, and 0.5 gives 3. Empty or unreadable
    // text counts as 0 months, and -1 gives no line but no error either.
    void series_data() {
        QTest::addColumn<Interval>("interval");
        QTest::addColumn<QString>("months");
        QTest::addColumn<QList<int>>("days"); // after D
        QTest::newRow("weekly, 2 months: 9 lines")
            << Interval::EveryWeek << "2" << QList<int>{7, 14, 21, 28, 35, 42, 49, 56, 63};
        QTest::newRow("every other week, 1 month: 3 lines")
            << Interval::EveryOtherWeek << " 1" << QList<int>{14, 28, 42};
        QTest::newRow("0 months: one step later") << Interval::EveryWeek << "0" << QList<int>{7};
        QTest::newRow("empty") << Interval::EveryWeek << "" << QList<int>{7};
        QTest::newRow("not a number") << Interval::EveryOtherWeek << "abc" << QList<int>{14};
        QTest::newRow("a fraction counts its whole part")
            << Interval::EveryWeek << "0.5" << QList<int>{7, 14, 21};
        QTest::newRow("negative: none") << Interval::EveryWeek << "-1" << QList<int>{};
        QTest::newRow("no interval: the day itself") << Interval::None << "3" << QList<int>{0};
    }
    void series() {
        QFETCH(Interval, interval);
        QFETCH(QString, months);
        QFETCH(QList<int>, days);
        const auto plan = RecurringSeries::plan(D, 4, QStringLiteral(" "), interval, months);
        QVERIFY(!plan.inputError);
        QList<int> planned;
        // The offsets are collected in plan order, so the final comparison checks the sequence as
        // well as the days.
        for (const AppointmentLine& line : plan.lines) {
            planned << line.day - D;
            QCOMPARE(line.slot, 4);
            QCOMPARE(line.text, QStringLiteral(" ")); // an erased slot repeats its blank
        }
        QCOMPARE(planned, days);
    }

    // 1200 months, a hundred years, is the last accepted length: 1200 * 4 + 1 = 4801 lines.
    // "1e999" is too large for a double and must be refused, not treated as 0 like text that is no
    // number.
    void seriesBeyondACentury_data() {
        QTest::addColumn<QString>("months");
        QTest::addColumn<int>("lines"); // -1: input error
        QTest::newRow("1200 months") << "1200" << 4801;
        QTest::newRow("1201 months") << "1201" << -1;
        QTest::newRow("1e9") << "1e9" << -1;
        QTest::newRow("overflow") << "1e999" << -1;
    }
    void seriesBeyondACentury() {
        QFETCH(QString, months);
        QFETCH(int, lines);
        const auto plan = RecurringSeries::plan(D, 0, QStringLiteral("Gym"), Interval::EveryWeek, months);
        QCOMPARE(plan.inputError, lines < 0);
        // An input error must leave the plan empty: the expected -1 becomes 0 lines here.
        QCOMPARE(int(plan.lines.size()), std::max(lines, 0));
    }
};

// No widget is created in these tests, so a core application without a display is enough.
QTEST_GUILESS_MAIN(tst_CalendarRules)
#include "tst_calendarrules.moc"
