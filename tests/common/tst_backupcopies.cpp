/*
 * Checks that a keep leaves the data file's present bytes in the backups folder under a name made
 * of file name and moment, and that old copies give way to new ones. The tests work in a temporary
 * folder and use relative paths, so that folder has to exist before anything else is done. Inode
 * numbers tell a hard link from a byte copy. Most tests call keep directly with a fixed moment;
 * the last one goes through BackupVisit, which remembers what was already copied.
 */
#include "common/BackupCopies.h"
#include "common/DataFile.h"
#include "support/FileSizeLimit.h"
#include "support/TempWorkDir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace quillo;
using quillo::test::TempWorkDir;

namespace {

// Copies made at this moment end in 2026-12-20-090501; hour, minute and second have one digit
// each, so missing padding would show.
const QDateTime kNow(QDate(2026, 12, 20), QTime(9, 5, 1));

// stat follows symlinks, so a symlink gives its target's inode. A path that can't be read gives 0,
// and two such paths would compare equal.
ino_t inodeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A hard link can't cross devices, so differing numbers here mean that keep has to copy bytes.
dev_t deviceOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_dev : 0;
}

// Hidden and system entries are listed too, so that a leftover temporary with a dot name would be
// counted. A missing folder gives an empty list.
QStringList backupFolder() {
    return QDir(BackupCopies::kFolderName).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class tst_BackupCopies : public QObject {
    Q_OBJECT
private slots:
    void namesTheCopyByItsMoment_data();
    void namesTheCopyByItsMoment();
    void keepsTheLastTenOfEachFile();
    void aCopyAfterTheClockWentBackStays();
    void copiesTheBytesWhereNoLinkCanBeMade();
    void linksASymlinksTarget();
    void failures_data();
    void failures();
    void aVisitCopiesEachFileOnce();
};

void tst_BackupCopies::namesTheCopyByItsMoment_data() {
    QTest::addColumn<QString>("onDisk"); // the data file's name as it stands
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QStringList>("before"); // copies already in the folder
    QTest::addColumn<QString>("copy");

    QTest::newRow("first copy: the folder is made")
        << "apcal.dat" << kNow << QStringList() << "backups/apcal.dat.2026-12-20-090501";
    QTest::newRow("one-digit parts are padded") << "apcal.dat" << QDateTime(QDate(2027, 1, 5), QTime(7, 8, 9))
                                                << QStringList() << "backups/apcal.dat.2027-01-05-070809";
    QTest::newRow("same second: .2") << "apcal.dat" << kNow << QStringList{"apcal.dat.2026-12-20-090501"}
                                     << "backups/apcal.dat.2026-12-20-090501.2";
    QTest::newRow("same second twice: .3")
        << "apcal.dat" << kNow << QStringList{"apcal.dat.2026-12-20-090501", "apcal.dat.2026-12-20-090501.2"}
        << "backups/apcal.dat.2026-12-20-090501.3";
    // The .2 and .3 endings are counted for each data file apart, so a shared second alone adds no
    // number.
    QTest::newRow("another file's copy of that second is no matter")
        << "contact.DAT" << kNow << QStringList{"apcal.dat.2026-12-20-090501"}
        << "backups/contact.DAT.2026-12-20-090501";
    QTest::newRow("any letter case on disk, the canonical name for the copy")
        << "CONTACT.dat" << kNow << QStringList() << "backups/contact.DAT.2026-12-20-090501";
}

void tst_BackupCopies::namesTheCopyByItsMoment() {
    QFETCH(QString, onDisk);
    QFETCH(QDateTime, now);
    QFETCH(QStringList, before);
    QFETCH(QString, copy);
    TempWorkDir dir;
    const QByteArray bytes("46376,30,\"Call the bank\"\r\n");
    dir.write(onDisk, bytes);
    // Rows without older copies leave the folder out, so they also prove that keep makes it.
    if (!before.isEmpty())
        QVERIFY(QDir().mkdir(BackupCopies::kFolderName));
    for (const QString& name : before)
        dir.write(BackupCopies::kFolderName + u'/' + name, "older");

    // keep is given contact.DAT even where the disk has CONTACT.dat, so it must find the file
    // whatever its letter case.
    const QString canonical =
        onDisk.compare("contact.DAT", Qt::CaseInsensitive) == 0 ? "contact.DAT" : onDisk;
    const BackupCopies::KeepResult kept = BackupCopies::keep(canonical, now);
    QVERIFY2(kept.status, qPrintable(kept.status.error));
    QCOMPARE(kept.copyPath, copy);
    QCOMPARE(dir.read(copy), bytes);
    QCOMPARE(inodeOf(copy), inodeOf(onDisk)); // a link: no byte was written
    QCOMPARE(dir.read(onDisk), bytes);
    // Just one entry more: the older copies stay and no temporary is left.
    QCOMPARE(backupFolder().size(), before.size() + 1);
}

void tst_BackupCopies::keepsTheLastTenOfEachFile() {
    TempWorkDir dir;
    QVERIFY(QDir().mkdir(BackupCopies::kFolderName));
    // Two files that must not count towards the ten: one belongs to another data file, the other
    // has the right beginning but no moment after it.
    dir.write("backups/contact.DAT.2020-01-01-000000", "another file's");
    dir.write("backups/apcal.dat.notes", "not a copy");
    QStringList made;
    for (int i = 0; i < 12; ++i) {
        // Each step puts a new file in place, as every destructive step does.
        QVERIFY(DataFile::replace("apcal.dat", QByteArray::number(i)));
        // Two copies in one second from the sixth on: .2 sorts after its plain name.
        const QDateTime when = kNow.addSecs(i < 6 ? i : 6 + (i - 6) / 2);
        const BackupCopies::KeepResult kept = BackupCopies::keep("apcal.dat", when);
        QVERIFY(kept.status);
        // Cuts "backups/" off the path, as copiesOf gives bare names.
        made << kept.copyPath.mid(BackupCopies::kFolderName.size() + 1);
        // The order must be oldest first. After the twelfth copy, made.mid(2) leaves the ten from
        // made[2] to made[11].
        QCOMPARE(BackupCopies::copiesOf("apcal.dat"), made.mid(qMax<qsizetype>(0, made.size() - 10)));
    }
    // For i = 7 the moment is 6 + 1 / 2 = 6 seconds after kNow, the same as for i = 6, hence
    // 09:05:07 with .2.
    QCOMPARE(made[7], QString("apcal.dat.2026-12-20-090507.2"));
    // The eleventh and twelfth removed the two oldest; the others' files are left alone.
    QVERIFY(!dir.exists("backups/" + made[0]) && !dir.exists("backups/" + made[1]));
    // The copy is a link, yet it still holds its own number, because replace puts a new file in
    // place instead of writing into the linked one.
    QCOMPARE(dir.read("backups/" + made[2]), QByteArray("2"));
    QCOMPARE(dir.read("backups/" + made[11]), QByteArray("11"));
    QVERIFY(dir.exists("backups/contact.DAT.2020-01-01-000000"));
    QVERIFY(dir.exists("backups/apcal.dat.notes"));
}

void tst_BackupCopies::aCopyAfterTheClockWentBackStays() {
    TempWorkDir dir;
    for (int i = 0; i < 10; ++i) {
        QVERIFY(DataFile::replace("rem.dat", QByteArray::number(i)));
        QVERIFY(BackupCopies::keep("rem.dat", kNow.addDays(i)).status);
    }
    QVERIFY(DataFile::replace("rem.dat", QByteArray("set back")));
    // This copy is dated 2025, so its name sorts before the ten others. Removing simply the first
    // name would delete the copy just made.
    const BackupCopies::KeepResult kept = BackupCopies::keep("rem.dat", kNow.addYears(-1));
    QVERIFY(kept.status);
    QCOMPARE(dir.read(kept.copyPath), QByteArray("set back"));
    const QStringList copies = BackupCopies::copiesOf("rem.dat");
    QCOMPARE(copies.size(), 10);
    QVERIFY(!copies.contains("rem.dat.2026-12-20-090501")); // the oldest of the ten went instead
}

void tst_BackupCopies::copiesTheBytesWhereNoLinkCanBeMade() {
    TempWorkDir dir;
    // A data file kept on another file system, reached by a symlink: no link can cross over.
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/quillo-backup-XXXXXX"));
    // Skips as well when the work folder is itself on that file system, since a link would then
    // succeed and the byte copy would go untested.
    if (!elsewhere.isValid() || deviceOf(elsewhere.path()) == deviceOf(dir.path()))
        QSKIP("no second file system to keep the data file on");
    const QString target = elsewhere.filePath("contact.DAT");
    // A large file that starts with a zero byte shows a copy that is cut short or treated as a C
    // string.
    QByteArray bytes(200000, 'x');
    bytes[0] = '\0';
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    QVERIFY(QFile::link(target, dir.filePath("contact.DAT")));

    const BackupCopies::KeepResult kept = BackupCopies::keep("contact.DAT", kNow);
    QVERIFY2(kept.status, qPrintable(kept.status.error));
    // Different inodes prove that the bytes were copied, not linked.
    QVERIFY(inodeOf(kept.copyPath) != inodeOf(target));
    QCOMPARE(kept.copyPath, QString("backups/contact.DAT.2026-12-20-090501"));
    QCOMPARE(dir.read(kept.copyPath), bytes);
    QVERIFY(!QFileInfo(kept.copyPath).isSymLink());
    QCOMPARE(backupFolder(), QStringList{"contact.DAT.2026-12-20-090501"}); // no temporary left

    // A full disk: the copy is refused as a whole and leaves nothing behind.
    {
        // The 200000 bytes can't fit under this limit. The block ends the limit before the folder
        // is listed again.
        quillo::test::FileSizeLimit full(1000);
        const BackupCopies::KeepResult refused = BackupCopies::keep("contact.DAT", kNow);
        QVERIFY(!refused.status);
        QVERIFY(refused.copyPath.isEmpty());
    }
    QCOMPARE(backupFolder(), QStringList{"contact.DAT.2026-12-20-090501"});
}

// The copy must be a link to the real file. A second symlink with the same relative target would
// be looked up from inside backups and lead nowhere.
void tst_BackupCopies::linksASymlinksTarget() {
    TempWorkDir dir;
    QVERIFY(QDir().mkdir("real"));
    dir.write("real/history.dat", "entries");
    QVERIFY(QFile::link("real/history.dat", dir.filePath("history.dat")));
    const BackupCopies::KeepResult kept = BackupCopies::keep("history.dat", kNow);
    QVERIFY(kept.status);
    QVERIFY(!QFileInfo(kept.copyPath).isSymLink());
    QCOMPARE(inodeOf(kept.copyPath), inodeOf("real/history.dat"));
}

void tst_BackupCopies::failures_data() {
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<bool>("ok");
    // This row's set-up matches no branch in the test, so the work folder stays empty.
    QTest::newRow("no data file: nothing to keep, no folder made") << "missing" << true;
    QTest::newRow("backups is a file") << "folder is a file" << false;
    QTest::newRow("the data file is a folder") << "data is a folder" << false;
}

void tst_BackupCopies::failures() {
    QFETCH(QString, setUp);
    QFETCH(bool, ok);
    TempWorkDir dir;
    if (setUp == "folder is a file") {
        dir.write("apcal.dat", "lines");
        dir.write(BackupCopies::kFolderName, "in the way");
    } else if (setUp == "data is a folder") {
        QVERIFY(QDir().mkdir("apcal.dat"));
    }
    const BackupCopies::KeepResult kept = BackupCopies::keep("apcal.dat", kNow);
    QCOMPARE(kept.status.ok, ok);
    QCOMPARE(kept.status.error.isEmpty(), ok);
    // The path is empty on success too when there was no file to keep, so only the status tells a
    // failure.
    QVERIFY(kept.copyPath.isEmpty());
    // Holds for all rows: a keep that stores nothing must not leave an empty folder, and a file in
    // the way is not turned into one.
    QVERIFY(!QFileInfo(BackupCopies::kFolderName).isDir());
}

void tst_BackupCopies::aVisitCopiesEachFileOnce() {
    TempWorkDir dir;
    dir.write("contact.DAT", "three records");
    dir.write("history.dat", "entries");
    BackupVisit visit;
    const BackupCopies::KeepResult first = visit.keepOnce("contact.DAT", kNow);
    QVERIFY(first.status && !first.copyPath.isEmpty());
    QVERIFY(DataFile::replace("contact.DAT", QByteArray("two records")));
    // The second call comes five seconds later and after a replace, but still gives the first
    // path, so the visit keeps the state from before its first step.
    QCOMPARE(visit.keepOnce("contact.DAT", kNow.addSecs(5)).copyPath, first.copyPath);
    QVERIFY(visit.keepOnce("history.dat", kNow).status);
    QCOMPARE(BackupCopies::copiesOf("contact.DAT").size(), 1);
    QCOMPARE(dir.read(first.copyPath), QByteArray("three records"));

    // A step that failed after its copy: the copy is still the file itself, so it goes, and the
    // next step copies anew. One whose file was replaced keeps its copy.
    visit.afterStep("history.dat");
    // The visit must forget the file along with its copy, or the next keepOnce would return the
    // path of a deleted copy.
    QVERIFY(!visit.kept("history.dat"));
    QCOMPARE(BackupCopies::copiesOf("history.dat"), QStringList());
    visit.afterStep("contact.DAT");
    QVERIFY(dir.exists(first.copyPath));
    // Nine seconds after 09:05:01 gives 090510, a new copy and not the removed one.
    const BackupCopies::KeepResult again = visit.keepOnce("history.dat", kNow.addSecs(9));
    QCOMPARE(again.copyPath, QString("backups/history.dat.2026-12-20-090510"));

    // Another visit copies again.
    BackupVisit next;
    QCOMPARE(next.keepOnce("contact.DAT", kNow.addSecs(60)).copyPath,
             QString("backups/contact.DAT.2026-12-20-090601"));
    // The new visit keeps what the first visit's step left behind, not the original three records.
    QCOMPARE(dir.read("backups/contact.DAT.2026-12-20-090601"), QByteArray("two records"));
}

QTEST_GUILESS_MAIN(tst_BackupCopies)
#include "tst_backupcopies.moc"
