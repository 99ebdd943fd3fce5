/*
 * Translates the program's arguments into a CommandLine value without printing, exiting or
 * touching the data files. Qt's own options are set aside first, then the parser reads the rest,
 * and the checks run from help and version through the data folder to the single command and its
 * value. The first problem found fills error and ends the parse, so the other fields may be half
 * filled and a caller must look at error before command.
 */
#include "cli/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace quillo {

namespace {

// Qt's standard options that take a value, then those that stand alone, by their names.
const QStringList kQtValueOptions = {QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
                                     QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
                                     QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
                                     QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
                                     QStringLiteral("display"),         QStringLiteral("geometry"),
                                     QStringLiteral("style"),           QStringLiteral("stylesheet")};
const QStringList kQtFlagOptions = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                    QStringLiteral("nograb"), QStringLiteral("dograb"),
                                    QStringLiteral("sync")};

// Moves Qt's own options (-style Fusion, --style=Fusion, -reverse ...; -qmljsdebugger=...) out of
// arguments into qtOptions. Nothing after "--" is an option.
void takeQtOptions(QStringList& arguments, QStringList& qtOptions) {
    // Starts past the program's name. The index moves on only when nothing is taken, because a
    // removal brings the next argument to the same place.
    for (qsizetype i = 1; i < arguments.size();) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2
                                 : argument.startsWith(QLatin1Char('-'))  ? 1
                                                                          : 0;
        // Both dash styles and both value styles reduce to the bare name: "--style=Fusion" and
        // "-style" give "style". An argument without a dash is never taken by itself, only as the
        // value of the option before it.
        const QString option = argument.mid(dashes).section(QLatin1Char('='), 0, 0);
        const bool withValue = argument.indexOf(QLatin1Char('=')) > 0;
        qsizetype taken = 0;
        if (dashes == 0)
            taken = 0;
        else if (kQtFlagOptions.contains(option) && !withValue)
            taken = 1;
        else if (kQtValueOptions.contains(option))
            taken = withValue ? 1 : std::min<qsizetype>(2, arguments.size() - i);
        else if (option == QLatin1String("qmljsdebugger") && withValue)
            taken = 1;
        if (taken == 0) {
            ++i;
            continue;
        }
        // Each takeAt shifts the list, so the same index yields first the option and then its
        // value, and qtOptions keeps them in the order given.
        for (qsizetype k = 0; k < taken; ++k)
            qtOptions << arguments.takeAt(i);
    }
}

} // namespace

// Only works out the path and creates nothing. With XDG_DATA_HOME set to /srv/data the result is
// /srv/data/quillo-planner; unset, empty or relative, it falls back to the home directory.
QString CommandLine::userDataDir() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // The XDG rule: a relative value is ignored.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/quillo-planner");
}

CommandLine CommandLine::parse(const QStringList& givenArguments) {
    CommandLine line;
    QStringList arguments = givenArguments;
    // Must come before the parser, which would reject these options as unknown: by default it
    // reads "-style" as a bundle of one-letter options.
    takeQtOptions(arguments, line.qtOptions);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Quillo Planner: the day's tasks and schedule, appointments, projects, contacts and quick notes.\n"
        "Without a command it opens the Day Planner."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("V"), QStringLiteral("version")},
                                     QStringLiteral("Show the program's version and exit."));
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QStringLiteral("Keep the data files in DIR instead of the working directory "
                       "(opening the planner creates DIR if missing)."),
        QStringLiteral("DIR"));
    const QCommandLineOption userData(
        QStringLiteral("user-data"),
        QStringLiteral("Keep the data files in %1 (created if missing).")
            .arg(QStringLiteral("${XDG_DATA_HOME:-~/.local/share}/quillo-planner")));
    const QCommandLineOption agenda(
        QStringLiteral("agenda"), QStringLiteral("Print the appointments and reminders of DATE (YYYY-MM-DD, "
                                                 "default today) and exit."));
    const QCommandLineOption search(
        QStringLiteral("search"),
        QStringLiteral("Print every appointment, task, quick note, project row and "
                       "contact that holds all the WORDS, ignoring case and accents."));
    const QCommandLineOption ics(
        QStringLiteral("export-ics"),
        QStringLiteral("Write every appointment to FILE as iCalendar (- for standard output)."),
        QStringLiteral("FILE"));
    const QCommandLineOption vcf(
        QStringLiteral("export-vcf"),
        QStringLiteral("Write every contact to FILE as vCard 4.0 (- for standard output)."),
        QStringLiteral("FILE"));
    const QCommandLineOption importIcs(
        QStringLiteral("import-ics"),
        QStringLiteral("Put the events of the iCalendar FILE (- for standard input) into the calendar."),
        QStringLiteral("FILE"));
    const QCommandLineOption importVcf(QStringLiteral("import-vcf"),
                                       QStringLiteral("Add the cards of the vCard FILE to the contacts."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption exportVdir(
        QStringLiteral("export-vdir"),
        QStringLiteral(
            "Keep the folder DIR to the appointments, one iCalendar file per event (for vdirsyncer)."),
        QStringLiteral("DIR"));
    const QCommandLineOption exportVcardDir(
        QStringLiteral("export-vcard-dir"),
        QStringLiteral("Keep the folder DIR to the contacts, one vCard file per contact (for vdirsyncer)."),
        QStringLiteral("DIR"));
    const QCommandLineOption importVdir(
        QStringLiteral("import-vdir"),
        QStringLiteral("Put the events of the folder DIR that came from elsewhere into the calendar."),
        QStringLiteral("DIR"));
    parser.addOptions({help, version, dataDir, userData, agenda, search, ics, vcf, importIcs, importVcf,
                       exportVdir, exportVcardDir, importVdir});
    parser.addPositionalArgument(QStringLiteral("DATE | WORDS"),
                                 QStringLiteral("The day of --agenda, or the words of --search."),
                                 QStringLiteral("[DATE | WORDS...]"));

    // parse() only reports a failure, whereas process() would print a message and end the program;
    // here the caller decides what to show.
    if (!parser.parse(arguments)) {
        line.error = parser.errorText();
        return line;
    }
    line.helpText = parser.helpText();
    line.versionText =
        QStringLiteral("%1 %2").arg(QStringLiteral("quillo"), QCoreApplication::applicationVersion());
    // Help and then version win over everything below, so "--help" still answers when the other
    // options contradict each other.
    if (parser.isSet(help)) {
        line.command = Command::Help;
        return line;
    }
    if (parser.isSet(version)) {
        line.command = Command::Version;
        return line;
    }

    // Refused rather than ranked, so neither option silently overrides the other.
    if (parser.isSet(dataDir) && parser.isSet(userData)) {
        line.error = QStringLiteral("--data-dir and --user-data cannot be given together.");
        return line;
    }
    // value() returns the last of several values, so without this check an earlier directory would
    // be dropped without a word.
    if (parser.values(dataDir).size() > 1) {
        line.error = QStringLiteral("--data-dir is given more than once.");
        return line;
    }
    // An empty dataDir stands for the working directory, so an empty value such as "--data-dir="
    // must be an error here; it would otherwise look as if the option had not been given.
    if (parser.isSet(dataDir)) {
        line.dataDir = parser.value(dataDir);
        if (line.dataDir.isEmpty()) {
            line.error = QStringLiteral("--data-dir needs a directory.");
            return line;
        }
    } else if (parser.isSet(userData)) {
        line.dataDir = userDataDir();
        line.userData = true;
    }

    // The order here is the order of names in the error message below. A new command belongs in
    // this list, or it could be combined with another one unnoticed.
    const std::initializer_list<const QCommandLineOption*> commandOptions = {
        &agenda, &search, &ics, &vcf, &importIcs, &importVcf, &exportVdir, &exportVcardDir, &importVdir};
    int commands = 0;
    QStringList commandNames;
    for (const QCommandLineOption* option : commandOptions) {
        // isSet counts an option once however often it is repeated; repeats of the options with a
        // value are caught further down.
        commands += parser.isSet(*option) ? 1 : 0;
        commandNames << QStringLiteral("--") + option->names().first();
    }
    if (commands > 1) {
        line.error = QStringLiteral("Only one of %1 and %2 can be given.")
                         .arg(commandNames.mid(0, commandNames.size() - 1).join(QStringLiteral(", ")),
                              commandNames.last());
        return line;
    }
    // A command with one file or folder: the option and where its value goes.
    const struct {
        const QCommandLineOption& option;
        Command command;
        // A pointer to the member to fill, which lets one loop serve exportFile, importFile and
        // folder; what completes the message about an empty value.
        QString CommandLine::*value;
        const char* what;
    } valued[] = {
        {ics, Command::ExportIcs, &CommandLine::exportFile, "a file name"},
        {vcf, Command::ExportVcf, &CommandLine::exportFile, "a file name"},
        {importIcs, Command::ImportIcs, &CommandLine::importFile, "a file name"},
        {importVcf, Command::ImportVcf, &CommandLine::importFile, "a file name"},
        {exportVdir, Command::ExportVdir, &CommandLine::folder, "a directory"},
        {exportVcardDir, Command::ExportVcardDir, &CommandLine::folder, "a directory"},
        {importVdir, Command::ImportVdir, &CommandLine::folder, "a directory"},
    };
    const QStringList rest = parser.positionalArguments();
    // At most one command is set by now, so the order of these branches does not rank them.
    if (parser.isSet(agenda)) {
        line.command = Command::Agenda;
        if (rest.size() > 1) {
            line.error = QStringLiteral("--agenda takes one date, not %1 arguments.").arg(rest.size());
            return line;
        }
        // value(0) gives an empty string when no date was typed, which stands for today; indexing
        // an empty list would be out of bounds.
        line.agendaDate = rest.value(0);
    } else if (parser.isSet(search)) {
        line.command = Command::Search;
        line.words = rest;
        // Joined and trimmed as a whole: words that are all empty or blank count as none, while
        // one real word among them is enough.
        if (QStringList(rest).join(QString()).trimmed().isEmpty()) {
            line.error = QStringLiteral("--search needs the words to look for.");
            return line;
        }
    } else if (!rest.isEmpty()) {
        // Reached by the commands with a file or folder and by a plain start, none of which takes
        // loose words: "quillo notes" is an error and opens no window.
        line.error = QStringLiteral("Unexpected argument '%1'.").arg(rest.first());
        return line;
    } else {
        // No entry matches on a plain start, which leaves the command at OpenWindows.
        for (const auto& given : valued) {
            if (!parser.isSet(given.option))
                continue;
            line.command = given.command;
            if (parser.values(given.option).size() > 1) {
                line.error =
                    QStringLiteral("--%1 is given more than once.").arg(given.option.names().first());
                return line;
            }
            // A "-" is kept as typed and passes the test for emptiness; its meaning as standard
            // input or output is settled when the command runs.
            line.*given.value = parser.value(given.option);
            if ((line.*given.value).isEmpty()) {
                line.error = QStringLiteral("--%1 needs %2.")
                                 .arg(given.option.names().first(), QLatin1String(given.what));
                return line;
            }
        }
    }
    return line;
}

} // namespace quillo
