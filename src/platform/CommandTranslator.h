#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quillo {

// Turns a command line as the planner stores it (including the classic desktop's own program
// names: "notepad", "CALC", "write dpdiary.txt" ...) into a program and arguments to start here.
// Nothing is ever handed to a shell.
class CommandTranslator {
public:
    struct Command {
        QString program;
        QStringList arguments;
        // The system's file opener, handing a document to the program that shows it: it may end at
        // once, with an error where there is nothing to open, or stay until that program closes.
        bool opensDocument = false;
    };

    // Finds a program on the PATH; empty when there is none. Tests replace it.
    using ProgramFinder = std::function<QString(const QString& name)>;

    CommandTranslator();
    explicit CommandTranslator(ProgramFinder finder);

    // nullopt when nothing on this machine can run the command.
    std::optional<Command> translate(const QString& commandLine) const;

    // The program and its arguments: split at blanks, with double quotes grouping as
    // QProcess::splitCommand does, and one more rule for the stored form of a typed quote: an
    // apostrophe that begins an argument opens it, up to the next apostrophe that stands before a
    // blank or the line end; any other apostrophe is a letter ("gedit O'Brien.txt" has one argument).
    static QStringList splitCommandLine(const QString& commandLine);

    // A document name that stands for a file elsewhere (the manual's classic name, say).
    void setDocumentAlias(const QString& name, const QString& path);

private:
    std::optional<Command> firstFound(const QStringList& candidates, const QStringList& arguments) const;
    std::optional<Command> opener(const QStringList& documents) const;
    QStringList resolveDocuments(QStringList arguments) const;

    ProgramFinder finder_;
    QHash<QString, QString> aliases_; // lower-case name -> path
};

} // namespace quillo
