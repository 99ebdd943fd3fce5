/*
 * Checks how data files are found, read, appended to, replaced and set aside when damaged, with
 * much of the weight on what remains on disk after a failure. The tests that change a file build a
 * folder with TempWorkDir, call DataFile with a bare file name, then look at the folder through
 * the same TempWorkDir, so a result is judged by names and bytes as well as by the returned
 * status. FileSizeLimit stands in for a full disk inside a block, and leaving the block lifts the
 * limit before later steps run. Tests with a matching _data slot run once per row.
 */
#include "common/DataFile.h"
#include "support/FileSizeLimit.h"
#include "support/TempWorkDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace quillo;
using quillo::test::TempWorkDir;

// No state is held between slots: each test builds its own TempWorkDir as a local, so a folder's
// contents cannot leak from one row or test into the next.
class tst_DataFile : public QObject {
    Q_OBJECT
private slots:
    void findsAnyLetterCase() {
        TempWorkDir dir;
        dir.write("APCAL.DAT", "old\r\n");
        // The result is the spelling found on disk, not the one asked for, so a caller that goes
        // on to open it reaches the existing file.
        QCOMPARE(DataFile::resolve("apcal.dat"), QString("APCAL.DAT"));
        const auto read = DataFile::readAll("apcal.dat");
        QCOMPARE(read.status, ReadStatus::Ok);
        QCOMPARE(read.data, QByteArray("old\r\n"));

        // Both writers must go through the same lookup as the reader. If either used the given
        // spelling as it stands, a second file would appear on a case-sensitive file system, which
        // the one-name listing below would show.
        QVERIFY(DataFile::append("apcal.dat", "new\r\n"));
        QVERIFY(DataFile::replace("Apcal.Dat", QByteArray("whole\r\n")));
        QCOMPARE(dir.files(), QStringList{"APCAL.DAT"});
        QCOMPARE(dir.read("APCAL.DAT"), QByteArray("whole\r\n"));
    }

    void exactSpellingWins() {
        TempWorkDir dir;
        dir.write("APCAL.DAT", "upper");
        // With both spellings present the case-blind search has two candidates, so an exact match
        // has to be tried before it.
        dir.write("apcal.dat", "exact");
        QCOMPARE(DataFile::readAll("apcal.dat").data, QByteArray("exact"));
    }

    void missingFile() {
        TempWorkDir dir;
        QCOMPARE(DataFile::readAll("apcal.dat").status, ReadStatus::Missing);
        QVERIFY(!DataFile::exists("apcal.dat"));
        // Removing a file that is not there counts as success, so callers need no exists() check
        // first.
        QVERIFY(DataFile::remove("apcal.dat"));
        // The first append creates the file with its canonical spelling.
        QVERIFY(DataFile::append("apcal.dat", "1,2,\"a\"\r\n"));
        // The file now ends in a full CR LF, so the second append must add its 9 bytes and nothing
        // more; a repaired line end here would show as a blank line in the comparison.
        QVERIFY(DataFile::append("apcal.dat", "3,4,\"b\"\r\n"));
        QCOMPARE(dir.files(), QStringList{"apcal.dat"});
        QCOMPARE(dir.read("apcal.dat"), QByteArray("1,2,\"a\"\r\n3,4,\"b\"\r\n"));
    }

    void unreadableIsNotMissing() {
        TempWorkDir dir;
        // A folder under the file's name gives a path that exists but yields no data. It must be
        // told apart from Missing, as a caller could otherwise take unreadable data for a fresh
        // start.
        QVERIFY(QDir(dir.path()).mkdir("apcal.dat"));
        const auto read = DataFile::readAll("apcal.dat");
        QCOMPARE(read.status, ReadStatus::Unreadable);
        QVERIFY(!read.error.isEmpty());
    }

    // What append adds first depends on the last byte of the file. A tail of "to" gets CR LF, a
    // tail of CR gets just the LF, and a tail of LF gets nothing even without a CR before it. An
    // empty file gets nothing either, so it does not begin with a blank line. Without this, the
    // new record would run on from the torn one and both would be lost to a line reader.
    void appendAfterTornLine_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("torn line gets its line end")
            << QByteArray("1,2,\"a\"\r\n1,3,\"to") << QByteArray("1,2,\"a\"\r\n1,3,\"to\r\n9,9,\"x\"\r\n");
        QTest::newRow("cut after CR gets its LF") << QByteArray("1,2,\"a\"\r\n1,3,\"b\"\r")
                                                  << QByteArray("1,2,\"a\"\r\n1,3,\"b\"\r\n9,9,\"x\"\r\n");
        QTest::newRow("bare LF is a line end")
            << QByteArray("1,2,\"a\"\n") << QByteArray("1,2,\"a\"\n9,9,\"x\"\r\n");
        QTest::newRow("empty file") << QByteArray() << QByteArray("9,9,\"x\"\r\n");
    }
    void appendAfterTornLine() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        TempWorkDir dir;
        dir.write("apcal.dat", before);
        QVERIFY(DataFile::append("apcal.dat", "9,9,\"x\"\r\n"));
        QCOMPARE(dir.read("apcal.dat"), after);
    }

    void replaceLeavesNoTemporaryFile() {
        TempWorkDir dir;
        dir.write("TODO.dat", "old");
        QVERIFY(DataFile::replace("TODO.dat", QByteArray("new")));
        QCOMPARE(dir.files(), QStringList{"TODO.dat"});
        QCOMPARE(dir.read("TODO.dat"), QByteArray("new"));
    }

    // A disk that fills up while the new content goes out: the buffered path and the direct one.
    void failedReplaceKeepsOldFile_data() {
        // With 4000 bytes the data can sit in the buffer, so the error may show up only when it is
        // flushed; 100000 bytes go to the disk during the write itself. Replace has to notice both
        // before it puts the new file in place.
        QTest::addColumn<int>("newSize");
        QTest::newRow("smaller than the write buffer") << 4000;
        QTest::newRow("larger than the write buffer") << 100000;
    }
    void failedReplaceKeepsOldFile() {
        QFETCH(int, newSize);
        TempWorkDir dir;
        // The old content is 6 + 100 = 106 bytes, already above the limit of 50. Writing the new
        // content over it in place could not leave these bytes intact, so the comparison at the
        // end proves the old file was not touched.
        const QByteArray old = "0\r\n0\r\n" + QByteArray(100, 'o');
        dir.write("TODO.dat", old);
        FileResult result;
        {
            // The limit lasts until the closing brace; result is declared outside so that it can
            // be checked afterwards.
            test::FileSizeLimit diskFull(50);
            result = DataFile::replace("TODO.dat", QByteArray(newSize, 'n'));
        }
        QVERIFY(!result);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(dir.read("TODO.dat"), old);
        // The half-written temporary must be gone as well, not just the old file kept.
        QCOMPARE(dir.files(), QStringList{"TODO.dat"});
    }

    void failedAppendKeepsOldFile() {
        TempWorkDir dir;
        const QByteArray old = "1,2,\"a\"\r\n3,4,\"b\""; // torn last line: the append adds its end too
        dir.write("apcal.dat", old);
        FileResult result;
        {
            // The old file has 16 bytes, so the limit is 26. The append needs 37 more, 2 for the
            // missing line end and 35 for the record, and just 10 fit. Part of it can therefore
            // reach the file before the error, and append must bring the file back to its 16
            // bytes, the added line end included.
            test::FileSizeLimit diskFull(old.size() + 10);
            result = DataFile::append("apcal.dat", "46377,7,\"a long appointment text\"\r\n");
        }
        QVERIFY(!result);
        QCOMPARE(dir.read("apcal.dat"), old);
    }

    void failingContentKeepsOldFile() {
        TempWorkDir dir;
        dir.write("TODO.dat", "old");
        // This overload lets the caller produce the content piece by piece. A failure returned by
        // the callback must stop the replacement even though its own write of "half" went well,
        // and the reason comes back with the file name put in front.
        const auto result = DataFile::replace("TODO.dat", [](QIODevice& out) {
            out.write("half");
            return FileResult::failure("source went away");
        });
        QCOMPARE(result.error, QString("TODO.dat: source went away"));
        QCOMPARE(dir.read("TODO.dat"), QByteArray("old"));
        QCOMPARE(dir.files(), QStringList{"TODO.dat"});
    }

    // Not a regular file: each way in fails at once, nothing is read without bound, and nothing
    // replaces or writes into it.
    void notARegularFile_data() {
        // Each kind breaks a plain open or read in its own way: opening a FIFO for reading waits
        // for a writer, /dev/zero has no end, and a folder has no bytes to read.
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("symlink to /dev/zero") << "zero";
        QTest::newRow("folder") << "folder";
    }
    void notARegularFile() {
        QFETCH(QString, kind);
        TempWorkDir dir;
        const QString path = dir.filePath("TODO.dat");
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "zero")
            QVERIFY(QFile::link("/dev/zero", path));
        else
            QVERIFY(QDir(dir.path()).mkdir("TODO.dat"));
        // One time limit covers the four calls that follow together. It is generous, as it is
        // meant to tell waiting or endless reading from a slow machine.
        QElapsedTimer timer;
        timer.start();
        const auto read = DataFile::readAll("TODO.dat");
        QCOMPARE(read.status, ReadStatus::Unreadable);
        QVERIFY2(read.error.contains("not a regular file"), qPrintable(read.error));
        QFile file;
        QString error;
        QCOMPARE(DataFile::openForReading("TODO.dat", file, error), ReadStatus::Unreadable);
        QVERIFY(!DataFile::append("TODO.dat", "1\r\n"));
        QVERIFY(!DataFile::replace("TODO.dat", QByteArray("new")));
        QVERIFY(timer.elapsed() < 5000);
        // QFileInfo follows links, so the /dev/zero row looks at the device. Had replace put a new
        // file over the FIFO or the link, this would be true.
        QCOMPARE(QFileInfo(path).isFile(), false);
        QCOMPARE(dir.files().filter("quillo-tmp"), QStringList{});
    }

    void symlinkToAFileIsFollowed() {
        TempWorkDir dir;
        QVERIFY(QDir(dir.path()).mkdir("elsewhere"));
        dir.write("elsewhere/TODO.dat", "old");
        QVERIFY(QFile::link(dir.filePath("elsewhere/TODO.dat"), dir.filePath("TODO.dat")));
        QCOMPARE(DataFile::readAll("TODO.dat").data, QByteArray("old"));
        QVERIFY(DataFile::replace("TODO.dat", QByteArray("new")));
        QVERIFY(QFileInfo(dir.filePath("TODO.dat")).isSymLink());
        QCOMPARE(dir.read("elsewhere/TODO.dat"), QByteArray("new"));
    }

    // A damaged file is kept under the first free name, as the very file it was (a hard link: the
    // same inode, mode and bytes), and the new content takes its place with its mode.
    void replaceDamagedKeepsTheFileAside_data() {
        // Numbering starts at 2: the first copy has no number, and names already taken are stepped
        // over rather than overwritten.
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("keptAs");
        QTest::newRow("first time") << QStringList{} << "TODO.dat.damaged";
        QTest::newRow("name taken") << QStringList{"TODO.dat.damaged"} << "TODO.dat.damaged.2";
        QTest::newRow("two taken") << QStringList{"TODO.dat.damaged", "TODO.dat.damaged.2"}
                                   << "TODO.dat.damaged.3";
    }
    void replaceDamagedKeepsTheFileAside() {
        QFETCH(QStringList, taken);
        QFETCH(QString, keptAs);
        TempWorkDir dir;
        for (const QString& name : taken)
            dir.write(name, "older");
        dir.write("TODO.dat", "damage");
        // An explicit mode makes the later comparison mean something, since a newly created file
        // would commonly get wider permissions from the umask.
        QVERIFY(::chmod(QFile::encodeName(dir.filePath("TODO.dat")).constData(), 0600) == 0);
        struct stat before {};
        QVERIFY(::stat(QFile::encodeName(dir.filePath("TODO.dat")).constData(), &before) == 0);

        const DataFile::Replaced replaced = DataFile::replaceDamaged("TODO.dat", "new");
        QVERIFY2(replaced.status, qPrintable(replaced.status.error));
        QCOMPARE(replaced.keptAs, keptAs);
        QCOMPARE(dir.read(keptAs), QByteArray("damage"));
        QCOMPARE(dir.read("TODO.dat"), QByteArray("new"));
        struct stat kept {};
        struct stat now {};
        QVERIFY(::stat(QFile::encodeName(dir.filePath(keptAs)).constData(), &kept) == 0);
        QVERIFY(::stat(QFile::encodeName(dir.filePath("TODO.dat")).constData(), &now) == 0);
        // Equal inode numbers show that the kept file is the old one under another name. A copy
        // would have the same bytes but another inode.
        QCOMPARE(kept.st_ino, before.st_ino);
        // The mask drops the file type bits from st_mode and leaves the permission bits with
        // setuid, setgid and sticky.
        QCOMPARE(now.st_mode & 07777, mode_t(0600));
        for (const QString& name : taken)
            QCOMPARE(dir.read(name), QByteArray("older"));
        QCOMPARE(dir.files().filter("quillo-tmp"), QStringList{});
    }

    // When the new file cannot be written (a full disk), the damaged file stays where it was and
    // nothing is kept aside: the folder never lacks the file.
    void failedReplaceOfADamagedFileLeavesIt() {
        TempWorkDir dir;
        dir.write("TODO.dat", "damage");
        {
            // The new text has 16 bytes and 4 fit, so writing fails. An empty keptAs tells the
            // caller that no second name was made and there is nothing to report as kept.
            test::FileSizeLimit diskFull(4);
            const DataFile::Replaced replaced = DataFile::replaceDamaged("TODO.dat", "longer than four");
            QVERIFY(!replaced.status);
            QVERIFY(replaced.keptAs.isEmpty());
        }
        QCOMPARE(dir.files(), QStringList{"TODO.dat"});
        QCOMPARE(dir.read("TODO.dat"), QByteArray("damage"));
    }

    // A link to a file that could not be read is never written through: the link itself is kept
    // aside, still pointing where it did, and the new file takes its place.
    void replaceDamagedKeepsALinkAsALink() {
        TempWorkDir dir;
        QVERIFY(QDir(dir.path()).mkdir("elsewhere"));
        dir.write("elsewhere/system", "not a plan");
        const QString target = dir.filePath("elsewhere/system");
        QVERIFY(QFile::link(target, dir.filePath("TODO.dat")));
        const DataFile::Replaced replaced = DataFile::replaceDamaged("TODO.dat", "new");
        QVERIFY2(replaced.status, qPrintable(replaced.status.error));
        QCOMPARE(replaced.keptAs, QString("TODO.dat.damaged"));
        QCOMPARE(QFileInfo(dir.filePath("TODO.dat.damaged")).symLinkTarget(), target);
        QVERIFY(!QFileInfo(dir.filePath("TODO.dat")).isSymLink());
        QCOMPARE(dir.read("TODO.dat"), QByteArray("new"));
        QCOMPARE(dir.read("elsewhere/system"), QByteArray("not a plan"));
    }

    void tooLargeIsAFailure() {
        TempWorkDir dir;
        dir.write("TODO.dat", QByteArray(11, 'x'));
        // The limit is inclusive: 11 bytes pass with a limit of 11 and fail with 10. A file over
        // the limit is refused as Unreadable, not returned cut short.
        QCOMPARE(DataFile::readAll("TODO.dat", 11).status, ReadStatus::Ok);
        QCOMPARE(DataFile::readAll("TODO.dat", 10).status, ReadStatus::Unreadable);
    }

    // An interrupted save leaves its temporary; the next successful save of that file removes
    // exactly those, and the new file keeps the old one's permissions.
    void successfulSaveRemovesLeftovers() {
        TempWorkDir dir;
        dir.write("TODO.dat", "old");
        QVERIFY(QFile::setPermissions(dir.filePath("TODO.dat"), QFile::ReadOwner | QFile::WriteOwner));
        // Near misses that must survive: suffixes of five and seven characters, one of six with a
        // "!" in it, a leftover of another data file, and two names without the temporary marker.
        // The one name to be removed, added below, has exactly six letters and digits after the
        // marker.
        const QStringList others = {".TODO.dat.quillo-tmp-abc12",
                                    ".TODO.dat.quillo-tmp-abc1234",
                                    ".TODO.dat.quillo-tmp-abc!23",
                                    ".apcal.dat.quillo-tmp-Ab12Cd",
                                    "TODO.dat.backup",
                                    "TODO.dat.Ab12Cd"};
        for (const QString& name : others + QStringList{".TODO.dat.quillo-tmp-Ab12Cd"})
            dir.write(name, "left");
        {
            // The new content has 3 bytes and 2 fit. A failed save must leave the earlier leftover
            // alone, since cleaning up belongs to a save that succeeded.
            test::FileSizeLimit diskFull(2);
            QVERIFY(!DataFile::replace("TODO.dat", QByteArray("new")));
        }
        QVERIFY(dir.exists(".TODO.dat.quillo-tmp-Ab12Cd"));
        QVERIFY(DataFile::replace("TODO.dat", QByteArray("new")));
        QStringList expected = others + QStringList{"TODO.dat"};
        expected.sort();
        // The temporaries start with a dot, so they are listed only with QDir::Hidden. Both lists
        // are sorted the same way because QDir's own order need not match that of QStringList.
        QStringList all = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        all.sort();
        QCOMPARE(all, expected);
        // Qt reports the rights of the current user beside those of the owner. The test owns the
        // file, so both pairs of flags are set for mode 0600.
        QCOMPARE(QFile::permissions(dir.filePath("TODO.dat")),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }

    void replaceOverDirectoryFails() {
        TempWorkDir dir;
        QVERIFY(QDir(dir.path()).mkdir("TODO.dat"));
        QVERIFY(!DataFile::replace("TODO.dat", QByteArray("new")));
        // The folder must survive as a folder, even an empty one, which some systems would let a
        // rename or removal take away.
        QVERIFY(QFileInfo(dir.filePath("TODO.dat")).isDir());
        QCOMPARE(dir.files(), QStringList{});
    }
};

QTEST_GUILESS_MAIN(tst_DataFile)
#include "tst_datafile.moc"
