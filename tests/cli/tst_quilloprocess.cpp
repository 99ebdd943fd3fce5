// The real program started as a user's shell starts it: what reaches the terminal, the exit status,
// and that a command runs with no display and never leaves a partial export behind.

#include "support/ApcalDat.h"
#include "support/TempWorkDir.h"

#include <QProcess>
#include <QtTest>

namespace {

struct Ran {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Ran runQuillo(const QStringList& arguments, const QString& outputFile = {}) {
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display at all: a command that tried to open a window would fail here.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("QUILLO_TEST_START_TIME"), QStringLiteral("2026-12-20T09:00:00"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUILLO_BIN), arguments);
    Ran ran;
    if (!process.waitForFinished(30000))
        return ran;
    ran.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    ran.out = process.readAllStandardOutput();
    ran.err = process.readAllStandardError();
    return ran;
}

} // namespace

class tst_QuilloProcess : public QObject {
    Q_OBJECT

private slots:
    void helpAndVersion() {
        const Ran help = runQuillo({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains("--agenda"));
        QVERIFY(help.out.contains("--export-vcf <FILE>"));
        const Ran version = runQuillo({QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QByteArray("quillo 2.0\n"));
    }

    void agendaRunsWithoutDisplay() {
        quillo::test::TempWorkDir dir;
        dir.write(QStringLiteral("apcal.dat"),
                  quillo::test::ApcalDat().line(QDate(2026, 12, 20), 2, "Dentist"));
        const Ran ran = runQuillo({QStringLiteral("--data-dir"), dir.path(), QStringLiteral("--agenda")});
        QCOMPARE(ran.err, QByteArray());
        QCOMPARE(ran.status, 0);
        QCOMPARE(ran.out, QByteArray("8:00 AM  Dentist\n"));
    }

    void fullStandardOutputIsAFailure() {
        quillo::test::TempWorkDir dir;
        dir.write(QStringLiteral("apcal.dat"),
                  quillo::test::ApcalDat().line(QDate(2026, 12, 20), 2, "Dentist"));
        const Ran ran =
            runQuillo({QStringLiteral("--export-ics"), QStringLiteral("-")}, QStringLiteral("/dev/full"));
        QCOMPARE(ran.status, 2);
        QCOMPARE(ran.err.count('\n'), 1);
    }

    void errorsAreOneLineAndStatusTwo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("leftBehind"); // a file that must not exist afterwards
        QTest::newRow("unknown option") << QStringList{"--bogus"} << QString();
        QTest::newRow("missing argument") << QStringList{"--export-ics"} << QString();
        QTest::newRow("bad date") << QStringList{"--agenda", "2026-02-30"} << QString();
        // A path under a plain file cannot be written or created, whoever runs the test.
        QTest::newRow("unwritable export") << QStringList{"--export-ics", "plain/out.ics"} << QString();
        QTest::newRow("export onto a folder") << QStringList{"--export-ics", "."} << QString();
        QTest::newRow("export into a missing folder")
            << QStringList{"--export-vcf", "nowhere/out.vcf"} << "nowhere";
        QTest::newRow("uncreatable data dir")
            << QStringList{"--data-dir", "plain/sub", "--agenda"} << QString();
        QTest::newRow("data dir is a file") << QStringList{"--data-dir", "plain", "--agenda"} << QString();
        QTest::newRow("uncreatable data dir, windows")
            << QStringList{"--data-dir", "plain/sub"} << QString(); // no window either
    }
    void errorsAreOneLineAndStatusTwo() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, leftBehind);
        quillo::test::TempWorkDir dir;
        dir.write(QStringLiteral("apcal.dat"),
                  quillo::test::ApcalDat().line(QDate(2026, 12, 20), 2, "Dentist"));
        dir.write(QStringLiteral("plain"), "a file");
        const Ran ran = runQuillo(arguments);
        QCOMPARE(ran.status, 2);
        QCOMPARE(ran.out, QByteArray());
        QCOMPARE(ran.err.count('\n'), 1);
        QVERIFY2(ran.err.startsWith("quillo: "), ran.err.constData());
        if (!leftBehind.isEmpty())
            QVERIFY(!QFileInfo::exists(dir.filePath(leftBehind)));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // apcal.dat, plain
    }
};

QTEST_GUILESS_MAIN(tst_QuilloProcess)
#include "tst_quilloprocess.moc"
