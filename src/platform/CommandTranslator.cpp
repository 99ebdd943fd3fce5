/*
 * Turns a Windows-style command line into a program on this system with its arguments, or into
 * nothing when no program serves. translate splits the line and compares a bare program name with
 * a fixed set of classic names; most of those go to firstFound, which tries a list of candidates,
 * or to opener, which hands documents to xdg-open. Names outside the set are looked up through
 * finder_. Nothing is started here: the caller gets a Command.
 */
#include "platform/CommandTranslator.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace quillo {

namespace {
const QStringList kTextEditors{"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed"};
const QStringList kCalculators{"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "xcalc"};
const QStringList kSettings{"gnome-control-center", "systemsettings", "xfce4-settings-manager"};
const QStringList kTerminals{"x-terminal-emulator", "gnome-terminal", "konsole", "xfce4-terminal", "xterm"};

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Where the apostrophe-quoted argument opened at `open` closes: the next apostrophe before a blank
// or the line end; -1 when there is none, and the opening apostrophe is a letter after all.
qsizetype closingApostrophe(const QString& line, qsizetype open) {
    // In 'it's here' the second apostrophe is followed by an s and is passed over; the last one
    // closes.
    for (qsizetype i = open + 1; i < line.size(); ++i)
        if (line[i] == QLatin1Char('\'') && (i + 1 == line.size() || isBlank(line[i + 1])))
            return i;
    return -1;
}

// NOTEPAD.EXE becomes notepad, while DOSPRMPT.PIF keeps its ending and is matched with it.
QString classicName(const QString& program) {
    QString name = program.toLower();
    if (name.endsWith(QLatin1String(".exe")))
        name.chop(4);
    return name;
}
} // namespace

CommandTranslator::CommandTranslator()
    : finder_([](const QString& name) { return QStandardPaths::findExecutable(name); }) {}

CommandTranslator::CommandTranslator(ProgramFinder finder) : finder_(std::move(finder)) {}

void CommandTranslator::setDocumentAlias(const QString& name, const QString& path) {
    // Kept in lower case, the form in which resolveDocuments looks names up, so case does not
    // matter in a document's name.
    aliases_.insert(name.toLower(), path);
}

std::optional<CommandTranslator::Command> CommandTranslator::firstFound(const QStringList& candidates,
                                                                        const QStringList& arguments) const {
    // The order of the candidates is the order of preference: the first one the finder knows wins.
    for (const QString& candidate : candidates) {
        QString found = finder_(candidate);
        if (!found.isEmpty())
            return Command{found, arguments};
    }
    return std::nullopt;
}

std::optional<CommandTranslator::Command> CommandTranslator::opener(const QStringList& documents) const {
    std::optional<Command> command = firstFound({QStringLiteral("xdg-open")}, documents);
    if (command)
        command->opensDocument = true;
    return command;
}

QStringList CommandTranslator::resolveDocuments(QStringList arguments) const {
    for (QString& argument : arguments) {
        auto alias = aliases_.constFind(argument.toLower());
        if (alias != aliases_.constEnd())
            argument = alias.value();
    }
    return arguments;
}

// Blanks part the arguments except inside quotes, which are dropped: write 'my file.txt' gives
// write and my file.txt, and a"b c"d gives ab cd. A double quote left open runs to the end of the
// line.
QStringList CommandTranslator::splitCommandLine(const QString& commandLine) {
    QStringList parts;
    const QString& line = commandLine;
    qsizetype i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        // An apostrophe counts as a quote only where an argument begins, so don't stays as it is.
        if (line[i] == QLatin1Char('\'')) {
            const qsizetype close = closingApostrophe(line, i);
            if (close >= 0) {
                parts << line.mid(i + 1, close - i - 1);
                i = close + 1;
                continue;
            }
        }
        QString part;
        bool inQuotes = false;
        for (; i < line.size() && (inQuotes || !isBlank(line[i])); ++i) {
            if (line[i] == QLatin1Char('"'))
                inQuotes = !inQuotes;
            else
                part += line[i];
        }
        parts << part;
    }
    return parts;
}

std::optional<CommandTranslator::Command> CommandTranslator::translate(const QString& commandLine) const {
    QStringList parts = splitCommandLine(commandLine);
    if (parts.isEmpty())
        return std::nullopt;
    const QString program = parts.takeFirst();
    const bool bareName = !program.contains(QLatin1Char('/')) && !program.contains(QLatin1Char('\\'));
    // A program given with a path gets no classic name, so /usr/bin/write matches none of the
    // cases below and is returned itself.
    const QString name = bareName ? classicName(program) : QString();

    if (name == QLatin1String("write")) {
        // Documents of write go through the alias table; notepad gets its arguments as typed.
        QStringList documents = resolveDocuments(parts);
        // A document the alias table knows but cannot find here has nothing to open.
        for (const QString& document : documents)
            if (document.isEmpty())
                return std::nullopt;
        if (documents.isEmpty())
            return firstFound(kTextEditors, {});
        return opener(documents);
    }
    if (name == QLatin1String("notepad"))
        return firstFound(kTextEditors, parts);
    if (name == QLatin1String("calc"))
        return firstFound(kCalculators, parts);
    if (name == QLatin1String("printman"))
        return firstFound({QStringLiteral("system-config-printer")}, parts);
    // Arguments are dropped: the current directory is opened whatever followed the name.
    if (name == QLatin1String("winfile"))
        return opener({QStringLiteral(".")});
    if (name == QLatin1String("control"))
        return firstFound(kSettings, parts);
    if (name == QLatin1String("pifedit"))
        return std::nullopt;
    if (name == QLatin1String("dosprmpt.pif"))
        return firstFound(kTerminals, parts);

    // The lookup takes the name as typed, not lower-cased, since program names on Linux can differ
    // by case alone. A path is passed on without a check that it exists.
    QString found = bareName ? finder_(program) : program;
    if (found.isEmpty())
        return std::nullopt;
    return Command{found, parts};
}

} // namespace quillo
