/*
 * Checks the printed list of appointments and the ranges of days it can be asked for. The printing
 * tests write a journal into a temporary working directory, print to a recording printer and
 * compare the lines it took down. The other tests are tables for reading the typed number of days
 * and for finding the week and the month around a day. Days travel as plain numbers, which
 * DayNumber turns into dates and back.
 */
#include "calendar/AppointmentReport.h"
#include "common/DayNumber.h"

#include "support/ApcalDat.h"
#include "support/TempWorkDir.h"
#include "support/TestDoubles.h"

#include <QTest>

using namespace quillo;
using quillo::test::ApcalDat;
using quillo::test::RecordingPrinter;
using quillo::test::TempWorkDir;

namespace {

constexpr int D = 46376; // Sunday, Dec 20, 2026

// The recording printer's page is 12000 twips wide with 100-twip characters: the heading starts
// where the 41-character sample would be centred.
QString heading(const char* date) {
    // Half of 12000 is 6000, and half the sample is 41 * 50 = 2050. That leaves 3950 twips, which
    // is 39 whole characters of indent.
    return QString((6000 - 41 * 50) / 100, u' ') + "Appointment Calendar for ... " + date;
}

} // namespace

class tst_AppointmentReport : public QObject {
    Q_OBJECT
private slots:
    void printsTheDaysInOneDocument() {
        TempWorkDir dir;
        // Slot 25 is the last one printed, so slots 26 and 31 stay out. "Run" replaces "Breakfast"
        // as the later line for slot 0, a text of one blank still prints, and day D + 2 lies past
        // the two days asked for.
        dir.write("apcal.dat", ApcalDat()
                                   .line(D, 0, "Breakfast")
                                   .line(D, 25, "Late")
                                   .line(D, 26, "hidden")
                                   .line(D, 31, "Wake")
                                   .line(D + 1, 12, " ")
                                   .line(D, 0, "Run")
                                   .line(D + 2, 3, "after")
                                   .bytes());
        RecordingPrinter printer;
        QVERIFY(AppointmentReport::print(printer, {D, 2}));
        // Slots run in half hours from 7:00 on a twelve-hour clock without a day half: slot 12 is
        // " 1:00" and slot 25, twelve and a half hours on, is " 7:30".
        QCOMPARE(printer.lines(), QStringList({heading("Sunday, Dec 20, 2026"), "", " 7:00 Run", " 7:30 Late",
                                               heading("Monday, Dec 21, 2026"), "", " 1:00  "}));
        QCOMPARE(printer.documents, 1);
    }

    // A long entry goes on under its text, broken at blanks; nothing passes the margin.
    void wrapsALongEntryAtTheMargin() {
        TempWorkDir dir;
        const QString entry = RecordingPrinter::words(300);
        dir.write("apcal.dat", ApcalDat().line(D, 4, entry).line(D, 5, "after").bytes());
        RecordingPrinter printer;
        QVERIFY(AppointmentReport::print(printer, {D, 1}));
        const QStringList lines = printer.lines();
        // The heading and the empty line under it, three lines for the long entry, and one for the
        // entry after it.
        QCOMPARE(lines.size(), 2 + 3 + 1);
        for (const QString& line : lines)
            QVERIFY(line.size() <= RecordingPrinter::kLineCharacters);
        // Put together again, the pieces must give the whole entry, so no word is lost at a break.
        QCOMPARE(printer.wrappedText(" 9:00 "), entry);
        QCOMPARE(lines[5], " 9:30 after");
    }

    void noDayPrintsNothing() {
        TempWorkDir dir;
        RecordingPrinter printer;
        // A blank answer counts as 0 days. Printing then succeeds but leaves the printer's log
        // empty.
        QVERIFY(AppointmentReport::print(printer, {D, AppointmentReport::daysAsked(QStringLiteral(" "))}));
        QCOMPARE(printer.log, QStringList{});
    }

    void daysAsked_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("days");
        QTest::newRow("blank") << " " << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("3") << "3" << 3;
        // The number stops at the colon: 3, not 30.
        QTest::newRow("a time's digits") << "3:0" << 3;
        QTest::newRow("capped") << "99999" << 3660;
    }
    void daysAsked() {
        QFETCH(QString, typed);
        QFETCH(int, days);
        QCOMPARE(AppointmentReport::daysAsked(typed), days);
    }

    void weekAndMonth_data() {
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QDate>("weekStart");
        QTest::addColumn<QDate>("monthStart");
        QTest::addColumn<int>("monthDays");
        // Weeks begin on Sunday, so a Sunday starts its own week, and the Saturday in the next row
        // goes back six days to the same start.
        QTest::newRow("a Sunday") << QDate(2026, 12, 20) << QDate(2026, 12, 20) << QDate(2026, 12, 1) << 31;
        QTest::newRow("a Saturday") << QDate(2026, 12, 26) << QDate(2026, 12, 20) << QDate(2026, 12, 1) << 31;
        // March 1, 2024 is a Friday; its week starts five days earlier, in February, while its
        // month starts on the day itself.
        QTest::newRow("a week over the month start")
            << QDate(2024, 3, 1) << QDate(2024, 2, 25) << QDate(2024, 3, 1) << 31;
        // A leap year, so the month has 29 days.
        QTest::newRow("February 2024") << QDate(2024, 2, 29) << QDate(2024, 2, 25) << QDate(2024, 2, 1) << 29;
    }
    void weekAndMonth() {
        QFETCH(QDate, shown);
        QFETCH(QDate, weekStart);
        QFETCH(QDate, monthStart);
        QFETCH(int, monthDays);
        const int day = DayNumber::fromDate(shown);
        const auto week = AppointmentReport::weekAround(day);
        QCOMPARE(DayNumber::toDate(week.firstDay), weekStart);
        QCOMPARE(week.count, 7);
        const auto month = AppointmentReport::monthOf(day);
        QCOMPARE(DayNumber::toDate(month.firstDay), monthStart);
        QCOMPARE(month.count, monthDays);
    }
};

QTEST_GUILESS_MAIN(tst_AppointmentReport)
#include "tst_appointmentreport.moc"
