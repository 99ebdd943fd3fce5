#include "CrashTrialFiles.h"
#include "common/DataFile.h"
#include "support/TempWorkDir.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

using namespace quillo;
using quillo::test::CrashTrialFiles;
using quillo::test::TempWorkDir;

namespace {

constexpr int kTrials = 150;
constexpr qint64 kTrialSpan = 1'000'000; // record numbers of one trial: trial * span onwards

// The number a line of the journal starts with, or -1.
qint64 leadingNumber(const QByteArray& line) {
    const qsizetype comma = line.indexOf(',');
    bool ok = false;
    const qint64 n = comma > 0 ? line.left(comma).toLongLong(&ok) : -1;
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
};

QTEST_GUILESS_MAIN(tst_CrashTrials)
#include "tst_crashtrials.moc"
