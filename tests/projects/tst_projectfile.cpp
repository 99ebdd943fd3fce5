/*
 * Checks how project.dat is written and read back, including damaged, missing and unreadable
 * files. ProjectFile::read() and write() take no path, so a test that touches the file first
 * creates a TempWorkDir, then calls ProjectFile and looks at the result and at the files in that
 * directory. Expected bytes are built from record() and emptyRecords(); a whole file is 330
 * records, 11 rows for each of 30 projects. Table-driven tests get their cases from the function
 * of the same name that ends in _data.
 */
#include "projects/ProjectFile.h"

#include "ProjectFixtures.h"
#include "support/FileSizeLimit.h"
#include "support/TempWorkDir.h"

#include <QElapsedTimer>
#include <QTest>

#include <sys/stat.h>

using namespace quillo;
using test::emptyRecords;
using test::record;

// QTest tables hold their values by metatype, so the project types are declared here, outside the
// unnamed namespace and before their first use in addColumn and QFETCH.
Q_DECLARE_METATYPE(quillo::ProjectList)
Q_DECLARE_METATYPE(quillo::ProjectRow)

namespace {

const QString kFile = QStringLiteral("project.dat");

// A first project with a comma in its name, notes on three lines, a promoted task and a last slot in
// use, and the file the writer makes of it.
ProjectList sampleList() {
    ProjectList list;
    list[0] = test::sampleProject(QStringLiteral("Move house, then paint"));
    list[0].rows[0].note = QStringLiteral("Boxes from Ann\nVan on Friday\n\nKeys, both sets");
    list[0].rows[2].flag = 1;
    // Slot 29 is the last project and row 10 its last row, so this data also reaches record 330,
    // where a count that is one short would show.
    list[29].rows[0] = {QStringLiteral("Last"), QString(), QString(), 0};
    list[29].rows[10] = {QStringLiteral("Final task"), QStringLiteral("9/09"), QStringLiteral("Ümlaut ✓"), 0};
    return list;
}

// Must be kept in step with sampleList(): a row changed there changes a record here. Line feeds
// inside the general notes become CR LF in the file, and the comma needs no escape because the
// text is quoted.
QByteArray sampleBytes() {
    QByteArray bytes = record("Move house, then paint", "12-31",
                              "Boxes from Ann\r\nVan on Friday\r\n\r\nKeys, both sets", 0);
    bytes += record("Task 1", "01-01", "Note 1", 0);
    bytes += record("Task 2", "01-02", "Note 2", 1);
    bytes += record("Task 3", "01-03", "Note 3", 0);
    // Seven rows are left of the first project (11 - 4) and 28 whole projects lie between it and
    // the last one: 7 + 28 * 11 = 315. With the 4 records before and the 11 after, the file has
    // 330.
    bytes += emptyRecords(7 + 28 * 11);
    bytes += record("Last", "", "", 0) + emptyRecords(9);
    bytes += record("Final task", "9/09", "Ümlaut ✓", 0);
    return bytes;
}

} // namespace

class tst_ProjectFile : public QObject {
    Q_OBJECT
private slots:
    void writesAndReadsBack_data();
    void writesAndReadsBack();
    void makesTextsSafeForTheNotation();
    void readsWhatOthersWrite_data();
    void readsWhatOthersWrite();
    void missingFileIsAFirstStart();
    void damagedFileKeepsWhatWasRead_data();
    void damagedFileKeepsWhatWasRead();
    void specialFileIsDamagedNotRead();
    void keepsAHugeNoteWhole();
    void failedWriteKeepsTheOldFile();
};

void tst_ProjectFile::writesAndReadsBack_data() {
    QTest::addColumn<ProjectList>("projects");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("no projects") << ProjectList{} << emptyRecords(330);
    QTest::newRow("notes over several lines, a comma, a flag") << sampleList() << sampleBytes();
    // A byte-order mark is dropped only before the whole file, never from the start of a text.
    ProjectList marked;
    marked[0].rows[0].text = QChar(0xFEFF) + QStringLiteral("Garden");
    QTest::newRow("a text beginning with U+FEFF")
        << marked << "\"\xEF\xBB\xBFGarden\",\"\",\"\",0\r\n" + emptyRecords(329);
}

// Compares the bytes before reading them back, so that a writer and a reader that agree on a wrong
// notation would still fail.
void tst_ProjectFile::writesAndReadsBack() {
    QFETCH(ProjectList, projects);
    QFETCH(QByteArray, expected);
    test::TempWorkDir dir;

    QVERIFY(ProjectFile::write(projects));
    QCOMPARE(dir.read(kFile), expected);

    const ProjectFile::ReadResult read = ProjectFile::read();
    QCOMPARE(read.status, ReadStatus::Ok);
    QCOMPARE(read.recordsRead, 330);
    QVERIFY(read.projects == projects);

    // Saving again without a change gives the same bytes.
    QVERIFY(ProjectFile::write(read.projects));
    QCOMPARE(dir.read(kFile), expected);
    // The directory holds project.dat alone, so neither of the two writes left a temporary or
    // backup file behind.
    QCOMPARE(dir.files(), QStringList{kFile});
}

// Works on serialize() alone, without a file. Double quotes turn into apostrophes in every text.
// Line breaks depend on the field: in the general notes of row 0 a CR, an LF or a CR LF becomes
// one CR LF, while elsewhere each CR and each LF becomes a blank, so CR LF in the name gives two
// blanks.
void tst_ProjectFile::makesTextsSafeForTheNotation() {
    ProjectList list;
    list[0].rows[0] = {QStringLiteral("Say \"hi\"\r\nto Bob"), QStringLiteral("1\n2"),
                       QStringLiteral("He said \"go\"\rthen\r\nleft\n"), 0};
    list[0].rows[1] = {QStringLiteral("Task"), QString(), QStringLiteral("one\ntwo"), 1};
    const QByteArray bytes = ProjectFile::serialize(list);
    // Keeps what stands before the first empty record, which here is the two filled rows; the
    // other 328 records are left out of the comparison.
    QCOMPARE(bytes.left(bytes.indexOf("\"\",\"\",\"\",0")),
             record("Say 'hi'  to Bob", "1 2", "He said 'go'\r\nthen\r\nleft\r\n", 0) +
                 record("Task", "", "one two", 1));
}

// Each case spells the same two rows in another way and fills the file up with 328 empty records,
// so 330 are read and the status can be Ok.
void tst_ProjectFile::readsWhatOthersWrite_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<ProjectRow>("firstRow");
    QTest::addColumn<ProjectRow>("secondRow");

    const ProjectRow name{QStringLiteral("Garden"), QStringLiteral("5-01"), QStringLiteral("Seeds"), 0};
    const ProjectRow task{QStringLiteral("Dig, then sow"), QString(), QString(), 1};
    // Not const, because QByteArray::replace() changes it in place for the bare line feeds.
    QByteArray rest = emptyRecords(328);
    QTest::newRow("bare line feeds") << "\"Garden\",\"5-01\",\"Seeds\",0\n\"Dig, then sow\",\"\",\"\",1\n" +
                                            rest.replace("\r\n", "\n")
                                     << name << task;
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + record("Garden", "5-01", "Seeds", 0) +
                                            record("Dig, then sow", "", "", 1) + emptyRecords(328)
                                     << name << task;
    QTest::newRow("blanks around items, no line end at the end")
        << "  \"Garden\" , \"5-01\",\"Seeds\", 0 \r\n\"Dig, then sow\",\"\",\"\",1\r\n" +
               emptyRecords(328).chopped(2)
        << name << task;
    // The comma inside the second name still needs quotes, or the record would have five fields.
    // Blanks after the unquoted "Garden" are not part of the text.
    QTest::newRow("unquoted texts") << "Garden  ,5-01,Seeds,0\r\n\"Dig, then sow\",,,1\r\n" +
                                           emptyRecords(328)
                                    << name << task;
    // The byte E9 followed by a quote is not valid UTF-8, and the text is then read as
    // Windows-1252, where E9 is é.
    QTest::newRow("Windows-1252 line")
        << record("Caf\xE9", "5-01", "Seeds", 0) + record("Dig, then sow", "", "", 1) + emptyRecords(328)
        << ProjectRow{QStringLiteral("Café"), QStringLiteral("5-01"), QStringLiteral("Seeds"), 0} << task;
    QTest::newRow("a flag of 2 is kept")
        << record("Garden", "5-01", "Seeds", 2) + record("Dig, then sow", "", "", 1) + emptyRecords(328)
        << ProjectRow{name.text, name.date, name.note, 2} << task;
    // Only row 0 of a project may hold notes of several lines. In a task row CR and LF turn into
    // one blank each, hence the two blanks between a and b.
    QTest::newRow("line breaks in a task note read as blanks")
        << record("Garden", "5-01", "Seeds", 0) + record("Dig, then sow", "", "a\r\nb", 1) + emptyRecords(328)
        << name << ProjectRow{task.text, task.date, QStringLiteral("a  b"), 1};
}

void tst_ProjectFile::readsWhatOthersWrite() {
    QFETCH(QByteArray, content);
    QFETCH(ProjectRow, firstRow);
    QFETCH(ProjectRow, secondRow);
    test::TempWorkDir dir;
    // Written in capitals while the other tests use project.dat: the reader must find the file in
    // either letter case.
    dir.write(QStringLiteral("PROJECT.DAT"), content);

    const ProjectFile::ReadResult read = ProjectFile::read();
    QVERIFY2(read.status == ReadStatus::Ok, qPrintable(read.error));
    QCOMPARE(read.projects[0].rows[0], firstRow);
    QCOMPARE(read.projects[0].rows[1], secondRow);
    QCOMPARE(read.projects[29].rows[10], ProjectRow{});

    // The file keeps the letter case of its name when it is written back.
    QVERIFY(ProjectFile::write(read.projects));
    QCOMPARE(dir.files(), QStringList{"PROJECT.DAT"});
}

// Missing is a status of its own, apart from Damaged, and reading must not create the file.
void tst_ProjectFile::missingFileIsAFirstStart() {
    test::TempWorkDir dir;
    const ProjectFile::ReadResult read = ProjectFile::read();
    QCOMPARE(read.status, ReadStatus::Missing);
    QVERIFY(read.projects == ProjectList{});
    QVERIFY(dir.files().isEmpty());
}

// recordsRead counts the whole records before the damage. The cases with a bad third record are
// filled up to 330 records, so the count is right and the bad record alone causes the damage. An
// empty file is damaged, not missing.
void tst_ProjectFile::damagedFileKeepsWhatWasRead_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("recordsRead");

    const QByteArray first = record("Garden", "5-01", "Seeds", 0) + record("Dig", "", "", 1);
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("329 records") << first + emptyRecords(327) << 329;
    // All 330 records are read and kept, yet the surplus one still makes the file damaged.
    QTest::newRow("331 records") << first + emptyRecords(329) << 330;
    QTest::newRow("a record of three fields") << first + "\"Rake\",\"\",\"\"\r\n" + emptyRecords(327) << 2;
    QTest::newRow("a record of five fields") << first + "\"Rake\",\"\",\"\",0,0\r\n" + emptyRecords(327) << 2;
    QTest::newRow("a flag of x") << first + "\"Rake\",\"\",\"\",x\r\n" + emptyRecords(327) << 2;
    QTest::newRow("a quoted flag") << first + "\"Rake\",\"\",\"\",\"0\"\r\n" + emptyRecords(327) << 2;
    // The flag is a qint16, which ends at 32767.
    QTest::newRow("a flag beyond 16 bits") << first + "\"Rake\",\"\",\"\",40000\r\n" + emptyRecords(327) << 2;
    QTest::newRow("no flag") << first + "\"Rake\",\"\",\"\",\r\n" + emptyRecords(327) << 2;
    QTest::newRow("text after a closing quote")
        << first + "\"Rake\"x,\"\",\"\",0\r\n" + emptyRecords(327) << 2;
    QTest::newRow("a quote left open in a name") << first + "\"Rake,\"\",\"\",0\r\n" + emptyRecords(327) << 2;
    // Two filled and nine empty records complete the first project. The twelfth is row 0 of the
    // next, whose notes may run over lines, so the open quote reaches the end of the file and 11
    // records count.
    QTest::newRow("cut in the general notes") << first + emptyRecords(9) + "\"Next\",\"\",\"Notes cut" << 11;
}

void tst_ProjectFile::damagedFileKeepsWhatWasRead() {
    QFETCH(QByteArray, content);
    QFETCH(int, recordsRead);
    test::TempWorkDir dir;
    dir.write(kFile, content);

    const ProjectFile::ReadResult read = ProjectFile::read();
    QCOMPARE(read.status, ReadStatus::Damaged);
    QVERIFY(!read.error.isEmpty());
    QCOMPARE(read.recordsRead, recordsRead);
    if (recordsRead >= 2) {
        QCOMPARE(read.projects[0].name(), QStringLiteral("Garden"));
        QCOMPARE(read.projects[0].rows[1].flag, qint16(1));
    }
    // Nothing past the damage is made up.
    int filled = 0;
    for (const Project& project : read.projects)
        for (const ProjectRow& row : project.rows)
            filled += row == ProjectRow{} ? 0 : 1;
    // Two rows at most were filled before the damage, so 329 records read still give 2 and the
    // empty file gives 0.
    QCOMPARE(filled, qMin(recordsRead, 2));
    QCOMPARE(dir.read(kFile), content);
}

// The status is Unreadable here, not Damaged. A plain open of a FIFO for reading waits for a
// writer, and none exists in this test, so the reader has to recognise it before it blocks.
void tst_ProjectFile::specialFileIsDamagedNotRead() {
    test::TempWorkDir dir;
    QVERIFY(mkfifo(qPrintable(dir.filePath(kFile)), 0600) == 0);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(ProjectFile::read().status, ReadStatus::Unreadable);
    QVERIFY(timer.elapsed() < 5000);

    // Nor is a file beyond the bound read into memory (a sparse file takes no disk).
    QVERIFY(QFile::remove(dir.filePath(kFile)));
    QFile huge(dir.filePath(kFile));
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(DataFile::kMaxReadBytes + 1));
    huge.close();
    const ProjectFile::ReadResult read = ProjectFile::read();
    QCOMPARE(read.status, ReadStatus::Unreadable);
    // The message names the file it is about.
    QCOMPARE(read.error, QStringLiteral("project.dat: larger than 67108864 bytes"));
}

// The general notes have no small limit: about 5 million characters with commas and line breaks
// come back unchanged. Comparing the sizes first reports a cut note as two numbers.
void tst_ProjectFile::keepsAHugeNoteWhole() {
    test::TempWorkDir dir;
    ProjectList list;
    QString note;
    for (int i = 0; note.size() < 5 * 1024 * 1024; ++i)
        note += QStringLiteral("Line %1, with a comma\n").arg(i);
    list[3].rows[0] = {QStringLiteral("Big"), QString(), note, 0};
    QVERIFY(ProjectFile::write(list));
    const ProjectFile::ReadResult read = ProjectFile::read();
    QCOMPARE(read.status, ReadStatus::Ok);
    QCOMPARE(read.projects[3].rows[0].note.size(), note.size());
    QVERIFY(read.projects == list);
}

// The bigger list needs more than 200000 bytes and the limit is 65536, so the write fails part of
// the way. The old file must survive to the byte, with no half-written file beside it.
void tst_ProjectFile::failedWriteKeepsTheOldFile() {
    test::TempWorkDir dir;
    QVERIFY(ProjectFile::write(sampleList()));
    ProjectList bigger = sampleList();
    bigger[4].rows[0].note = QString(200000, QLatin1Char('x'));
    {
        test::FileSizeLimit diskFull(64 * 1024);
        QVERIFY(!ProjectFile::write(bigger));
    }
    QCOMPARE(dir.read(kFile), sampleBytes());
    QCOMPARE(dir.files(), QStringList{kFile});
}

// Needs no display, since nothing here is a widget. The moc file follows because a class with
// Q_OBJECT is declared in this .cpp.
QTEST_GUILESS_MAIN(tst_ProjectFile)
#include "tst_projectfile.moc"
