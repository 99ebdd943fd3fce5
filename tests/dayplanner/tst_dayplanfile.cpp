#include "dayplanner/DayPlanFile.h"

#include "support/FileSizeLimit.h"
#include "support/TempWorkDir.h"

#include <QTest>

using namespace quillo;

// Lets a DayPlan be a column of a test table and be fetched from it by value.
Q_DECLARE_METATYPE(quillo::DayPlan)

namespace {

// The last line gets its line end too; the writer is expected to do the same.
QByteArray crlfLines(const QStringList& lines) {
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// The 42 lines of rows that are all empty, from row `from` on.
QStringList emptyRowLines(int from = 0) {
    QStringList lines;
    // Three lines for each row left: from row 1 on that is 13 * 3 = 39, from row 2 on 36.
    for (int i = from; i < kTaskRows; ++i)
        lines << QStringLiteral("\"\"") << QStringLiteral("0") << QStringLiteral("\"\"");
    return lines;
}

// Fields are given as text, done and priority, the order in which the file holds them. One row is
// done and one is not, and a comma in the text shows that it does not split the field.
DayPlan planWithTasks() {
    DayPlan plan;
    plan.diaryMode = 2;
    plan.rows[0] = {QStringLiteral("Buy milk"), false, QStringLiteral("2")};
    plan.rows[1] = {QStringLiteral("Call Bob, then Ann"), true, QStringLiteral("1")};
    return plan;
}

} // namespace

class tst_DayPlanFile : public QObject {
    Q_OBJECT
private slots:
    void writesAndReadsBack_data();
    void writesAndReadsBack();
    void readsFixture();
    void missingFileIsAnEmptyPlan();
    void malformedFileFails_data();
    void malformedFileFails();
    void unreadableFileFails();
    void failedWriteKeepsTheOldFile();
};

// The plan read back has its own column because writing may change a text; for the other rows it
// equals the plan written.
void tst_DayPlanFile::writesAndReadsBack_data() {
    QTest::addColumn<DayPlan>("plan");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<DayPlan>("readBack");

    const DayPlan empty;
    QTest::newRow("empty plan") << empty << crlfLines(QStringList{"0", "0"} + emptyRowLines()) << empty;

    const DayPlan tasks = planWithTasks();
    // With no applications there is no empty line in their place: the first task follows the count
    // directly.
    QTest::newRow("no applications: first task on line 3, a done row")
        << tasks
        << crlfLines(
               QStringList{"2", "0", "\"Buy milk\"", "0", "\"2\"", "\"Call Bob, then Ann\"", "1", "\"1\""} +
               emptyRowLines(2))
        << tasks;

    DayPlan tools = planWithTasks();
    tools.diaryMode = 1;
    tools.appCommands = QStringList{"gedit /home/me/todo.txt", "gnome-calculator"};
    tools.rows[13] = {QStringLiteral(" "), false, QString()}; // a box never edited holds one blank
    // emptyRowLines(2) gives 36 lines; keeping 33 leaves rows 2 to 12, and the last row is then
    // written out with its single blank.
    QTest::newRow("two applications, blank last row")
        << tools
        << crlfLines(QStringList{"1", "2", "\"gedit /home/me/todo.txt\"", "\"gnome-calculator\"",
                                 "\"Buy milk\"", "0", "\"2\"", "\"Call Bob, then Ann\"", "1", "\"1\""} +
                     emptyRowLines(2).mid(0, 33) + QStringList{"\" \"", "0", "\"\""})
        << tools;

    // A quote would end the quoted field early and a line break would shift every line after it.
    // Quotes become apostrophes and the break becomes a blank, so this plan does not come back as
    // it was.
    DayPlan unsafe;
    unsafe.appCommands = QStringList{"say \"hi\""};
    unsafe.rows[0] = {QStringLiteral("He said \"no\"\nthen left"), false, QStringLiteral("3")};
    DayPlan safe = unsafe;
    safe.appCommands = QStringList{"say 'hi'"};
    safe.rows[0].text = QStringLiteral("He said 'no' then left");
    QTest::newRow("quotes and line breaks made safe")
        << unsafe
        << crlfLines(QStringList{"0", "1", "\"say 'hi'\"", "\"He said 'no' then left\"", "0", "\"3\""} +
                     emptyRowLines(1))
        << safe;
}

void tst_DayPlanFile::writesAndReadsBack() {
    QFETCH(DayPlan, plan);
    QFETCH(QByteArray, expected);
    QFETCH(DayPlan, readBack);
    test::TempWorkDir dir;

    // No path is passed: the file goes into the work directory that TempWorkDir has just set up,
    // so that object must exist first.
    QVERIFY(DayPlanFile::write(plan));
    QCOMPARE(dir.read(QStringLiteral("TODO.dat")), expected);
    // Checks the table itself: mode and count, the applications, and 14 rows of 3 lines. The empty
    // plan has 44 lines, the one with two applications 46.
    QCOMPARE(expected.count("\r\n"), 2 + readBack.appCommands.size() + 42);

    const DayPlanFile::ReadResult read = DayPlanFile::read();
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.plan, readBack);
}

void tst_DayPlanFile::readsFixture() {
    // A byte-order mark an editor put first, bare line feeds, blanks before items, a U+FEFF that
    // begins a text, and a done flag other than 0 or 1 (not done).
    test::TempWorkDir dir;
    // The literal is split after the mark because a hex escape takes in all hex digits that
    // follow; joined, the 2 would become part of \xBF.
    QByteArray fixture = "\xEF\xBB\xBF"
                         "2\n1\n  \"notepad\"\n\"Plan trip\"\n1\n\"1\"\n\"\xEF\xBB\xBFPack\"\n7\n\"\"\n";
    for (int i = 2; i < kTaskRows; ++i)
        fixture += "\"\"\n0\n\"\"\n";
    // Written under a name in other letter case on purpose: the reader has to find it all the
    // same.
    dir.write(QStringLiteral("todo.DAT"), fixture);

    const DayPlanFile::ReadResult read = DayPlanFile::read();
    QVERIFY2(read.ok(), qPrintable(read.error));
    DayPlan expected;
    expected.diaryMode = 2;
    expected.appCommands = QStringList{"notepad"};
    expected.rows[0] = {QStringLiteral("Plan trip"), true, QStringLiteral("1")};
    expected.rows[1] = {QStringLiteral("\uFEFFPack"), false, QString()};
    QCOMPARE(read.plan, expected);
    // The mark is not written back; the character in the text is.
    QVERIFY(DayPlanFile::write(read.plan));
    // Looking under the old name shows that the write replaced the file it found and kept its
    // spelling.
    QVERIFY(dir.read(QStringLiteral("todo.DAT")).startsWith("2\r\n1\r\n\"notepad\"\r\n"));
    QVERIFY(dir.read(QStringLiteral("todo.DAT")).contains("\r\n\"\xEF\xBB\xBFPack\"\r\n"));
}

void tst_DayPlanFile::missingFileIsAnEmptyPlan() {
    test::TempWorkDir dir;
    const DayPlanFile::ReadResult read = DayPlanFile::read();
    QCOMPARE(read.status, ReadStatus::Missing);
    QCOMPARE(read.plan, DayPlan{});
    // Reading must not create the file as a side effect.
    QVERIFY(dir.files().isEmpty());
}

void tst_DayPlanFile::malformedFileFails_data() {
    QTest::addColumn<QByteArray>("content");
    QByteArray rows;
    // One empty row takes 4 + 3 + 4 = 11 bytes, a figure the cuts further down depend on.
    for (int i = 0; i < kTaskRows; ++i)
        rows += "\"\"\r\n0\r\n\"\"\r\n";

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("diary mode 3") << "3\r\n0\r\n" + rows;
    QTest::newRow("diary mode quoted") << "\"0\"\r\n0\r\n" + rows;
    // All 13 lines are really there, so it is the number itself that is refused, not a file that
    // ends too soon.
    QTest::newRow("13 applications") << "0\r\n13\r\n" + QByteArray("\"a\"\r\n").repeated(13) + rows;
    QTest::newRow("negative application count") << "0\r\n-1\r\n" + rows;
    QTest::newRow("application line missing") << QByteArray("0\r\n2\r\n\"a\"\r\n");
    // mid(11) takes away one empty row to make room for the faulty one, so the number of lines is
    // right and only the flag is wrong.
    QTest::newRow("done flag not a number") << "0\r\n0\r\n\"Task\"\r\n\"yes\"\r\n\"1\"\r\n" + rows.mid(11);
    // 6 * 11 bytes keep rows 0 to 5 whole, so the file breaks off cleanly between two rows.
    QTest::newRow("file ends after row 5") << "0\r\n0\r\n" + rows.left(6 * 11);
    // Cuts the last 4 bytes, a pair of quotes and its line end, so only the final line is lacking.
    QTest::newRow("last priority missing") << "0\r\n0\r\n" + rows.chopped(4);
}

void tst_DayPlanFile::malformedFileFails() {
    QFETCH(QByteArray, content);
    test::TempWorkDir dir;
    dir.write(QStringLiteral("TODO.dat"), content);

    const DayPlanFile::ReadResult read = DayPlanFile::read();
    QCOMPARE(read.status, ReadStatus::Damaged);
    QVERIFY(read.error.startsWith(QStringLiteral("TODO.dat: ")));
    // Nothing read before the fault may leak out: a half-filled plan could later be saved over the
    // user's file.
    QCOMPARE(read.plan, DayPlan{});
    QCOMPARE(dir.read(QStringLiteral("TODO.dat")), content);
}

void tst_DayPlanFile::unreadableFileFails() {
    test::TempWorkDir dir;
    // A directory under the file's name exists but cannot be opened for reading as a file. Unlike
    // taking away permissions, this also works for a user whom permissions do not stop.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("TODO.dat")));
    QCOMPARE(DayPlanFile::read().status, ReadStatus::Unreadable);
}

void tst_DayPlanFile::failedWriteKeepsTheOldFile() {
    test::TempWorkDir dir;
    QVERIFY(DayPlanFile::write(planWithTasks()));
    // The bytes as they were on disk, to be compared after the failed write.
    const QByteArray old = dir.read(QStringLiteral("TODO.dat"));

    DayPlan bigger = planWithTasks();
    // 4000 characters cannot fit under the limit of 1024 bytes set below, so the write has to fail
    // partway.
    bigger.rows[5].text = QString(4000, QLatin1Char('x'));
    {
        // Kept in a block of its own so that the limit ends with it and does not affect the checks
        // that follow.
        test::FileSizeLimit diskFull(1024);
        QVERIFY(!DayPlanFile::write(bigger));
    }
    QCOMPARE(dir.read(QStringLiteral("TODO.dat")), old);
    // The failed attempt must leave no partial or temporary file beside the old one.
    QCOMPARE(dir.files(), QStringList{"TODO.dat"});
}

QTEST_GUILESS_MAIN(tst_DayPlanFile)
#include "tst_dayplanfile.moc"
