// The real program started as a user's shell starts it: what reaches the terminal, the exit status,
// and that a command runs with no display and never leaves a partial export behind.

#include "support/ApcalDat.h"
#include "support/TempWorkDir.h"

#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// A status of -1 means no usable exit status: the program did not start, ran past the time limit,
// or died on a signal. The tests expect 0 or 2, so -1 fails them.
struct Ran {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// workDir: where the command is typed (the test's own when empty); fileSizeBlocks: a file-size
// limit (ulimit -f) for the command, none when 0.
Ran runQuillo(const QStringList& arguments, const QString& outputFile = {}, const QString& workDir = {},
              int fileSizeBlocks = 0, const QString& xdgDataHome = {}) {
    QProcess process;
    // QProcess then sends standard output straight to that file, so Ran::out stays empty. This is
    // how the tests put /dev/full behind it.
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    // The edits go to a copy of the environment handed to the child; the test's own environment
    // stays as it is.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display at all: a command that tried to open a window would fail here.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A platform such as "offscreen", inherited from the caller, would let a window open without a
    // display and hide the mistake.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Fixes "today" for the program: the tests that pass --agenda with no date expect the entry of
    // 20 December 2026.
    env.insert(QStringLiteral("QUILLO_TEST_START_TIME"), QStringLiteral("2026-12-20T09:00:00"));
    if (!xdgDataHome.isEmpty())
        env.insert(QStringLiteral("XDG_DATA_HOME"), xdgDataHome);
    process.setProcessEnvironment(env);
    // After sh -c, the first word behind the script becomes $0 and the rest "$@", so names with
    // blanks pass without extra quoting. The limit survives exec, and exec puts the program in the
    // shell's place, so the exit status read below is the program's own.
    if (fileSizeBlocks > 0)
        process.start(QStringLiteral("/bin/sh"),
                      QStringList{QStringLiteral("-c"),
                                  QStringLiteral("ulimit -f %1 && exec \"$0\" \"$@\"").arg(fileSizeBlocks),
                                  QStringLiteral(QUILLO_BIN)} +
                          arguments);
    else
        process.start(QStringLiteral(QUILLO_BIN), arguments);
    Ran ran;
    // False for a failed start as well as for a timeout; both return the default Ran with status
    // -1.
    if (!process.waitForFinished(30000))
        return ran;
    // exitCode() means nothing after a crash, so a death by signal is mapped to -1.
    ran.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    ran.out = process.readAllStandardOutput();
    ran.err = process.readAllStandardError();
    return ran;
}

// The names in a folder, hidden ones too, sorted and blank-separated.
QString namesIn(const QString& dir) {
    // Hidden brings a temporary file with a leading dot into the listing, and System brings in
    // FIFOs and broken links, so leftovers of these kinds change the compared text.
    return QDir(dir)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
        .join(QLatin1Char(' '));
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // The marker keeps a file that is gone apart from an empty one: a deleted previous.ics reads
    // as "(missing)" and no longer equals kPrevious.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A data folder beside the folder a command is typed in, the other way to reach its files
// (a link, a hard link) and an earlier export there.
class TwoFolders {
public:
    // The order matters: contact.DAT must exist before a hard link can be made to it, and the
    // snapshot comes last, when both data files hold their final bytes.
    TwoFolders() {
        QDir(root_.path()).mkpath(QStringLiteral("data"));
        QDir(root_.path()).mkpath(QStringLiteral("work"));
        quillo::test::ApcalDat journal;
        journal.line(QDate(2026, 12, 20), 2, "Dentist");
        // The 300 titles of 35 characters alone make 10500 bytes, more than 8 blocks whether the
        // shell counts 512 bytes (4096) or 1024 (8192). The days run from 1 January to 27 October
        // 2026, so the agenda of 20 December still holds just the dentist.
        for (int i = 0; i < 300; ++i) // enough for an export beyond a small file-size limit
            journal.line(QDate(2026, 1, 1).addDays(i), i % 30, "Meeting about the quarterly numbers");
        write(data(QStringLiteral("apcal.dat")), journal.bytes());
        write(data(QStringLiteral("contact.DAT")), QByteArray(320, ' '));
        write(work(QStringLiteral("previous.ics")), kPrevious);
        // The target is stored as given and resolved from the link's own folder, so ../data leads
        // from work/ to data/.
        QFile::link(QStringLiteral("../data/apcal.dat"), work(QStringLiteral("link.ics")));
        ::link(QFile::encodeName(data(QStringLiteral("contact.DAT"))).constData(),
               QFile::encodeName(work(QStringLiteral("hard.vcf"))).constData());
        dataBefore_ = dataBytes();
    }
    QString root() const { return root_.path(); }
    // Without a name this gives the folder itself, with a trailing slash.
    QString data(const QString& name = {}) const { return root_.filePath(QStringLiteral("data/") + name); }
    QString work(const QString& name = {}) const { return root_.filePath(QStringLiteral("work/") + name); }
    // Gives, for example, "data work | data: apcal.dat contact.DAT | work: hard.vcf link.ics
    // previous.ics". It does not descend into other folders, so a new one such as xdg shows only
    // by its name in the first part.
    QString listing() const {
        return QStringLiteral("%1 | data: %2 | work: %3")
            .arg(namesIn(root()), namesIn(data()), namesIn(work()));
    }
    // Compares contents, which listing() cannot see: writing through link.ics or hard.vcf would
    // change the data and leave the names alone.
    bool dataUnchanged() const { return dataBytes() == dataBefore_; }

    // Deliberately not a calendar: a real export begins with BEGIN:VCALENDAR, so equality with
    // this text proves the file was not rewritten.
    static constexpr const char* kPrevious = "the previous export\r\n";

private:
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        // qFatal aborts the whole run, so no test goes on with half a fixture.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    QByteArray dataBytes() const {
        return readFile(data(QStringLiteral("apcal.dat"))) + readFile(data(QStringLiteral("contact.DAT")));
    }

    // Removes the whole tree when the TwoFolders object goes, so the object must outlive the
    // command that runs in it.
    QTemporaryDir root_;
    QByteArray dataBefore_;
};

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the slot
// of the same name, which then runs once per row.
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
        // The whole output is compared, so an extra line on standard output fails too.
        QCOMPARE(version.out, QByteArray("quillo 2.0\n"));
    }

    void agendaRunsWithoutDisplay() {
        quillo::test::TempWorkDir dir;
        dir.write(QStringLiteral("apcal.dat"),
                  quillo::test::ApcalDat().line(QDate(2026, 12, 20), 2, "Dentist"));
        const Ran ran = runQuillo({QStringLiteral("--data-dir"), dir.path(), QStringLiteral("--agenda")});
        // Standard error is compared first because QCOMPARE leaves the test at the first mismatch:
        // the report then shows the program's message and not just a wrong number.
        QCOMPARE(ran.err, QByteArray());
        QCOMPARE(ran.status, 0);
        QCOMPARE(ran.out, QByteArray("8:00 AM  Dentist\n"));
    }

    void fullStandardOutputIsAFailure() {
        quillo::test::TempWorkDir dir;
        dir.write(QStringLiteral("apcal.dat"),
                  quillo::test::ApcalDat().line(QDate(2026, 12, 20), 2, "Dentist"));
        // Writes to /dev/full fail with "no space left", which makes the failure repeatable
        // without filling a disk.
        const Ran ran =
            runQuillo({QStringLiteral("--export-ics"), QStringLiteral("-")}, QStringLiteral("/dev/full"));
        QCOMPARE(ran.status, 2);
        QCOMPARE(ran.err.count('\n'), 1);
    }

    void commandsAndWhatTheyLeave_data() {
        QTest::addColumn<QStringList>("arguments"); // typed in work/, beside data/
        QTest::addColumn<QString>("stdoutTo");      // a file for standard output; captured when empty
        QTest::addColumn<int>("fileSizeBlocks");    // ulimit -f, none when 0
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("outStart"); // what standard output begins with (empty: nothing)
        QTest::addColumn<QString>("err");         // %1 the work folder, %2 the user's data folder
        QTest::addColumn<QString>("after");       // the folders' names afterwards
        QTest::addColumn<bool>("previousKept");   // work/previous.ics as it was

        const QString asBefore = QStringLiteral("data work | data: apcal.dat contact.DAT | "
                                                "work: hard.vcf link.ics previous.ics");
        // %1 is the extension: withOut.arg("ics") expects out.ics between link.ics and
        // previous.ics, in name order.
        const QString withOut = QStringLiteral("data work | data: apcal.dat contact.DAT | "
                                               "work: hard.vcf link.ics out.%1 previous.ics");
        // xdg appears because the test points XDG_DATA_HOME there and TwoFolders does not create
        // it; the program has to.
        const QString withUserData = QStringLiteral("data work xdg | data: apcal.dat contact.DAT | "
                                                    "work: hard.vcf link.ics out.%1 previous.ics");
        // %1 and %2 stay open here, since the temporary folder exists only once a row runs;
        // commandsAndWhatTheyLeave() fills them in.
        const QString noFiles =
            QStringLiteral("quillo: no planner files in %1 (the menu's planner keeps them "
                           "in %2: use --user-data)\n");
        // %1 takes the name as it was typed, not the file it resolves to.
        const QString own = QStringLiteral("quillo: %1 is one of the planner's own files: nothing is "
                                           "exported to it\n");
        const QString fullOutput =
            QStringLiteral("quillo: cannot write standard output: No space left on device\n");
        const QByteArray calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
        // The values must be streamed in the order of the addColumn calls. The typed parameters
        // turn plain literals into the QString or QByteArray that the column expects.
        const auto row = [](const char* name, const QStringList& arguments, const QString& stdoutTo,
                            int limit, int status, const QByteArray& out, const QString& err,
                            const QString& after, bool previousKept = true) {
            QTest::newRow(name) << arguments << stdoutTo << limit << status << out << err << after
                                << previousKept;
        };
        const QStringList data = {"--data-dir", "../data"};

        // A relative name is taken where the command was typed, not in the data folder.
        row("relative ics", data + QStringList{"--export-ics", "out.ics"}, {}, 0, 0, {}, {},
            withOut.arg("ics"));
        // The user's data folder starts out absent, so this also covers an export with no
        // contacts: the file is still made and the status is 0.
        row("relative vcf, user data", {"--user-data", "--export-vcf", "out.vcf"}, {}, 0, 0, {}, {},
            withUserData.arg("vcf"));
        // The name differs from the file on disk in case only, and on a case-sensitive file system
        // no such file exists. The unchanged listing shows that no second journal was made.
        row("the journal in another case", data + QStringList{"--export-ics", "../data/APCAL.DAT"}, {}, 0, 2,
            {}, own.arg("../data/APCAL.DAT"), asBefore);
        // There is no file to compare with yet, so the refusal has to come from the name alone.
        row("a data name not there yet", data + QStringList{"--export-vcf", "../data/Rem.DAT"}, {}, 0, 2, {},
            own.arg("../data/Rem.DAT"), asBefore);
        // The name itself is harmless here; only following the link leads to the journal.
        row("a link to the journal", data + QStringList{"--export-ics", "link.ics"}, {}, 0, 2, {},
            own.arg("link.ics"), asBefore);
        // A hard link has no target to follow, so neither its name nor its resolved path gives it
        // away; only the identity of the file does.
        row("a hard link to the contacts", data + QStringList{"--export-vcf", "hard.vcf"}, {}, 0, 2, {},
            own.arg("hard.vcf"), asBefore);
        // Neither work/ nor the command line offers planner files here, yet the refusal is the
        // only message expected, without the notice of the "no planner files" row.
        row("the typing folder's own journal", {"--export-ics", "Apcal.Dat"}, {}, 0, 2, {},
            own.arg("Apcal.Dat"), asBefore);
        // What is not a regular file is written as a stream, never replaced.
        row("standard output by name", data + QStringList{"--export-ics", "/dev/stdout"}, {}, 0, 0, calendar,
            {}, asBefore);
        row("the null device", data + QStringList{"--export-ics", "/dev/null"}, {}, 0, 0, {}, {}, asBefore);
        // Named as an export file, the device appears in the message by its path; the rows that
        // redirect to it expect "standard output" instead.
        row("a device that is full", data + QStringList{"--export-ics", "/dev/full"}, {}, 0, 2, {},
            "quillo: cannot write /dev/full: No space left on device\n", asBefore);
        // A file-size limit stands for a full disk: the previous export stays whole, no temporary.
        row("export beyond the disk", data + QStringList{"--export-ics", "previous.ics"}, {}, 8, 2, {},
            // The system's reason, in the user's language.
            "quillo: cannot write previous.ics: " + QString::fromLocal8Bit(std::strerror(EFBIG)) + "\n",
            asBefore);
        // The counterpart of the row above: without the limit the same command does replace the
        // file, so it is the limit that makes the other one fail. The names stay the same and only
        // previousKept turns false.
        row("export over the previous", data + QStringList{"--export-ics", "previous.ics"}, {}, 0, 0, {}, {},
            asBefore, false);
        // Output that cannot be written is a failure.
        row("agenda, full output", data + QStringList{"--agenda"}, "/dev/full", 0, 2, {}, fullOutput,
            asBefore);
        row("search, full output", data + QStringList{"--search", "dentist"}, "/dev/full", 0, 2, {},
            fullOutput, asBefore);
        row("help, full output", {"--help"}, "/dev/full", 0, 2, {}, fullOutput, asBefore);
        row("version, full output", {"--version"}, "/dev/full", 0, 2, {}, fullOutput, asBefore);
        row("-V", {"-V"}, {}, 0, 0, "quillo 2.0\n", {}, asBefore);
        // Only the windows create a data folder named with --data-dir.
        row("missing data folder, agenda", {"--data-dir", "../nowhere", "--agenda"}, {}, 0, 2, {},
            "quillo: the data directory ../nowhere does not exist\n", asBefore);
        row("missing data folder, export", {"--data-dir", "../nowhere", "--export-ics", "out.ics"}, {}, 0, 2,
            {}, "quillo: the data directory ../nowhere does not exist\n", asBefore);
        // Unlike --data-dir, --user-data creates its folder even for a command; the empty agenda
        // then prints nothing.
        row("user data is created", {"--user-data", "--agenda"}, {}, 0, 0, {}, {},
            QStringLiteral(
                "data work xdg | data: apcal.dat contact.DAT | work: hard.vcf link.ics previous.ics"));
        // The notice goes to standard error but is no failure: the status stays 0, and the user's
        // folder is mentioned without being created.
        row("no planner files", {"--agenda"}, {}, 0, 0, {}, noFiles, asBefore);
        row("Qt options with a command",
            QStringList{"-style", "Fusion", "-reverse"} + data + QStringList{"--agenda", "2026-12-20"}, {}, 0,
            0, "8:00 AM  Dentist\n", {}, asBefore);
    }
    void commandsAndWhatTheyLeave() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, stdoutTo);
        QFETCH(int, fileSizeBlocks);
        QFETCH(int, status);
        QFETCH(QByteArray, outStart);
        QFETCH(QString, err);
        QFETCH(QString, after);
        QFETCH(bool, previousKept);
        // Built anew for each row, so an export in one row cannot affect the next.
        const TwoFolders folders;
        const QString userData = folders.root() + QStringLiteral("/xdg");
        // XDG_DATA_HOME is set for every row, so a command that wrongly touched the user's data
        // would add xdg to the listing instead of reaching the real home folder.
        const Ran ran = runQuillo(arguments, stdoutTo, folders.work(), fileSizeBlocks, userData);
        // Only the notice about missing planner files still holds a %1. The work folder is
        // compared in canonical form because a temporary path may run through a link and work()
        // ends in a slash; the user's folder is expected just as the variable gave it.
        QCOMPARE(QString::fromUtf8(ran.err),
                 err.contains(QLatin1String("%1"))
                     ? err.arg(QFileInfo(folders.work()).canonicalFilePath(), userData + "/quillo-planner")
                     : err);
        QCOMPARE(ran.status, status);
        // Every array starts with an empty one, so startsWith() alone would accept any output
        // where none is expected; hence the separate isEmpty() branch.
        QVERIFY2(outStart.isEmpty() ? ran.out.isEmpty() : ran.out.startsWith(outStart), ran.out.left(200));
        QCOMPARE(folders.listing(), after);
        QVERIFY(folders.dataUnchanged());
        // Comparing two truth values lets one check serve both the rows that must keep the export
        // and the one that must replace it.
        QCOMPARE(readFile(folders.work(QStringLiteral("previous.ics"))) == TwoFolders::kPrevious,
                 previousKept);
        // Run as root, a replace would have made these regular files.
        QVERIFY(QFileInfo(QStringLiteral("/dev/null")).isSymLink() ||
                !QFileInfo(QStringLiteral("/dev/null")).isFile());
    }

    void exportIntoAFifoIsAStream() {
        const TwoFolders folders;
        const QString fifo = folders.work(QStringLiteral("calendar.fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcess reader;
        // A plain open of a FIFO for writing waits for a reader, so cat has to be running before
        // the export starts.
        reader.start(QStringLiteral("/bin/cat"), {fifo});
        QVERIFY(reader.waitForStarted());
        const Ran ran = runQuillo(
            {QStringLiteral("--data-dir"), QStringLiteral("../data"), QStringLiteral("--export-ics"), fifo},
            {}, folders.work());
        // cat ends when the writer closes the FIFO. Had the export replaced it with a regular
        // file, cat would still be waiting, and the time limit turns that into a failure instead
        // of a hang.
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(ran.err, QByteArray());
        QCOMPARE(ran.status, 0);
        // The closing line shows that the calendar came through to its end.
        QVERIFY(reader.readAllStandardOutput().endsWith("END:VCALENDAR\r\n"));
        QVERIFY(!QFileInfo(fifo).isFile()); // still the FIFO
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
        // "plain" is a regular file, so no folder can be made beneath it.
        QTest::newRow("uncreatable data dir")
            << QStringList{"--data-dir", "plain/sub", "--agenda"} << QString();
        QTest::newRow("data dir is a file") << QStringList{"--data-dir", "plain", "--agenda"} << QString();
        // With no command the program would go on to its windows. The bad folder must be reported
        // first: runQuillo() leaves no display, and a Qt program that finds none aborts, which
        // would give -1 and not 2.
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
        // No work folder is passed, so the relative names in the rows, such as plain/out.ics, are
        // taken from the test's current folder.
        const Ran ran = runQuillo(arguments);
        QCOMPARE(ran.status, 2);
        QCOMPARE(ran.out, QByteArray());
        // Exactly one line feed: neither a usage text nor a second message may follow the error.
        QCOMPARE(ran.err.count('\n'), 1);
        QVERIFY2(ran.err.startsWith("quillo: "), ran.err.constData());
        if (!leftBehind.isEmpty())
            QVERIFY(!QFileInfo::exists(dir.filePath(leftBehind)));
        // A partial export or a hidden temporary file would make this 3. Folders are not counted,
        // which is why leftBehind is checked separately.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // apcal.dat, plain
    }
};

// Runs the tests under a QCoreApplication, so the test program itself needs no display either.
QTEST_GUILESS_MAIN(tst_QuilloProcess)
#include "tst_quilloprocess.moc"
