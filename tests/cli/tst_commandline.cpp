/*
 * Feeds argument lists, each with the program name in front, to CommandLine::parse() and checks
 * the object it returns: the command, the field that belongs to that command, the Qt options set
 * aside for the windows, and the error text. A non-empty error means that the arguments were
 * refused, and then the command is not compared. The last test covers the data folder that
 * --user-data stands for, which depends on the environment at the moment of parsing.
 */
#include "cli/CommandLine.h"

#include <QtTest>

using namespace quillo;
using Command = CommandLine::Command;

class tst_CommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("refused");
        // One column serves several fields; the switch in parse() picks the field to compare it
        // with from the command.
        QTest::addColumn<QString>("value"); // the date, the words, the file or the data folder

        // Commands are stored as int to match their column. In a refused row the command is never
        // compared, so it says nothing about what parse() sets there. A value left out is a null
        // string, which compares equal to an empty one.
        const auto row = [](const char* name, QStringList args, Command c, bool refused,
                            const QString& v = {}) { QTest::newRow(name) << args << int(c) << refused << v; };
        row("nothing", {}, Command::OpenWindows, false);
        row("help", {"--help"}, Command::Help, false);
        row("short help", {"-h"}, Command::Help, false);
        row("version", {"--version"}, Command::Version, false);
        row("short version", {"-v"}, Command::Version, false);
        row("GNU short version", {"-V"}, Command::Version, false);
        // Without a date the command is accepted and agendaDate stays empty.
        row("agenda today", {"--agenda"}, Command::Agenda, false, "");
        row("agenda date", {"--agenda", "2026-12-20"}, Command::Agenda, false, "2026-12-20");
        // A second date is refused, while a search takes any number of words.
        row("agenda two dates", {"--agenda", "2026-12-20", "2026-12-21"}, Command::Agenda, true);
        row("search", {"--search", "dentist", "Lee"}, Command::Search, false, "dentist Lee");
        row("search without words", {"--search"}, Command::Search, true);
        // A blank is an argument but not a word, so this counts as a search without words.
        row("search of blanks", {"--search", " "}, Command::Search, true);
        row("ics", {"--export-ics", "out.ics"}, Command::ExportIcs, false, "out.ics");
        // The dash is neither refused nor taken for an option; it arrives unchanged as the file
        // name.
        row("ics to stdout", {"--export-ics", "-"}, Command::ExportIcs, false, "-");
        row("ics without file", {"--export-ics"}, Command::OpenWindows, true);
        row("vcf", {"--export-vcf=a.vcf"}, Command::ExportVcf, false, "a.vcf");
        row("two commands", {"--agenda", "--export-vcf", "a.vcf"}, Command::Agenda, true);
        row("import ics", {"--import-ics", "in.ics"}, Command::ImportIcs, false, "in.ics");
        row("import ics from stdin", {"--import-ics", "-"}, Command::ImportIcs, false, "-");
        row("import vcf", {"--import-vcf=a.vcf"}, Command::ImportVcf, false, "a.vcf");
        // An empty file name is refused just like a missing one.
        row("import without file", {"--import-vcf", ""}, Command::ImportVcf, true);
        row("export vdir", {"--export-vdir", "cal"}, Command::ExportVdir, false, "cal");
        row("export vcard dir", {"--export-vcard-dir", "cards"}, Command::ExportVcardDir, false, "cards");
        row("import vdir", {"--import-vdir", "cal"}, Command::ImportVdir, false, "cal");
        // Two commands are refused even when both name the same folder.
        row("import and export", {"--import-vdir", "cal", "--export-vdir", "cal"}, Command::ImportVdir, true);
        row("unknown option", {"--bogus"}, Command::OpenWindows, true);
        row("stray argument", {"dentist"}, Command::OpenWindows, true);
        // This option is no command: the command stays OpenWindows, and the default branch below
        // compares the folder.
        row("data dir", {"--data-dir", "/tmp/x"}, Command::OpenWindows, false, "/tmp/x");
        row("data dir without dir", {"--data-dir"}, Command::OpenWindows, true);
        row("data dir empty", {"--data-dir", ""}, Command::OpenWindows, true);
        // Both options name a data folder, so together they are refused.
        row("data dir and user data", {"--data-dir", "x", "--user-data"}, Command::OpenWindows, true);
    }
    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(int, command);
        QFETCH(bool, refused);
        QFETCH(QString, value);
        arguments.prepend(QStringLiteral("quillo"));
        const CommandLine line = CommandLine::parse(arguments);
        QCOMPARE(!line.error.isEmpty(), refused);
        if (refused) {
            // This must hold even where the command is still OpenWindows, as it may be for an
            // unknown option, so the error has to count for more than the command.
            QVERIFY(!line.opensWindows()); // a mistyped command never opens the windows
            QVERIFY(!line.error.contains(QLatin1Char('\n')));
            return;
        }
        // Compared before the switch, so that a wrong command fails here and not as a puzzling
        // mismatch in some other field.
        QCOMPARE(int(line.command), command);
        switch (line.command) {
        case Command::Agenda:
            QCOMPARE(line.agendaDate, value);
            break;
        case Command::Search:
            QCOMPARE(line.words.join(QLatin1Char(' ')), value);
            break;
        case Command::ExportIcs:
        case Command::ExportVcf:
            QCOMPARE(line.exportFile, value);
            break;
        case Command::ImportIcs:
        case Command::ImportVcf:
            QCOMPARE(line.importFile, value);
            break;
        case Command::ExportVdir:
        case Command::ExportVcardDir:
        case Command::ImportVdir:
            QCOMPARE(line.folder, value);
            break;
        // Help, Version and OpenWindows end up here; for the first two, and for a plain start,
        // dataDir must be empty.
        default:
            QCOMPARE(line.dataDir, value);
        }
    }

    void qtOptionsAreKeptForTheWindows_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("command");
        QTest::addColumn<QStringList>("qtOptions");
        QTest::addColumn<QStringList>("words"); // of a search, where there is one

        QTest::newRow("style") << QStringList{"-style", "Fusion"} << int(Command::OpenWindows)
                               << QStringList{"-style", "Fusion"} << QStringList();
        // An option joined to its value by = is kept as one argument in its own spelling, and the
        // program's own --data-dir is not kept with it.
        QTest::newRow("style with =")
            << QStringList{"--style=Fusion", "--data-dir", "d"} << int(Command::OpenWindows)
            << QStringList{"--style=Fusion"} << QStringList();
        QTest::newRow("several") << QStringList{"-reverse", "-platform", "offscreen", "-qwindowtitle", "Mine"}
                                 << int(Command::OpenWindows)
                                 << QStringList{"-reverse", "-platform", "offscreen", "-qwindowtitle", "Mine"}
                                 << QStringList();
        // The Qt option stands between --search and its word, yet it must not become part of the
        // search.
        QTest::newRow("beside a command")
            << QStringList{"--search", "-reverse", "lee"} << int(Command::Search) << QStringList{"-reverse"}
            << QStringList{"lee"};
        // After -- nothing is an option any more, so the same text is now a word to search for.
        QTest::newRow("after --, a word") << QStringList{"--search", "--", "-reverse"} << int(Command::Search)
                                          << QStringList() << QStringList{"-reverse"};
        // The -1 marks a row that must be refused. The Qt options are compared before that is
        // looked at, so the bad argument must not be kept there either.
        QTest::newRow("a flag takes no value")
            << QStringList{"-reverse=1"} << -1 << QStringList() << QStringList();
    }
    void qtOptionsAreKeptForTheWindows() {
        QFETCH(QStringList, arguments);
        QFETCH(int, command);
        QFETCH(QStringList, qtOptions);
        QFETCH(QStringList, words);
        const CommandLine line = CommandLine::parse(QStringList{QStringLiteral("quillo")} + arguments);
        QCOMPARE(line.qtOptions, qtOptions);
        if (command < 0) { // refused, as any unknown option
            QVERIFY(!line.error.isEmpty());
            return;
        }
        // Comparing the text, and not just whether it is empty, puts the parser's message into the
        // test output on failure.
        QCOMPARE(line.error, QString());
        QCOMPARE(int(line.command), command);
        QCOMPARE(line.words, words);
    }

    void userDataFollowsXdg_data() {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << QByteArray("/data/home") << QStringLiteral("/data/home/quillo-planner");
        QTest::newRow("unset") << QByteArray()
                               << QDir::homePath() + QStringLiteral("/.local/share/quillo-planner");
        // The XDG rules allow only absolute paths here, so a relative one gives the same folder as
        // an unset variable.
        QTest::newRow("relative is ignored")
            << QByteArray("rel/dir") << QDir::homePath() + QStringLiteral("/.local/share/quillo-planner");
    }
    void userDataFollowsXdg() {
        QFETCH(QByteArray, xdg);
        QFETCH(QString, expected);
        const QByteArray before = qgetenv("XDG_DATA_HOME");
        // Empty bytes in the table mean that the variable is not set at all.
        if (xdg.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", xdg);
        // The variable has to hold the row's value during this call, because the folder is worked
        // out while parsing.
        const CommandLine line =
            CommandLine::parse({QStringLiteral("quillo"), QStringLiteral("--user-data")});
        // Comes before the comparison because a failing QCOMPARE returns at once and would leave
        // the row's value in the environment for later tests.
        qputenv("XDG_DATA_HOME", before);
        QCOMPARE(line.dataDir, expected);
    }
};

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
