/*
 * Runs the contact file's reading, adding, updating and removing against real files in a temporary
 * directory, then compares both the results returned and the bytes left on disk. ContactFile is
 * given no path, so each test creates its TempWorkDir before the first call, and the two meet at
 * contact.DAT. Records are 320 bytes long and counted from 1 by their place in the file, while
 * offsets in the raw bytes count from 0. Expected files are built with contactFile, which numbers
 * records by place too, so one comparison of bytes covers content, order and numbering.
 */
#include "contacts/ContactFile.h"

#include "ContactFixtures.h"
#include "support/FileSizeLimit.h"
#include "support/TempWorkDir.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

using namespace quillo;
using test::contact;
using test::contactFile;
using test::TempWorkDir;

namespace {

const QString kFile = QStringLiteral("contact.DAT");

// The last names are distinct and already alphabetical, so a record that is lost, doubled or moved
// shows in a list of last names alone. Tests cut it with mid: mid(0, 2) gives Abel and Baker.
QList<ContactRecord> four() {
    return {contact("Ann", "Abel"), contact("Bob", "Baker"), contact("Cy", "Cole"), contact("Di", "Dunn")};
}

// Joins the number given by reading with the trimmed last name, such as "3:Cole", so that one
// comparison checks both order and numbering.
QStringList lastNames(const QList<ContactRecord>& records) {
    QStringList names;
    for (const ContactRecord& r : records)
        names << QStringLiteral("%1:%2").arg(r.recNumber).arg(r.trimmed(ContactField::LastName));
    return names;
}

// Takes the number straight from the bytes, because ContactFile replaces it with the record's
// place when reading. The index counts from 0: index 2 reads the four bytes at 640, which belong
// to record 3. The file must reach that far, as nothing checks it here.
qint32 storedNumber(const QByteArray& file, int index) {
    return qFromLittleEndian<qint32>(file.constData() + index * 320);
}

} // namespace

class tst_ContactFile : public QObject {
    Q_OBJECT
private slots:
    void startsEmptyAndAdds();
    void readsAndUpdates();
    void deleteClosesUp_data();
    void deleteClosesUp();
    void positionWinsOverStoredNumber();
    void damagedFileIsSetAsideBeforeWriting();
    void failedWritesLeaveTheFile();
    void unusableFilesFail();
    void findsTheFileWhateverItsCase();
    void keepsALinkedFileLinked();
    void linkToAnotherFileIsNeverWrittenThrough();
    void rewritesKeepTheMode();
};

void tst_ContactFile::startsEmptyAndAdds() {
    TempWorkDir dir;
    // A file that is not there counts as an empty list and a success, and reading must not create
    // it.
    const auto none = ContactFile::readAll();
    QVERIFY(none.status);
    QVERIFY(none.records.isEmpty());
    QVERIFY(!dir.exists(kFile));

    QVERIFY(ContactFile::ensureExists());
    QVERIFY(dir.exists(kFile));
    // An empty contact file has no header: its size is 0 and the first record starts at byte 0.
    QCOMPARE(dir.read(kFile).size(), 0);

    const auto first = ContactFile::add(contact("Abc", "Xyz"));
    QVERIFY(first.status);
    QCOMPARE(first.recordNumber, 1);
    const auto second = ContactFile::add(contact("Def", "Abc"));
    QCOMPARE(second.recordNumber, 2);
    QCOMPARE(dir.read(kFile), contactFile({contact("Abc", "Xyz"), contact("Def", "Abc")}));
    QCOMPARE(storedNumber(dir.read(kFile), 1), 2);
    // Adding must leave no working file beside the contact file.
    QCOMPARE(dir.files(), QStringList{kFile});
}

void tst_ContactFile::readsAndUpdates() {
    TempWorkDir dir;
    dir.write(kFile, contactFile(four()));
    const auto read = ContactFile::read(3);
    QVERIFY(read.status);
    QCOMPARE(read.record.recNumber, 3);
    QCOMPARE(read.record.trimmed(ContactField::LastName), QStringLiteral("Cole"));

    ContactRecord renamed = read.record;
    renamed.lastName = QStringLiteral("Coleman");
    renamed.recNumber = 99; // the place decides the number written
    QVERIFY(ContactFile::update(3, renamed).status);
    // Had the 99 been honoured, the third entry would read "99:Coleman". The stored number is
    // checked separately below, since reading would hide a wrong one.
    QCOMPARE(lastNames(ContactFile::readAll().records),
             QStringList({"1:Abel", "2:Baker", "3:Coleman", "4:Dunn"}));
    QCOMPARE(storedNumber(dir.read(kFile), 2), 3);

    // With four records, 0 and 5 lie just outside the valid range 1 to 4. Each refused call must
    // report failure and leave every byte as it was.
    const QByteArray before = dir.read(kFile);
    QVERIFY(!ContactFile::update(5, renamed).status);
    QVERIFY(!ContactFile::update(0, renamed).status);
    QVERIFY(!ContactFile::read(5).status);
    QVERIFY(!ContactFile::remove(5).status);
    QCOMPARE(dir.read(kFile), before);
}

// The deleted column counts from 1, as ContactFile does. In the first row Baker goes, so Cole
// moves from 3 to 2 and Dunn from 4 to 3.
void tst_ContactFile::deleteClosesUp_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("2 of 4") << 4 << 2 << QStringList{"1:Abel", "2:Cole", "3:Dunn"};
    QTest::newRow("the first") << 4 << 1 << QStringList{"1:Baker", "2:Cole", "3:Dunn"};
    QTest::newRow("the last") << 4 << 4 << QStringList{"1:Abel", "2:Baker", "3:Cole"};
    QTest::newRow("the only one") << 1 << 1 << QStringList{};
}

void tst_ContactFile::deleteClosesUp() {
    QFETCH(int, count);
    QFETCH(int, deleted);
    QFETCH(QStringList, left);
    TempWorkDir dir;
    QList<ContactRecord> records = four().mid(0, count);
    records[0].streetName = QString::fromUtf8("Stra\u00DFe 1"); // a Windows-1252 byte rides along
    dir.write(kFile, contactFile(records));

    const auto removed = ContactFile::remove(deleted);
    QVERIFY2(removed.status, qPrintable(removed.status.error));
    const QByteArray after = dir.read(kFile);
    // Four records leave 3 * 320 = 960 bytes. Deleting the only one leaves 0 bytes, and the file
    // itself stays, as the directory listing at the end shows.
    QCOMPARE(after.size(), (count - 1) * 320);
    QCOMPARE(lastNames(ContactFile::readAll().records), left);
    for (int i = 0; i < count - 1; ++i)
        QCOMPARE(storedNumber(after, i), i + 1);
    // The list counts from 0 and the file from 1, hence the minus one. contactFile then renumbers
    // what is left, so the comparison covers all bytes of the records that moved up.
    records.removeAt(deleted - 1);
    QCOMPARE(after, contactFile(records));
    QCOMPARE(dir.files(), QStringList{kFile}); // no ~~cont.DAT left behind
}

void tst_ContactFile::positionWinsOverStoredNumber() {
    TempWorkDir dir;
    QByteArray bytes = contactFile(four());
    // Puts wrong numbers into the first record (byte 0) and the third (byte 640). Reading must
    // still count 1 to 4 by place.
    qToLittleEndian<qint32>(7, bytes.data());
    qToLittleEndian<qint32>(-1, bytes.data() + 2 * 320);
    dir.write(kFile, bytes);
    QCOMPARE(lastNames(ContactFile::readAll().records),
             QStringList({"1:Abel", "2:Baker", "3:Cole", "4:Dunn"}));
    QCOMPARE(ContactFile::read(1).record.recNumber, 1);

    // Removing the last record moves no other, yet the rewrite must put the numbers right: 7
    // becomes 1 and -1 becomes 3.
    QVERIFY(ContactFile::remove(4).status);
    const QByteArray after = dir.read(kFile);
    QCOMPARE(storedNumber(after, 0), 1);
    QCOMPARE(storedNumber(after, 2), 3);
}

void tst_ContactFile::damagedFileIsSetAsideBeforeWriting() {
    TempWorkDir dir;
    const QByteArray whole = contactFile(four().mid(0, 2));
    // Two whole records and 100 stray bytes make 740 bytes, which is no multiple of 320.
    const QByteArray damaged = whole + QByteArray(100, 'x');
    dir.write(kFile, damaged);

    const auto read = ContactFile::readAll();
    // Damaged is a status of its own, not a failed read: the whole records still come back with
    // it.
    QCOMPARE(read.status, ReadStatus::Damaged);
    QCOMPARE(lastNames(read.records), QStringList({"1:Abel", "2:Baker"}));
    QCOMPARE(dir.read(kFile), damaged); // reading changes nothing

    // The first write keeps the file aside whole; the record goes after the whole records.
    const auto added = ContactFile::add(contact("Cy", "Cole"));
    QVERIFY(added.status);
    QCOMPARE(added.recordNumber, 3);
    QCOMPARE(added.setAsideAs, QStringLiteral("contact.DAT.damaged"));
    QCOMPARE(dir.read("contact.DAT.damaged"), damaged);
    QCOMPARE(dir.read(kFile), contactFile(four().mid(0, 3)));
    QVERIFY(!ContactFile::readAll().damaged());
    // The previous add left a file of whole records, so this one has nothing to set aside.
    QVERIFY(ContactFile::add(contact("Di", "Dunn")).setAsideAs.isEmpty());

    // A name taken gets a number; an update and a deletion keep the file aside as well.
    dir.write(kFile, damaged);
    const auto updated = ContactFile::update(1, contact("Al", "Abel"));
    QCOMPARE(updated.setAsideAs, QStringLiteral("contact.DAT.damaged.2"));
    QCOMPARE(lastNames(ContactFile::readAll().records), QStringList({"1:Abel", "2:Baker"}));
    // The last names would look the same whether or not the update worked. The size of 640 shows
    // that the 100 stray bytes are gone from the rewritten file.
    QCOMPARE(dir.read(kFile).size(), 640);
    dir.write(kFile, damaged);
    const auto removed = ContactFile::remove(1);
    QVERIFY(removed.status);
    QCOMPARE(removed.setAsideAs, QStringLiteral("contact.DAT.damaged.3"));
    QCOMPARE(dir.read("contact.DAT.damaged.3"), damaged);
    QCOMPARE(lastNames(ContactFile::readAll().records), QStringList{"1:Baker"});

    // A write that fails (a full disk) leaves the damaged file as it was, and keeps no copy.
    dir.write(kFile, damaged);
    {
        // A limit of 100 bytes is less than one record, so neither the shortened file nor a full
        // copy of the 740 bytes can be written. The limit is held in its own block and is meant to
        // end with it.
        test::FileSizeLimit diskFull(100);
        const auto failed = ContactFile::remove(1);
        QVERIFY(!failed.status);
        QVERIFY(failed.setAsideAs.isEmpty());
    }
    QCOMPARE(dir.read(kFile), damaged);
    QVERIFY(!dir.exists("contact.DAT.damaged.4"));
}

void tst_ContactFile::failedWritesLeaveTheFile() {
    TempWorkDir dir;
    const QByteArray before = contactFile(four());
    {
        // A full disk: no partial record is added, and the compacted copy never replaces the file.
        dir.write(kFile, before);
        // The file holds 1280 bytes, so the limit is 1380: 100 bytes of a new 320-byte record
        // would still fit. That makes a partial record possible, and it must not remain.
        test::FileSizeLimit diskFull(before.size() + 100);
        QVERIFY(!ContactFile::add(contact("Ed", "Eck")).status);
        QCOMPARE(dir.read(kFile), before);
    }
    {
        // Three records need 960 bytes, so writing the shortened file breaks off inside its second
        // record.
        test::FileSizeLimit diskFull(500);
        QVERIFY(!ContactFile::remove(1).status);
    }
    QCOMPARE(dir.read(kFile), before);
    QCOMPARE(dir.files(), QStringList{kFile});
}

void tst_ContactFile::unusableFilesFail() {
    TempWorkDir dir;
    // A directory and a FIFO in the file's place fail at once (a FIFO would block a read).
    QVERIFY(QDir(dir.path()).mkdir(kFile));
    QVERIFY(ContactFile::readAll().unreadable());
    QVERIFY(!ContactFile::ensureExists());
    QVERIFY(!ContactFile::add(contact("A", "B")).status);
    // The directory has to go before the FIFO can take the same name.
    QVERIFY(QDir(dir.path()).rmdir(kFile));

    QCOMPARE(::mkfifo(qPrintable(dir.filePath(kFile)), 0600), 0);
    QVERIFY(ContactFile::readAll().unreadable());
    QVERIFY(!ContactFile::add(contact("A", "B")).status);
    QVERIFY(!ContactFile::remove(1).status);
    QFile::remove(dir.filePath(kFile));

    // A file far beyond any address book is refused rather than read into memory.
    {
        QFile huge(dir.filePath(kFile));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // The length is set without writing any contents, which brings the file just past the
        // limit at little cost.
        QVERIFY(huge.resize(ContactFile::kMaxSize + 320));
    }
    QVERIFY(ContactFile::readAll().unreadable());
    QVERIFY(!ContactFile::remove(1).status);
    // A refused removal must not cut or rewrite the file, so its length is unchanged.
    QCOMPARE(QFileInfo(dir.filePath(kFile)).size(), ContactFile::kMaxSize + 320);
}

void tst_ContactFile::findsTheFileWhateverItsCase() {
    TempWorkDir dir;
    dir.write("CONTACT.DAT", contactFile(four()));
    QCOMPARE(ContactFile::readAll().records.size(), 4);
    QVERIFY(ContactFile::add(contact("Ed", "Eck")).status);
    QVERIFY(ContactFile::remove(1).status);
    // Adding and removing both work on the file under the name it has. A second file spelled
    // contact.DAT would show here, and four records plus one less one are again four.
    QCOMPARE(dir.files(), QStringList{"CONTACT.DAT"});
    QCOMPARE(ContactFile::readAll().records.size(), 4);
}

void tst_ContactFile::keepsALinkedFileLinked() {
    TempWorkDir dir;
    QVERIFY(QDir(dir.path()).mkdir("kept"));
    dir.write("kept/contacts.bin", contactFile(four()));
    QVERIFY(QFile::link("kept/contacts.bin", kFile));
    // The removal must rewrite the file that the link points to. Replacing the link itself would
    // leave the old records in kept/contacts.bin and turn contact.DAT into an ordinary file. The
    // two listings show that no working file stays on either side.
    QVERIFY(ContactFile::remove(1).status);
    QVERIFY(QFileInfo(dir.filePath(kFile)).isSymLink());
    QCOMPARE(dir.read("kept/contacts.bin"), contactFile(four().mid(1)));
    QCOMPARE(dir.files(), QStringList{kFile});
    QCOMPARE(QDir(dir.filePath("kept")).entryList(QDir::Files), QStringList{"contacts.bin"});
}

void tst_ContactFile::linkToAnotherFileIsNeverWrittenThrough() {
    // A link to something that is no address book (its length no whole number of records): the
    // link is kept aside as it is, and the contact goes into a new file in its place.
    TempWorkDir dir;
    QVERIFY(QDir(dir.path()).mkdir("etc"));
    // These 32 bytes hold no whole record, so the contact added below becomes number 1.
    const QByteArray other = "root:x:0:0:root:/root:/bin/bash\n";
    dir.write("etc/passwd", other);
    // The link holds a full path, so it still leads to the same file after it is renamed.
    QVERIFY(QFile::link(dir.filePath("etc/passwd"), dir.filePath(kFile)));
    const auto added = ContactFile::add(contact("Cy", "Cole"));
    QVERIFY(added.status);
    QCOMPARE(added.setAsideAs, QStringLiteral("contact.DAT.damaged"));
    QCOMPARE(dir.read("etc/passwd"), other);
    QVERIFY(QFileInfo(dir.filePath("contact.DAT.damaged")).isSymLink());
    QVERIFY(!QFileInfo(dir.filePath(kFile)).isSymLink());
    QCOMPARE(lastNames(ContactFile::readAll().records), QStringList{"1:Cole"});
}

void tst_ContactFile::rewritesKeepTheMode() {
    TempWorkDir dir;
    dir.write(kFile, contactFile(four()));
    QVERIFY(QFile::setPermissions(dir.filePath(kFile), QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(ContactFile::remove(2).status);
    QVERIFY(ContactFile::add(contact("Ed", "Eck")).status);
    // On Unix, Qt reports the rights of the current user beside those of the owner, so the
    // expected value names both. Any right for group or others gained in the two writes would fail
    // the comparison.
    QCOMPARE(QFile::permissions(dir.filePath(kFile)),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

// Starts the tests with a QCoreApplication, so they run without a display. The moc file has to be
// included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_ContactFile)
#include "tst_contactfile.moc"
