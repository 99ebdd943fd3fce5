/*
 * Exercises a book of 30 project slots with 11 rows each: loading, saving, stepping, moving,
 * deleting, promoting a task and following a link. The file tests work in a temporary directory
 * and compare exact bytes; the others stay in memory. CurrentProject selects the slot that
 * storing, showing, deleting, promoting and linking act on, so tests set it before the call.
 * Edited rows live in a separate DetailRows until a call stores them in the book.
 */
#include "projects/ProjectBook.h"
#include "projects/ProjectDetail.h"

#include "ProjectFixtures.h"
#include "support/FileSizeLimit.h"
#include "support/TempWorkDir.h"

#include <QTest>

using namespace quillo;
using test::emptyRecords;
using test::record;
using test::sampleProject;

namespace {

const QString kFile = QStringLiteral("project.dat");

// A book whose slots 0 to count - 1 hold "Project 0", "Project 1", ...
ProjectBook bookWith(int count) {
    ProjectBook book;
    for (int p = 0; p < count; ++p)
        book.setProject(p, sampleProject(QStringLiteral("Project %1").arg(p)));
    return book;
}

DetailRows fiveTasks() {
    DetailRows rows;
    rows[0] = {QStringLiteral("House"), QStringLiteral("12-31"), QStringLiteral("Notes"), false};
    // Row 4 alone is marked, so the tests can follow the mark when rows are stored or moved.
    for (int r = 1; r <= 5; ++r)
        rows[r] = {QStringLiteral("Task %1").arg(r), QStringLiteral("0%1-10").arg(r),
                   QStringLiteral("Note %1").arg(r), r == 4};
    return rows;
}

} // namespace

class tst_ProjectBook : public QObject {
    Q_OBJECT
private slots:
    void firstStartWritesAnEmptyFile();
    void damagedFileIsMovedAsideBeforeTheFirstSave();
    void damagedNameTakenGetsANumber();
    void failedSaveKeepsFileAndProjects();
    void storeAndShowCarryTheMarks();
    void stepsWithinTheSlots_data();
    void stepsWithinTheSlots();
    void deletingAProjectMovesTheRestUp();
    void movingAProject();
    void promotingATask();
    void promotingWithEverySlotUsed();
    void followingALink();
    void deletingATask();
    void focusGoesToTheFirstEmptyRow();
};

void tst_ProjectBook::firstStartWritesAnEmptyFile() {
    test::TempWorkDir dir;
    ProjectBook book;
    // A value other than 0 shows that loading goes back to the first slot.
    book.CurrentProject = 7;
    const ProjectBook::LoadResult load = book.LoadProjects();
    QCOMPARE(load.outcome, ProjectBook::LoadOutcome::FirstStart);
    QCOMPARE(book.CurrentProject, qint16(0));
    // Loading without a file creates none; the file appears with the first save.
    QVERIFY(dir.files().isEmpty());

    const ProjectBook::SaveResult save = book.SaveProjects();
    QVERIFY(save.status);
    QVERIFY(save.movedAsideTo.isEmpty());
    // 30 slots of 11 rows make 330 records, and empty slots are written out too.
    QCOMPARE(dir.read(kFile), emptyRecords(330));
    QCOMPARE(ProjectBook().LoadProjects().outcome, ProjectBook::LoadOutcome::Loaded);
}

void tst_ProjectBook::damagedFileIsMovedAsideBeforeTheFirstSave() {
    test::TempWorkDir dir;
    // A record of three fields after the first project.
    const QByteArray damaged = record("Garden", "5-01", "Seeds\r\nand bulbs", 0) + emptyRecords(10) +
                               "\"Roof\",\"\",\"\"\r\n" + emptyRecords(318);
    // 1 + 10 + 1 + 318 records make the full 330, so the count is right and the fault lies in the
    // short record. It is the 12th, the first row of slot 1.
    dir.write(kFile, damaged);

    ProjectBook book;
    const ProjectBook::LoadResult load = book.LoadProjects();
    QCOMPARE(load.outcome, ProjectBook::LoadOutcome::Damaged);
    QVERIFY(load.error.contains(QStringLiteral("record 12")));
    // What was read before the damaged record is kept. The line break is CR LF in the file and LF
    // in memory; the save below turns it back.
    QCOMPARE(book.project(0).rows[0].note, QStringLiteral("Seeds\nand bulbs"));
    QCOMPARE(dir.read(kFile), damaged); // loading alone changes nothing

    const ProjectBook::SaveResult save = book.SaveProjects();
    QVERIFY(save.status);
    QCOMPARE(save.movedAsideTo, QStringLiteral("project.dat.damaged"));
    QCOMPARE(dir.read(QStringLiteral("project.dat.damaged")), damaged);
    // The damaged record is not carried over: "Roof" survives only in the file moved aside.
    QCOMPARE(dir.read(kFile), record("Garden", "5-01", "Seeds\r\nand bulbs", 0) + emptyRecords(329));

    // Moved once: later saves replace the new file only.
    QVERIFY(book.SaveProjects().movedAsideTo.isEmpty());
    QCOMPARE(dir.files(), (QStringList{kFile, QStringLiteral("project.dat.damaged")}));

    ProjectBook again;
    QCOMPARE(again.LoadProjects().outcome, ProjectBook::LoadOutcome::Loaded);
    QCOMPARE(again.project(0).name(), QStringLiteral("Garden"));
}

void tst_ProjectBook::damagedNameTakenGetsANumber() {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("project.dat.damaged"), "older");
    dir.write(QStringLiteral("project.dat.damaged.2"), "older still");
    // "x" is no record, so this counts as damaged, and the spelling shows that the file is found
    // whatever its case.
    dir.write(QStringLiteral("Project.DAT"), "x");

    // The kept file takes the canonical spelling whatever the damaged file's case, and the first
    // free number; the new file keeps the name the user gave it.
    ProjectBook book;
    QCOMPARE(book.LoadProjects().outcome, ProjectBook::LoadOutcome::Damaged);
    // The plain name and number 2 are taken, so 3 is the first one free. Neither older file may be
    // overwritten.
    QCOMPARE(book.SaveProjects().movedAsideTo, QStringLiteral("project.dat.damaged.3"));
    QCOMPARE(dir.read(QStringLiteral("project.dat.damaged.3")), QByteArray("x"));
    QCOMPARE(dir.read(QStringLiteral("project.dat.damaged")), QByteArray("older"));
    QCOMPARE(dir.read(QStringLiteral("project.dat.damaged.2")), QByteArray("older still"));
    QCOMPARE(dir.read(QStringLiteral("Project.DAT")), emptyRecords(330));
}

void tst_ProjectBook::failedSaveKeepsFileAndProjects() {
    test::TempWorkDir dir;
    ProjectBook book = bookWith(2);
    QVERIFY(book.SaveProjects().status);
    const QByteArray saved = dir.read(kFile);

    Project big = sampleProject(QStringLiteral("Big"));
    // One note of 100000 characters is far more than the 16 KiB allowed below, so the write has to
    // fail.
    big.rows[0].note = QString(100000, QLatin1Char('n'));
    book.setProject(5, big);
    {
        // The limit lasts as long as this object. The block must end before the last save, which
        // is expected to succeed.
        test::FileSizeLimit diskFull(16 * 1024);
        QVERIFY(!book.SaveProjects().status);
    }
    // A failed save must leave the earlier file complete, so the old content may not be given up
    // before the new one is fully written.
    QCOMPARE(dir.read(kFile), saved);
    QVERIFY(book.project(5) == big);
    // The projects in memory are untouched by the failure, so saving again is enough.
    QVERIFY(book.SaveProjects().status);
    QVERIFY(dir.read(kFile).size() > 100000);
}

void tst_ProjectBook::storeAndShowCarryTheMarks() {
    ProjectBook book;
    book.CurrentProject = 3;
    const DetailRows rows = fiveTasks();
    book.StoreProject(rows);
    // The mark is a bool in the detail rows and a number in the stored rows: marked becomes 1,
    // unmarked 0.
    QCOMPARE(book.project(3).rows[4].flag, qint16(1));
    QCOMPARE(book.project(3).rows[3].flag, qint16(0));
    QCOMPARE(book.project(3).rows[1].text, QStringLiteral("Task 1"));
    QVERIFY(book.project(2) == Project{});
    QCOMPARE(book.ShowProject(), rows);

    // Only a flag of 1 shows the "#" button; storing writes it back as 0 or 1.
    Project odd = book.project(3);
    odd.rows[2].flag = 2;
    book.setProject(3, odd);
    QVERIFY(!book.ShowProject()[2].marked);
}

void tst_ProjectBook::stepsWithinTheSlots_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("shown");
    QTest::newRow("next") << 5 << 1 << 6 << true;
    QTest::newRow("previous") << 5 << -1 << 4 << true;
    // Both ends keep the slot, but the results differ: stepping back from 0 still returns true,
    // while stepping on from 29 returns false so that the caller can tell the end was reached.
    QTest::newRow("previous from 0 stays") << 0 << -1 << 0 << true;
    QTest::newRow("next to 29") << 28 << 1 << 29 << true;
    QTest::newRow("next from 29: Last Project") << 29 << 1 << 29 << false;
}

void tst_ProjectBook::stepsWithinTheSlots() {
    QFETCH(int, from);
    QFETCH(int, delta);
    QFETCH(int, to);
    QFETCH(bool, shown);
    ProjectBook book;
    book.CurrentProject = qint16(from);
    QCOMPARE(book.step(delta), shown);
    QCOMPARE(int(book.CurrentProject), to);
}

void tst_ProjectBook::deletingAProjectMovesTheRestUp() {
    ProjectBook book = bookWith(30);
    book.CurrentProject = 5;
    book.deleteCurrentProject();
    // The number stays, so slot 5 now shows what was in slot 6.
    QCOMPARE(book.CurrentProject, qint16(5));
    for (int p = 0; p < 5; ++p)
        QCOMPARE(book.project(p).name(), QStringLiteral("Project %1").arg(p));
    // Slots 5 to 28 each take over the next slot's project. Slot 29 has no successor and must be
    // emptied, or the last project would be there twice.
    for (int p = 5; p < 29; ++p)
        QVERIFY(book.project(p) == sampleProject(QStringLiteral("Project %1").arg(p + 1)));
    QVERIFY(book.project(29) == Project{});
    QCOMPARE(book.ShowProject()[0].text, QStringLiteral("Project 6"));
}

void tst_ProjectBook::movingAProject() {
    ProjectBook book = bookWith(3);
    // checkMove only tells what a move would mean: the same slot is nothing to do, slot 2 is in
    // use and needs a question, slot 20 is free. moveProject does not ask, so the check has to
    // come first.
    QCOMPARE(book.checkMove(1, 1), ProjectBook::MoveCheck::Nothing);
    QCOMPARE(book.checkMove(1, 2), ProjectBook::MoveCheck::AskOverwrite);
    QCOMPARE(book.checkMove(1, 20), ProjectBook::MoveCheck::Move);

    const Project moved = book.project(1);
    book.moveProject(1, 20);
    QVERIFY(book.project(20) == moved);
    // A move empties the slot it came from; it does not leave a copy.
    QVERIFY(book.project(1) == Project{});

    // Yes to the question: the project in the way is replaced.
    book.moveProject(20, 0);
    QVERIFY(book.project(0) == moved);
    QVERIFY(book.project(20) == Project{});
}

void tst_ProjectBook::promotingATask() {
    ProjectBook book = bookWith(3);
    // A new project in slot 3 whose name is not typed yet: its slot looks free, but the
    // sub-project must not land in it.
    book.CurrentProject = 3;
    DetailRows rows = fiveTasks();
    rows[0].text.clear();
    rows[2].text = QStringLiteral("Paint, walls first");

    // Slots 0 to 2 are used and 3 is the current one, so the sub-project goes to 4. The call also
    // marks the task in the caller's rows and stores those rows in slot 3.
    QCOMPARE(book.promoteTask(rows, 2), std::optional<int>(4));
    QVERIFY(rows[2].marked);
    QCOMPARE(book.project(3).name(), QString());
    QCOMPARE(book.project(3).rows[2].flag, qint16(1));
    QCOMPARE(book.project(3).rows[2].text, QStringLiteral("Paint, walls first"));
    // Text, deadline and note of the task become the first row of the new project; the mark stays
    // behind, so the flag is 0.
    QCOMPARE(book.project(4).rows[0], (ProjectRow{QStringLiteral("Paint, walls first"),
                                                  QStringLiteral("02-10"), QStringLiteral("Note 2"), 0}));
    QCOMPARE(book.project(4).rows[1], ProjectRow{});
    QCOMPARE(book.CurrentProject, qint16(3));
}

void tst_ProjectBook::promotingWithEverySlotUsed() {
    ProjectBook book = bookWith(30);
    // A copy taken before the call, to compare every other slot with.
    const ProjectList before = book.projects();
    book.CurrentProject = 8;
    DetailRows rows = book.ShowProject();
    // No slot is free, so no number comes back. The task is marked and the rows are stored all the
    // same, which is why slot 8 is left out of the comparison below.
    QCOMPARE(book.promoteTask(rows, 1), std::nullopt);
    QVERIFY(rows[1].marked);
    QCOMPARE(book.project(8).rows[1].flag, qint16(1));
    for (int p = 0; p < 30; ++p) {
        if (p != 8)
            QVERIFY(book.project(p) == before[p]);
    }
}

void tst_ProjectBook::followingALink() {
    ProjectBook book = bookWith(6);
    book.CurrentProject = 1;
    DetailRows rows = book.ShowProject();
    rows[2].text = QStringLiteral("Project 4");
    rows[2].marked = true;
    // Stores the edited rows in slot 1, then makes the slot whose project bears the task's text
    // the current one.
    QVERIFY(book.followLink(rows, 2));
    QCOMPARE(book.CurrentProject, qint16(4));
    QCOMPARE(book.project(1).rows[2].text, QStringLiteral("Project 4")); // stored on the way out

    rows = book.ShowProject();
    rows[1].text = QStringLiteral("project 2"); // the name must match exactly
    // Without a match the current slot stays, but the edited rows are stored nevertheless, as the
    // last check shows.
    QVERIFY(!book.followLink(rows, 1));
    QCOMPARE(book.CurrentProject, qint16(4));
    QCOMPARE(book.project(4).rows[1].text, QStringLiteral("project 2"));
}

void tst_ProjectBook::deletingATask() {
    DetailRows rows = fiveTasks();
    const DetailRows before = rows;
    // Rows 4 and 5 move up to 3 and 4, and row 5 is left empty.
    ProjectDetail::deleteTask(rows, 3);
    QCOMPARE(rows[2], before[2]);
    QCOMPARE(rows[3], before[4]);
    QVERIFY(rows[3].marked); // the "#" button moves up with its row
    QCOMPARE(rows[4], before[5]);
    QCOMPARE(rows[5], DetailRow{});
    QCOMPARE(rows[0], before[0]);

    // Row 10 always ends empty, even with only a deadline in it.
    rows[10] = {QString(), QStringLiteral("03-03"), QStringLiteral("left over"), true};
    // No row follows the tenth, so deleting it just clears it.
    ProjectDetail::deleteTask(rows, 10);
    QCOMPARE(rows[10], DetailRow{});
    QCOMPARE(rows[9], DetailRow{});

    const DetailRows kept = rows;
    ProjectDetail::deleteTask(rows, 0); // the project row is not a task
    QCOMPARE(rows, kept);
}

void tst_ProjectBook::focusGoesToTheFirstEmptyRow() {
    DetailRows rows = fiveTasks();
    // Rows 0 to 5 have text, so row 6 is the first empty one. An empty project gives row 0, its
    // name.
    QCOMPARE(ProjectDetail::focusRow(rows), std::optional<int>(6));
    QCOMPARE(ProjectDetail::focusRow(DetailRows{}), std::optional<int>(0));
    // Text alone makes a row count as filled; with all eleven filled there is no row to go to.
    for (DetailRow& row : rows)
        row.text = QStringLiteral("x");
    QCOMPARE(ProjectDetail::focusRow(rows), std::nullopt);
}

QTEST_GUILESS_MAIN(tst_ProjectBook)
#include "tst_projectbook.moc"
