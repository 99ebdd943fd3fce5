#include "CrashTrialFiles.h"
#include "common/DataFile.h"
#include "contacts/ContactFile.h"
#include "contacts/HistoryFile.h"
#include "notes/NotesFile.h"
#include "projects/ProjectFile.h"
#include "support/TempWorkDir.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QThread>

using namespace quillo;
using quillo::test::CrashTrialFiles;
using quillo::test::TempWorkDir;

namespace {

constexpr int kTrials = 150;
constexpr int kWriterTrials = 100;       // for each writer of the other modules
constexpr qint64 kTrialSpan = 1'000'000; // record numbers of one trial: trial * span onwards

// The number a line of the journal starts with, or -1.
qint64 leadingNumber(const QByteArray& line) {
    const qsizetype comma = line.indexOf(',');
    bool ok = false;
    const qint64 n = comma > 0 ? line.left(comma).toLongLong(&ok) : -1;
    return ok ? n : -1;
}

// Starts the driver with the writer given and kills it at a random moment; false when it had
// already stopped (a save failed).
bool runKilled(const QString& folder, qint64 first, const QString& writer, QRandomGenerator& random) {
    QProcess driver;
    driver.start(QStringLiteral(CRASH_DRIVER), {folder, QString::number(first), writer});
    if (!driver.waitForStarted())
        return false;
    QThread::msleep(2 + random.bounded(30));
    const bool running = driver.state() == QProcess::Running;
    if (!running)
        qWarning("%s", driver.readAllStandardError().constData());
    driver.kill();
    driver.waitForFinished();
    return running;
}

// The number a text such as "Version 12" or "entry 12" ends in, or -1.
qint64 trailingNumber(const QString& text) {
    bool ok = false;
    const qint64 n = text.mid(text.lastIndexOf(u' ') + 1).toLongLong(&ok);
    return ok ? n : -1;
}

} // namespace

// Kills a process that saves and appends in a loop at random moments: every file is always its old
// or its new version, an append is whole or torn only at the end, and the next append repairs it.
class tst_CrashTrials : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killedAtRandomMoments() {
        TempWorkDir dir;
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        qint64 lastVersion = -1;
        int tornAppends = 0;
        int trialsWithLeftover = 0;
        qint64 saves = 0; // saves that ran to their rename
        qint64 appends = 0;
        for (int trial = 1; trial <= kTrials; ++trial) {
            const qint64 first = trial * kTrialSpan;
            QProcess driver;
            driver.start(QStringLiteral(CRASH_DRIVER), {dir.path(), QString::number(first)});
            QVERIFY(driver.waitForStarted());
            QThread::msleep(2 + random.bounded(30));
            QVERIFY2(driver.state() == QProcess::Running, driver.readAllStandardError().constData());
            driver.kill();
            QVERIFY(driver.waitForFinished());
            const QString context = QStringLiteral("seed %1, trial %2").arg(seed).arg(trial);

            // TODO.dat: one whole version, never older than the last one seen.
            const QByteArray plan = dir.read("TODO.dat");
            if (!plan.isEmpty()) {
                const qint64 version = plan.left(plan.indexOf('\r')).toLongLong();
                QVERIFY2(plan == CrashTrialFiles::version(version), qPrintable(context + ": TODO.dat torn"));
                QVERIFY2(version >= lastVersion, qPrintable(context));
                saves += version >= first ? version - first + 1 : 0;
                lastVersion = version;
            }
            // A killed save leaves its temporary; a save that ran to its end removed those before
            // it, so once the driver went on past its first save only the one being written when
            // the kill came can be there.
            const int leftovers =
                QDir(dir.path())
                    .entryList({QStringLiteral(".TODO.dat.quillo-tmp-*")}, QDir::Hidden | QDir::Files)
                    .size();
            QVERIFY2(lastVersion <= first || leftovers <= 1, qPrintable(context));
            trialsWithLeftover += leftovers > 0;

            // apcal.dat: whole records, a torn one only last, each earlier one ended by the next append.
            const QList<QByteArray> lines = dir.read("apcal.dat").split('\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QByteArray line = lines[i];
                const bool last = i == lines.size() - 1;
                if (line.isEmpty() && last)
                    continue;
                const qint64 n = leadingNumber(line);
                const QByteArray whole = n < 0 ? QByteArray() : CrashTrialFiles::record(n).chopped(1);
                if (line == whole) {
                    appends += trial == kTrials;
                    continue;
                }
                // A torn record: a beginning of one, whose line end came with the next append.
                const QByteArray repaired = line.endsWith('\r') ? line.chopped(1) : line;
                QVERIFY2(n < 0 ? line.toLongLong() > 0 || line.isEmpty() : whole.startsWith(repaired),
                         qPrintable(context + ": a line that is no record: " + line.left(60)));
                if (last && trial == kTrials)
                    ++tornAppends;
                else if (last)
                    continue; // counted when the next trial ends it
                else
                    ++tornAppends;
            }
        }
        qInfo("%d kills; %lld whole saves, none torn; after %d kills a killed save's temporary was there; "
              "%lld whole appends, %d torn; seed %u",
              kTrials, saves, trialsWithLeftover, appends, tornAppends, seed);

        // The next save removes what killed saves left, and the next append ends a torn record.
        QVERIFY(DataFile::replace(QStringLiteral("TODO.dat"), CrashTrialFiles::version(1)));
        QVERIFY(DataFile::append(QStringLiteral("apcal.dat"), CrashTrialFiles::record(1)));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"apcal.dat", "TODO.dat"}));
        QVERIFY(dir.read("apcal.dat").endsWith("\n" + CrashTrialFiles::record(1)));
    }

    // A save over a file that could not be read, killed at any moment: project.dat and rem.dat are
    // always there, each the damaged file or the new one whole, and every damaged file that was
    // replaced stands kept aside whole.
    void savesAfterADamagedLoad() {
        TempWorkDir dir;
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        int torn = 0;
        int lost = 0;
        int missing = 0;
        qint64 saves = 0;
        dir.write(ProjectFile::kFileName, CrashTrialFiles::damaged(0));
        dir.write(NotesFile::kFileName, CrashTrialFiles::damaged(0));
        for (int trial = 1; trial <= kWriterTrials; ++trial) {
            const qint64 first = trial * kTrialSpan;
            QVERIFY(runKilled(dir.path(), first, QStringLiteral("damaged"), random));
            for (const QString& name : {ProjectFile::kFileName, NotesFile::kFileName}) {
                // The damaged files kept aside, by their numbers; each must be whole.
                QSet<qint64> kept;
                const QStringList keptNames =
                    QDir(dir.path()).entryList({name + QStringLiteral(".damaged*")});
                for (const QString& keptName : keptNames) {
                    const QByteArray bytes = dir.read(keptName);
                    const qint64 n = bytes.mid(8, bytes.indexOf(' ', 8) - 8).toLongLong();
                    if (bytes == CrashTrialFiles::damaged(n))
                        kept.insert(n);
                    else
                        ++torn;
                    QVERIFY(QFile::remove(dir.filePath(keptName)));
                }
                if (!dir.exists(name)) {
                    ++missing;
                    continue;
                }
                // The file is the damaged one n (not yet replaced) or the new one n (replaced).
                const QByteArray bytes = dir.read(name);
                qint64 last = -1;
                bool replaced = false;
                if (bytes.startsWith("damaged ")) {
                    last = bytes.mid(8, bytes.indexOf(' ', 8) - 8).toLongLong();
                    torn += bytes != CrashTrialFiles::damaged(last);
                } else if (name == ProjectFile::kFileName) {
                    const ProjectFile::ReadResult read = ProjectFile::parse(bytes);
                    last = trailingNumber(read.projects[0].rows[0].text);
                    torn += !read.ok() || !(read.projects == CrashTrialFiles::projects(last));
                    replaced = true;
                } else {
                    const NotesFile::ReadResult read = NotesFile::decode(bytes);
                    last = trailingNumber(read.notes[0]);
                    torn += !read.ok() || read.notes != CrashTrialFiles::notes(last);
                    replaced = true;
                }
                if (last < first)
                    continue; // the kill came before this trial's first write of the file
                saves += name == ProjectFile::kFileName ? last - first + replaced : 0;
                for (qint64 n = first; n < last + (replaced ? 1 : 0); ++n)
                    lost += !kept.contains(n);
            }
        }
        qInfo("damaged saves: %d kills, %lld project.dat saves over a damaged file; %d torn, %d lost, "
              "%d times without the file; seed %u",
              kWriterTrials, saves, torn, lost, missing, seed);
        QCOMPARE(torn, 0);
        QCOMPARE(lost, 0);
        QCOMPARE(missing, 0);
    }

    // Contacts added and deleted, killed at any moment: contact.DAT holds whole records only, the
    // contacts left in one unbroken run, numbered by their places.
    void contactsAddedAndDeleted() {
        TempWorkDir dir;
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        int torn = 0;
        int lost = 0;
        qint64 written = 0;
        for (int trial = 1; trial <= kWriterTrials; ++trial) {
            QFile::remove(dir.filePath(ContactFile::kFileName));
            const qint64 first = trial * kTrialSpan;
            QVERIFY(runKilled(dir.path(), first, QStringLiteral("contacts"), random));
            const ContactFile::Records read = ContactFile::readAll();
            torn += read.damaged();
            for (qsizetype i = 0; i < read.records.size(); ++i) {
                const qint64 n = read.records[i].text(ContactField::LastName).toLongLong();
                lost += read.records[i].recNumber != i + 1 ||
                        (i > 0 && n != read.records[i - 1].text(ContactField::LastName).toLongLong() + 1);
            }
            if (!read.records.isEmpty())
                written += read.records.back().text(ContactField::LastName).toLongLong() - first + 1;
        }
        qInfo("contacts: %d kills, %lld contacts added; %d torn, %d lost; seed %u", kWriterTrials, written,
              torn, lost, seed);
        QCOMPARE(torn, 0);
        QCOMPARE(lost, 0);
    }

    // History entries appended and cleared, killed at any moment: only the last entry may be torn,
    // and each key's entries stay an unbroken run of its own.
    void historyAppendedAndCleared() {
        TempWorkDir dir;
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        int torn = 0;
        int lost = 0;
        qint64 appended = 0;
        for (int trial = 1; trial <= kWriterTrials; ++trial) {
            QFile::remove(dir.filePath(HistoryFile::kFileName));
            QFile::remove(dir.filePath(HistoryFile::kRejectedFileName));
            const qint64 first = trial * kTrialSpan;
            QVERIFY(runKilled(dir.path(), first, QStringLiteral("history"), random));
            // A torn last entry is the kill's; it must stand last.
            QByteArray bytes = dir.read(HistoryFile::kFileName);
            const HistoryFile::Entries any = HistoryFile::historyOf(CrashTrialFiles::historyKey(0));
            if (any.damaged()) {
                const qsizetype end = bytes.lastIndexOf("\"\r\n\"Key");
                dir.write(HistoryFile::kFileName, bytes.left(end + 3));
            }
            qint64 last = -1;
            for (int k = 0; k < 3; ++k) {
                const HistoryFile::Entries read = HistoryFile::historyOf(CrashTrialFiles::historyKey(k));
                torn += read.damaged();
                for (qsizetype i = 0; i < read.entries.size(); ++i) {
                    const qint64 n = trailingNumber(read.entries[i].text);
                    lost += (n - k) % 3 != 0 || (i > 0 && n != trailingNumber(read.entries[i - 1].text) + 3);
                    last = qMax(last, n);
                }
            }
            appended += last >= first ? last - first + 1 : 0;
            QVERIFY(!dir.exists(HistoryFile::kRejectedFileName));
            dir.write(HistoryFile::kFileName, bytes);
        }
        qInfo("history: %d kills, %lld entries appended; %d torn, %d lost; seed %u", kWriterTrials, appended,
              torn, lost, seed);
        QCOMPARE(torn, 0);
        QCOMPARE(lost, 0);
    }
};

QTEST_GUILESS_MAIN(tst_CrashTrials)
#include "tst_crashtrials.moc"
