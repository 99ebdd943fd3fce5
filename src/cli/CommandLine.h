#pragma once

#include <QString>
#include <QStringList>

namespace quillo {

// What the program was asked to do on its command line. Without arguments it opens its windows
// in the working directory, as it always has.
struct CommandLine {
    enum class Command {
        OpenWindows,
        Help,
        Version,
        Agenda,
        Search,
        ExportIcs,
        ExportVcf,
        ImportIcs,
        ImportVcf,
        ExportVdir,
        ExportVcardDir,
        ImportVdir,
    };

    Command command = Command::OpenWindows;
    QString dataDir;       // where the data files are; empty for the working directory
    bool userData = false; // dataDir is the user's data folder (--user-data)
    QString agendaDate;    // as typed (YYYY-MM-DD); empty for today
    QStringList words;     // of a search
    QString exportFile;    // "-" for standard output
    QString importFile;    // "-" for standard input
    QString folder;        // the vdir of --export-vdir, --export-vcard-dir and --import-vdir
    QString error;         // one line, when the arguments could not be understood
    QString helpText;
    QString versionText;
    // Qt's own options (-style Fusion, -platform xcb, -reverse ...) with their values, as given:
    // they are for the windows.
    QStringList qtOptions;

    // arguments as the program got them, its own name first.
    static CommandLine parse(const QStringList& arguments);
    // ${XDG_DATA_HOME:-~/.local/share}/quillo-planner
    static QString userDataDir();

    bool opensWindows() const { return command == Command::OpenWindows && error.isEmpty(); }
};

} // namespace quillo
