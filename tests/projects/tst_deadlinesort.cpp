/*
 * Checks how a deadline text is read and accepted, and how task rows are ordered by it. Row 0
 * describes the project and stays first; rows 1 to 10 are the tasks. rowsWith derives task and
 * note from the deadline, so comparing whole rows shows whether text, note and mark travelled with
 * their date. sorted returns its result and the tests compare that.
 */
#include "projects/Deadline.h"
#include "projects/DeadlineSort.h"

#include <QTest>

using namespace quillo;

// QTest columns need the type registered, and the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(quillo::DetailRows)

namespace {

// Rows 1, 2, ... get the deadlines given, the task "T<deadline>" and the note "N<deadline>";
// a deadline starting with '#' marks its row (the '#' is not part of it).
DetailRows rowsWith(const QStringList& deadlines) {
    DetailRows rows;
    rows[0] = {QStringLiteral("Project"), QStringLiteral("12-31"), QStringLiteral("General"), true};
    for (int i = 0; i < deadlines.size(); ++i) {
        QString date = deadlines[i];
        // "#01-10" becomes a marked row dated 01-10; "#" alone becomes a marked row without a
        // deadline.
        const bool marked = date.startsWith(u'#');
        if (marked)
            date.remove(0, 1);
        rows[i + 1] = {QStringLiteral("T") + date, date, QStringLiteral("N") + date, marked};
    }
    return rows;
}

} // namespace

class TestDeadlineSort : public QObject {
    Q_OBJECT
private slots:
    void checksTheDeadline_data();
    void checksTheDeadline();
    void sortsByMonthThenDay_data();
    void sortsByMonthThenDay();
    void sortsAFullList();
};

void TestDeadlineSort::checksTheDeadline_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("9/09") << "9/09" << 9 << 9 << true;
    QTest::newRow("9,24") << "9,24" << 9 << 24 << true;
    QTest::newRow("12-31") << "12-31" << 12 << 31 << true;
    // Accepted as input, but the sort finds no place for month 0 and puts such a row after the
    // dated ones.
    QTest::newRow("0-15: a month of 0 passes") << "0-15" << 0 << 15 << true;
    QTest::newRow("empty") << "" << 0 << 0 << true;
    QTest::newRow("13-01") << "13-01" << 13 << 1 << false;
    QTest::newRow("01-32") << "01-32" << 1 << 32 << false;
    QTest::newRow("05-00") << "05-00" << 5 << 0 << false;
    // The first minus is read as a sign and the second as the separator, which gives month -1.
    QTest::newRow("-1-05") << "-1-05" << -1 << 5 << false;
    QTest::newRow("trailing blank and line break") << "12-31 \r\n" << 12 << 31 << true;
    QTest::newRow("leading blank") << " 9/09" << 9 << 9 << true;
    // Reads as 0 and 0 just like the empty text, yet is refused: only a truly empty deadline may
    // be left out.
    QTest::newRow("blanks only") << "   " << 0 << 0 << false;
    QTest::newRow("words") << "soon" << 0 << 0 << false;
}

void TestDeadlineSort::checksTheDeadline() {
    QFETCH(QString, text);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, accepted);
    // Month and day are read even from a text that is refused, as with 13 and 1 from "13-01".
    QCOMPARE(Deadline::month(text), month);
    QCOMPARE(Deadline::day(text), day);
    QCOMPARE(Deadline::isAccepted(text), accepted);
}

void TestDeadlineSort::sortsByMonthThenDay_data() {
    QTest::addColumn<DetailRows>("rows");
    QTest::addColumn<DetailRows>("expected");

    QTest::newRow("03-05, 01-10, 02-01 with notes and marks")
        << rowsWith({"03-05", "#01-10", "02-01"}) << rowsWith({"#01-10", "02-01", "03-05"});
    QTest::newRow("days within a month")
        << rowsWith({"5/30", "5-02", "05,17", "4-30"}) << rowsWith({"4-30", "5-02", "05,17", "5/30"});
    // The task text tells the two rows of equal deadline apart.
    DetailRows equal = rowsWith({"#06-06", "02-02", "06-06"});
    // The two rows of 06-06 differ only in their mark, so a swap would show.
    DetailRows equalSorted = rowsWith({"02-02", "#06-06", "06-06"});
    QTest::newRow("equal deadlines keep their order") << equal << equalSorted;

    DetailRows blank = rowsWith({"10-10", "02-02"});
    blank[1].date = QStringLiteral(" 9/09");
    DetailRows blankSorted = rowsWith({"02-02", "9/09"});
    // Only the date loses its blank; the row expected in second place keeps the task and note made
    // from "10-10".
    blankSorted[2].text = blank[1].text;
    blankSorted[2].note = blank[1].note;
    QTest::newRow("leading blanks go") << blank << blankSorted;

    // Unlike a leading blank, the trailing one stays in the sorted date.
    QTest::newRow("12-31 with a trailing blank is December 31")
        << rowsWith({"12-31 ", "12-30"}) << rowsWith({"12-30", "12-31 "});

    // Rows without a deadline or with a month outside 1 to 12 follow, as they were.
    DetailRows gaps = rowsWith({"", "0-15", "03-01", "#", " 13-01", "01-01"});
    gaps[1].text = QStringLiteral("no deadline");
    gaps[4].text = QStringLiteral("marked, no deadline");
    // Rows 6 and 3 have usable dates and come first. Rows 1, 2, 4 and 5 follow in their old order,
    // and " 13-01" keeps its leading blank because the row is passed on as it was.
    const DetailRows gapsSorted{gaps[0], gaps[6], gaps[3], gaps[1], gaps[2], gaps[4], gaps[5]};
    QTest::newRow("unplaced rows follow in their order") << gaps << gapsSorted;

    QTest::newRow("nothing to sort") << rowsWith({}) << rowsWith({});
}

void TestDeadlineSort::sortsByMonthThenDay() {
    QFETCH(DetailRows, rows);
    QFETCH(DetailRows, expected);
    QCOMPARE(DeadlineSort::sorted(rows), expected);
}

void TestDeadlineSort::sortsAFullList() {
    const QStringList deadlines{"12-01", "3-3",   "11-30", "01-31", "3-03",
                                "07-04", "01-01", "12-01", "2,2",   "6-15"};
    const DetailRows sorted = DeadlineSort::sorted(rowsWith(deadlines));
    QStringList order;
    for (int r = 1; r <= 10; ++r)
        order << sorted[r].date;
    // Months compare as numbers: as text, "2,2" would come after "12-01". "3-3" and "3-03" are the
    // same day and keep the order in which they were given.
    QCOMPARE(order, (QStringList{"01-01", "01-31", "2,2", "3-3", "3-03", "6-15", "07-04", "11-30", "12-01",
                                 "12-01"}));
    QCOMPARE(sorted[0], rowsWith({})[0]);
}

QTEST_GUILESS_MAIN(TestDeadlineSort)
#include "tst_deadlinesort.moc"
