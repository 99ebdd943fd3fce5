/*
 * Checks the contact history kept in history.dat, where an entry is three lines: a quoted key, a
 * date and time between hashes, and a quoted text. Tests that touch the file make a TempWorkDir
 * first, because HistoryFile's calls are given no path, then write bytes or append, and check what
 * historyOf reads or what bytes remain. Lines that form no whole entry are counted as unread and
 * do not cost the whole entries around them; clear drops one key's entries and moves such lines to
 * history.dat.rejected.
 */
#include "contacts/HistoryFile.h"

#include "support/FileSizeLimit.h"
#include "support/TempWorkDir.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace quillo;
using test::TempWorkDir;

namespace {

const QString kFile = QStringLiteral("history.dat");
const QString kRejected = QStringLiteral("history.dat.rejected");

// Spells the file format by hand, with CR LF after each of the three lines, so that append is
// checked against fixed bytes and not against its own code. Quotes inside the arguments are not
// replaced.
QByteArray entry(const QByteArray& key, const QByteArray& stamp, const QByteArray& text) {
    return "\"" + key + "\"\r\n#" + stamp + "#\r\n\"" + text + "\"\r\n";
}

// Three contacts' entries interleaved, oldest first.
const QByteArray kHistory = entry("AbcXyz", "1993-12-19 15:05:00", "phone call about bid") +
                            entry("DefUvw", "1993-12-20 09:00:00", "letter") +
                            entry("AbcXyz", "1993-12-21 10:30:15", "AbcXyz") + // a text equal to a key
                            entry("abcxyz", "1993-12-22 11:00:00", "other letter case") +
                            entry("AbcXyz", "1993-12-23 16:45:00", "meeting ");

QStringList texts(const QList<HistoryEntry>& entries) {
    QStringList out;
    for (const HistoryEntry& e : entries)
        out << e.stamp.toString("yyyy-MM-dd HH:mm:ss") + " " + e.text;
    return out;
}

} // namespace

class tst_HistoryFile : public QObject {
    Q_OBJECT
private slots:
    void keyJoinsTrimmedNames();
    void appendsThreeLines();
    void readsAKeysEntries();
    void missingFileHasNoEntries();
    void stamps_data();
    void stamps();
    void damagedLinesAreReportedAndKept_data();
    void damagedLinesAreReportedAndKept();
    void clearingKeepsEveryOtherKeysEntries();
    void appendAfterATornEntry_data();
    void appendAfterATornEntry();
    void clearsOneKey();
    void failedClearLeavesTheFile();
    void unusableFilesFail();
};

void tst_HistoryFile::keyJoinsTrimmedNames() {
    QCOMPARE(HistoryFile::keyFor("  Abc   ", " Xyz  "), QStringLiteral("AbcXyz"));
    // A double quote would end the key's line early in the file, so it becomes an apostrophe.
    QCOMPARE(HistoryFile::keyFor("Bob", "\"B\""), QStringLiteral("Bob'B'"));
}

void tst_HistoryFile::appendsThreeLines() {
    TempWorkDir dir;
    // The 731 milliseconds are there to be lost: the file holds whole seconds, and the read below
    // expects 15:05:00 sharp.
    const QDateTime stamp(QDate(1993, 12, 19), QTime(15, 5, 0, 731));
    QVERIFY(HistoryFile::append("AbcXyz", "phone call about bid", stamp));
    // An entry must stay three lines, so the line feed in the text becomes a blank, and the inner
    // quotes become apostrophes.
    QVERIFY(HistoryFile::append("Bob\"B\"", "said \"yes\"\nthen left", stamp.addDays(1)));
    QCOMPARE(dir.read(kFile), entry("AbcXyz", "1993-12-19 15:05:00", "phone call about bid") +
                                  entry("Bob'B'", "1993-12-20 15:05:00", "said 'yes' then left"));
    QCOMPARE(dir.files(), QStringList{kFile});

    // The stamp comes back as the same date and time, to the second; the key matches as written.
    const auto read = HistoryFile::historyOf("Bob\"B\"");
    QVERIFY(read.ok());
    QCOMPARE(read.entries.size(), 1);
    QCOMPARE(read.entries[0].stamp, QDateTime(QDate(1993, 12, 20), QTime(15, 5, 0)));
    QCOMPARE(read.entries[0].rawTextLine, QStringLiteral("\"said 'yes' then left\""));
}

void tst_HistoryFile::readsAKeysEntries() {
    TempWorkDir dir;
    dir.write(kFile, kHistory);
    const auto read = HistoryFile::historyOf("AbcXyz");
    QCOMPARE(read.status, ReadStatus::Ok);
    // The text of the key's second entry equals the key and must not start an entry, so the place
    // of a line within its entry decides what it is. The key in small letters is another
    // contact's.
    QCOMPARE(texts(read.entries),
             QStringList({"1993-12-19 15:05:00 phone call about bid", "1993-12-21 10:30:15 AbcXyz",
                          "1993-12-23 16:45:00 meeting "}));
    QCOMPARE(read.entries[0].rawTextLine, QStringLiteral("\"phone call about bid\""));
    QCOMPARE(texts(HistoryFile::historyOf("DefUvw").entries), QStringList{"1993-12-20 09:00:00 letter"});
    QVERIFY(HistoryFile::historyOf("AbcQrs").entries.isEmpty());

    // An old file in Windows-1252 and LF line ends, behind a byte-order mark, reads the same.
    dir.write(kFile, "\xEF\xBB\xBF\"J\xFCrgenM\xFCller\"\n#2001-02-03 04:05:06#\n\"caf\xE9\"\n");
    const auto old = HistoryFile::historyOf(QString::fromUtf8("J\u00FCrgenM\u00FCller"));
    QCOMPARE(texts(old.entries), QStringList{QString::fromUtf8("2001-02-03 04:05:06 caf\u00E9")});
    QVERIFY(old.ok());
}

void tst_HistoryFile::missingFileHasNoEntries() {
    TempWorkDir dir;
    const auto read = HistoryFile::historyOf("AbcXyz");
    QCOMPARE(read.status, ReadStatus::Missing);
    QVERIFY(read.entries.isEmpty());
    const auto cleared = HistoryFile::clear("AbcXyz");
    // Clearing in a folder without the file counts as success and must not create one.
    QVERIFY(cleared.status);
    QCOMPARE(cleared.removed, 0);
    QVERIFY(dir.files().isEmpty());
}

void tst_HistoryFile::stamps_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QDateTime>("read"); // invalid: no stamp
    const QDate day(1998, 5, 5);
    QTest::newRow("date and time") << QByteArray("#1998-05-05 15:05:09#") << QDateTime(day, QTime(15, 5, 9));
    // A date with no time is midnight, but once a blank follows the day inside the hashes the
    // whole time, seconds included, is required, as the rows below show.
    QTest::newRow("a midnight, written as its date")
        << QByteArray("#1998-05-05#") << QDateTime(day, QTime(0, 0));
    QTest::newRow("blanks around") << QByteArray(" #1998-05-05#\t") << QDateTime(day, QTime(0, 0));
    QTest::newRow("no such day") << QByteArray("#1998-02-30#") << QDateTime();
    QTest::newRow("one digit of the day") << QByteArray("#1998-05-5#") << QDateTime();
    QTest::newRow("a blank but no time") << QByteArray("#1998-05-05 #") << QDateTime();
    QTest::newRow("no seconds") << QByteArray("#1998-05-05 15:05#") << QDateTime();
    QTest::newRow("no hashes") << QByteArray("1998-05-05") << QDateTime();
}

void tst_HistoryFile::stamps() {
    QFETCH(QByteArray, line);
    QFETCH(QDateTime, read);
    QCOMPARE(HistoryFile::readStamp(line), read);
    // An entry with the stamp is one entry of its key, or damage.
    TempWorkDir dir;
    dir.write(kFile,
              "\"AbcXyz\"\r\n" + line + "\r\n\"met\"\r\n" + entry("AbcXyz", "1998-05-06 09:00:00", "call"));
    const auto entries = HistoryFile::historyOf("AbcXyz");
    // A bad stamp costs its entry's three lines, key and text included, and the reading resumes at
    // the next entry: 3 unread lines and 1 entry, or 0 and 2 with a good stamp.
    QCOMPARE(entries.unreadLines, read.isValid() ? 0 : 3);
    QCOMPARE(entries.entries.size(), read.isValid() ? 2 : 1);
    QCOMPARE(entries.entries.front().stamp,
             read.isValid() ? read : QDateTime(QDate(1998, 5, 6), QTime(9, 0)));
}

void tst_HistoryFile::damagedLinesAreReportedAndKept_data() {
    QTest::addColumn<QByteArray>("damage");
    QTest::addColumn<bool>("atTheEnd");
    QTest::addColumn<int>("unreadLines");
    // The key and the stamp are 2 unread lines. With the half text in the next row, which lacks
    // its closing quote, there are 3.
    QTest::newRow("torn last entry") << QByteArray("\"AbcXyz\"\r\n#1993-12-24 10:00:00#\r\n") << true << 2;
    QTest::newRow("torn inside the text")
        << QByteArray("\"AbcXyz\"\r\n#1993-12-24 10:00:00#\r\n\"half") << true << 3;
    QTest::newRow("a line without quotes") << QByteArray("AbcXyz\r\n") << false << 1;
    QTest::newRow("a stamp that is no date")
        << QByteArray("\"AbcXyz\"\r\n#1993-02-30 10:00:00#\r\n\"x\"\r\n") << false << 3;
    QTest::newRow("10 MB on one line") << QByteArray(10 * 1024 * 1024, 'x') + "\r\n" << false << 1;
    // The quotes make this line kMaxLine + 2 characters, so the key is too long to be read, and
    // the well-formed stamp and text after it are lost with it.
    QTest::newRow("a line beyond the bound")
        << "\"" + QByteArray(HistoryFile::kMaxLine, 'y') + "\"\r\n#1993-12-24 10:00:00#\r\n\"z\"\r\n"
        << false << 3;
}

void tst_HistoryFile::damagedLinesAreReportedAndKept() {
    QFETCH(QByteArray, damage);
    QFETCH(bool, atTheEnd);
    QFETCH(int, unreadLines);
    TempWorkDir dir;
    // Damage goes in front of the third entry, so a reader that resumes too late would lose the
    // key that follows.
    const qsizetype middle = kHistory.indexOf("\"AbcXyz\"\r\n#1993-12-21");
    const QByteArray file =
        atTheEnd ? kHistory + damage : kHistory.left(middle) + damage + kHistory.mid(middle);
    dir.write(kFile, file);

    const auto read = HistoryFile::historyOf("AbcXyz");
    QCOMPARE(read.status, ReadStatus::Damaged);
    QVERIFY(read.error.startsWith("history.dat: "));
    QCOMPARE(read.unreadLines, unreadLines);
    QCOMPARE(read.entries.size(), 3);

    // Clearing another key moves the damage, byte for byte, to the end of the rejected file; the
    // whole entries stay in their order.
    dir.write(kRejected, "earlier\r\n");
    const auto cleared = HistoryFile::clear("DefUvw");
    QVERIFY(cleared.status);
    QVERIFY(cleared.damaged);
    QCOMPARE(cleared.removed, 1);
    QByteArray expected = file;
    expected.remove(expected.indexOf("\"DefUvw\""), entry("DefUvw", "1993-12-20 09:00:00", "letter").size());
    expected.remove(expected.indexOf(damage), damage.size());
    QCOMPARE(dir.read(kFile), expected);
    // Text torn before its line end gets one on its way, so whatever is moved there next begins on
    // a line of its own.
    QCOMPARE(dir.read(kRejected), "earlier\r\n" + damage + (damage.endsWith('\n') ? "" : "\r\n"));
    QCOMPARE(HistoryFile::historyOf("AbcXyz").status, ReadStatus::Ok);
    QCOMPARE(HistoryFile::historyOf("abcxyz").entries.size(), 1);
}

void tst_HistoryFile::clearingKeepsEveryOtherKeysEntries() {
    // A key without its entry and a lone stamp around the entry cleared would, with it gone, make
    // an entry of "Stray" out of the next contact's key and leave that contact without its entry.
    TempWorkDir dir;
    const QByteArray next = entry("AbcXyz", "1993-12-26 09:00:00", "call back");
    dir.write(kFile, "\"Stray\"\r\n" + entry("DefUvw", "1993-12-20 09:00:00", "letter") +
                         "#1993-12-25 10:00:00#\r\n" + next);
    // The count is of whole entries of the key, so the two stray lines moved away are not in it.
    QCOMPARE(HistoryFile::clear("DefUvw").removed, 1);
    QCOMPARE(dir.read(kFile), next);
    QCOMPARE(dir.read(kRejected), QByteArray("\"Stray\"\r\n#1993-12-25 10:00:00#\r\n"));
    QCOMPARE(texts(HistoryFile::historyOf("AbcXyz").entries), QStringList{"1993-12-26 09:00:00 call back"});
    QVERIFY(HistoryFile::historyOf("Stray").entries.isEmpty());
}

void tst_HistoryFile::appendAfterATornEntry_data() {
    QTest::addColumn<QByteArray>("torn");
    QTest::newRow("after the stamp") << QByteArray("\"AbcXyz\"\r\n#1993-12-24 10:00:00#\r\n");
    QTest::newRow("inside the stamp's line end") << QByteArray("\"AbcXyz\"\r\n#1993-12-24 10:00:00#\r");
    QTest::newRow("before the line end") << QByteArray("\"AbcXyz\"\r\n#1993-12-24 10:00:00#");
    QTest::newRow("after the key") << QByteArray("\"AbcXyz\"\r\n");
    QTest::newRow("inside the key") << QByteArray("\"Abc");
}

void tst_HistoryFile::appendAfterATornEntry() {
    // The next entry stays whole and is read as written; the torn one stays damage.
    QFETCH(QByteArray, torn);
    TempWorkDir dir;
    dir.write(kFile, kHistory + torn);
    QVERIFY(HistoryFile::append("AbcXyz", "next step", QDateTime(QDate(1993, 12, 27), QTime(8, 0))));
    const auto read = HistoryFile::historyOf("AbcXyz");
    QVERIFY(read.damaged());
    // Put straight after a torn key and stamp, the new key line would be read as their text. That
    // false entry would bring the count to 4 as well, so the last text is compared too.
    QCOMPARE(read.entries.size(), 4);
    QCOMPARE(texts(read.entries).back(), QStringLiteral("1993-12-27 08:00:00 next step"));
}

void tst_HistoryFile::clearsOneKey() {
    TempWorkDir dir;
    dir.write(kFile, kHistory);
    const auto cleared = HistoryFile::clear("AbcXyz");
    QVERIFY(cleared.status);
    QCOMPARE(cleared.removed, 3);
    QCOMPARE(dir.read(kFile), entry("DefUvw", "1993-12-20 09:00:00", "letter") +
                                  entry("abcxyz", "1993-12-22 11:00:00", "other letter case"));
    // With no damage in the file, no rejected file appears, and the rewrite leaves no other file
    // behind.
    QCOMPARE(dir.files(), QStringList{kFile});

    // The rewrite keeps the file's mode.
    dir.write(kFile, kHistory);
    QVERIFY(QFile::setPermissions(dir.filePath(kFile), QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(HistoryFile::clear("AbcXyz").removed, 3);
    // On Unix Qt reports the rights of the file's owner and those of the current user apart, so
    // mode 0600 comes back as four flags.
    QCOMPARE(QFile::permissions(dir.filePath(kFile)),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    // A byte-order mark before a line is nothing, wherever it stands: clearing the entry above it
    // does not turn the line into another entry of the key.
    dir.write(kFile, entry("AbcXyz", "1993-12-19 16:05:00", "call") + "\xEF\xBB\xBF" +
                         entry("AbcXyz", "1993-12-21 10:30:15", "letter"));
    QCOMPARE(HistoryFile::historyOf("AbcXyz").entries.size(), 2);
    QCOMPARE(HistoryFile::clear("AbcXyz").removed, 2);
    QVERIFY(HistoryFile::historyOf("AbcXyz").entries.isEmpty());

    // A key without entries leaves the file as it is, byte for byte.
    const QByteArray lineFeeds = "\"DefUvw\"\n#1993-12-20 09:00:00#\n\"letter\"\n";
    dir.write(kFile, lineFeeds);
    const auto none = HistoryFile::clear("AbcXyz");
    QVERIFY(none.status);
    QCOMPARE(none.removed, 0);
    QCOMPARE(dir.read(kFile), lineFeeds);
}

void tst_HistoryFile::failedClearLeavesTheFile() {
    TempWorkDir dir;
    dir.write(kFile, kHistory);
    {
        // The history has 242 bytes and 199 without the DefUvw entry, so the rewrite and the
        // append both go past 100. The block ends the limit before the folder is checked.
        test::FileSizeLimit diskFull(100);
        QVERIFY(!HistoryFile::clear("DefUvw").status);
        QVERIFY(!HistoryFile::append("AbcXyz", QString(200, u'x'), QDateTime(QDate(2000, 1, 1), QTime())).ok);
    }
    QCOMPARE(dir.read(kFile), kHistory);
    QCOMPARE(dir.files(), QStringList{kFile});
}

void tst_HistoryFile::unusableFilesFail() {
    TempWorkDir dir;
    // Opening a pipe for reading usually waits until a writer comes, so these calls must notice
    // what the name stands for and fail rather than hang.
    QCOMPARE(::mkfifo(qPrintable(dir.filePath(kFile)), 0600), 0);
    QVERIFY(HistoryFile::historyOf("AbcXyz").unreadable());
    QVERIFY(!HistoryFile::clear("AbcXyz").status);
    QVERIFY(!HistoryFile::append("AbcXyz", "x", QDateTime(QDate(2000, 1, 1), QTime())));
    QFile::remove(dir.filePath(kFile));

    {
        QFile huge(dir.filePath(kFile));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // One byte more than allowed; resize sets the length without writing that much data, and
        // the block closes the file before it is read.
        QVERIFY(huge.resize(HistoryFile::kMaxSize + 1));
    }
    QVERIFY(HistoryFile::historyOf("AbcXyz").unreadable());
    QVERIFY(!HistoryFile::clear("AbcXyz").status);
    QCOMPARE(QFileInfo(dir.filePath(kFile)).size(), HistoryFile::kMaxSize + 1);
}

QTEST_GUILESS_MAIN(tst_HistoryFile)
#include "tst_historyfile.moc"
