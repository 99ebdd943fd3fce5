#include "cli/CommandRunner.h"

#include "cli/Agenda.h"
#include "cli/AppointmentSnapshot.h"
#include "cli/CommandLine.h"
#include "cli/ExportTarget.h"
#include "cli/IcsExport.h"
#include "cli/PlannerFiles.h"
#include "cli/PlannerSearch.h"
#include "cli/VCardWriter.h"
#include "common/DayNumber.h"
#include "contacts/ContactFile.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>

namespace quillo {

namespace {

bool isUserDataDir(const QString& dir) {
    const QString user = QFileInfo(CommandLine::userDataDir()).canonicalFilePath();
    return !user.isEmpty() && QFileInfo(dir).canonicalFilePath() == user;
}

// Reading an empty folder would look like an empty planner: says where the planner's data is.
void noteEmptyFolder(QIODevice& err) {
    if (!PlannerFiles::anyInWorkingDirectory() && !isUserDataDir(QDir::currentPath()))
        CommandRunner::complain(err,
                                QStringLiteral("no planner files in %1 (the menu's planner keeps them in "
                                               "%2: use --user-data)")
                                    .arg(QDir::currentPath(), CommandLine::userDataDir()));
}

void print(QIODevice& out, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes.append(line.toUtf8()).append('\n');
    out.write(bytes);
}

int agenda(const CommandLine& line, const QDateTime& now, QIODevice& out, QIODevice& err) {
    QDate date = now.date();
    if (!line.agendaDate.isEmpty()) {
        static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        date = form.match(line.agendaDate).hasMatch() ? QDate::fromString(line.agendaDate, Qt::ISODate)
                                                      : QDate();
        if (!date.isValid()) {
            CommandRunner::complain(
                err, QStringLiteral("'%1' is not a date like 2026-12-20.").arg(line.agendaDate));
            return CommandRunner::kFailed;
        }
    }
    noteEmptyFolder(err);
    const Agenda::Result day = Agenda::of(DayNumber::fromDate(date));
    if (!day.status) {
        CommandRunner::complain(err, QStringLiteral("cannot read apcal.dat: %1").arg(day.status.error));
        return CommandRunner::kFailed;
    }
    print(out, day.lines);
    return CommandRunner::kDone;
}

int search(const CommandLine& line, QIODevice& out, QIODevice& err) {
    noteEmptyFolder(err);
    const PlannerSearch::Result found = PlannerSearch::run(SearchWords(line.words));
    for (const QString& warning : found.warnings)
        CommandRunner::complain(err, warning);
    print(out, found.lines);
    return found.lines.isEmpty() ? CommandRunner::kNothingFound : CommandRunner::kDone;
}

// An export never goes over the data it is made from.
bool refusedAsPlannerFile(const CommandLine& line, const QString& path, QIODevice& err) {
    if (line.exportFile == QLatin1String("-") || !PlannerFiles::wouldOverwrite(path))
        return false;
    CommandRunner::complain(err,
                            QStringLiteral("%1 is one of the planner's own files: nothing is exported to it")
                                .arg(line.exportFile));
    return true;
}

int exportTo(const CommandLine& line, const QString& path, QIODevice& out, QIODevice& err,
             const ExportTarget::Writer& write) {
    if (const FileResult written = ExportTarget::write(line.exportFile, path, out, write); !written) {
        CommandRunner::complain(err, written.error);
        return CommandRunner::kFailed;
    }
    return CommandRunner::kDone;
}

int exportIcs(const CommandLine& line, const QString& path, const QDateTime& now, QIODevice& out,
              QIODevice& err) {
    if (refusedAsPlannerFile(line, path, err))
        return CommandRunner::kFailed;
    noteEmptyFolder(err);
    const AppointmentSnapshot store = AppointmentSnapshot::read();
    if (!store.status) {
        CommandRunner::complain(err, QStringLiteral("cannot read apcal.dat: %1").arg(store.status.error));
        return CommandRunner::kFailed;
    }
    qint64 skipped = 0;
    const int status = exportTo(line, path, out, err, [&](QIODevice& target) {
        const IcsExport::Result written = IcsExport::write(store, target, now);
        skipped = written.skipped;
        return written.status;
    });
    if (status == CommandRunner::kDone && skipped > 0)
        CommandRunner::complain(err, QStringLiteral("%1 appointment(s) on days outside %2 to %3 left out")
                                         .arg(skipped)
                                         .arg(IcsExport::kFirstYear)
                                         .arg(IcsExport::kLastYear));
    return status;
}

int exportVcf(const CommandLine& line, const QString& path, QIODevice& out, QIODevice& err) {
    if (refusedAsPlannerFile(line, path, err))
        return CommandRunner::kFailed;
    noteEmptyFolder(err);
    const ContactFile::Records contacts = ContactFile::readAll();
    if (contacts.unreadable()) {
        CommandRunner::complain(err, QStringLiteral("cannot read contact.DAT: %1").arg(contacts.error));
        return CommandRunner::kFailed;
    }
    if (contacts.damaged())
        CommandRunner::complain(err,
                                QStringLiteral("contact.DAT ends in a partial record, which is left out."));
    const QStringList uids = VCardWriter::uids(contacts.records);
    return exportTo(line, path, out, err, [&](QIODevice& target) {
        for (qsizetype i = 0; i < contacts.records.size(); ++i) {
            if (FileResult written =
                    ExportTarget::writeAll(target, VCardWriter::card(contacts.records[i], uids[i]));
                !written)
                return written;
        }
        return FileResult::success();
    });
}

// Standard output is written in full or the command failed: a full disk or a closed pipe behind
// it is an error like any other.
bool outputWritten(QIODevice& out, QIODevice& err) {
    auto* file = qobject_cast<QFileDevice*>(&out);
    if (file == nullptr || (file->flush() && file->error() == QFileDevice::NoError))
        return true;
    CommandRunner::complain(err, QStringLiteral("cannot write standard output: %1").arg(file->errorString()));
    return false;
}

// The working directory a command found, back when it is done.
class WorkingDirectoryKept {
public:
    WorkingDirectoryKept() : path_(QDir::currentPath()) {}
    ~WorkingDirectoryKept() { QDir::setCurrent(path_); }
    WorkingDirectoryKept(const WorkingDirectoryKept&) = delete;
    WorkingDirectoryKept& operator=(const WorkingDirectoryKept&) = delete;

private:
    QString path_;
};

int runInDataDir(const CommandLine& line, const QDateTime& now, QIODevice& out, QIODevice& err) {
    const WorkingDirectoryKept kept;
    // A relative export name is the user's, taken where the command was typed.
    const QString exportPath =
        line.exportFile.isEmpty() ? QString() : QFileInfo(line.exportFile).absoluteFilePath();
    if (!line.dataDir.isEmpty()) {
        const auto creating =
            line.userData ? CommandRunner::DataDir::Create : CommandRunner::DataDir::MustExist;
        if (const FileResult entered = CommandRunner::enterDataDir(line.dataDir, creating); !entered) {
            CommandRunner::complain(err, entered.error);
            return CommandRunner::kFailed;
        }
    }
    switch (line.command) {
    case CommandLine::Command::Agenda:
        return agenda(line, now, out, err);
    case CommandLine::Command::Search:
        return search(line, out, err);
    case CommandLine::Command::ExportIcs:
        return exportIcs(line, exportPath, now, out, err);
    case CommandLine::Command::ExportVcf:
        return exportVcf(line, exportPath, out, err);
    default:
        return CommandRunner::kDone;
    }
}

} // namespace

void CommandRunner::complain(QIODevice& err, const QString& why) {
    err.write(QStringLiteral("quillo: %1\n")
                  .arg(QString(why).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                  .toUtf8());
}

FileResult CommandRunner::enterDataDir(const QString& dir, DataDir creating) {
    if (creating == DataDir::MustExist && !QFileInfo::exists(dir))
        return FileResult::failure(QStringLiteral("the data directory %1 does not exist").arg(dir));
    if (creating == DataDir::Create && !QDir().mkpath(dir))
        return FileResult::failure(QStringLiteral("cannot create the data directory %1").arg(dir));
    if (!QFileInfo(dir).isDir() || !QDir::setCurrent(dir))
        return FileResult::failure(QStringLiteral("cannot enter the data directory %1").arg(dir));
    return FileResult::success();
}

int CommandRunner::run(const CommandLine& line, const QDateTime& now, QIODevice& out, QIODevice& err) {
    if (!line.error.isEmpty()) {
        complain(err, line.error + QStringLiteral(" (see quillo --help)"));
        return kFailed;
    }
    int status = kDone;
    if (line.command == CommandLine::Command::Help)
        out.write(line.helpText.toUtf8());
    else if (line.command == CommandLine::Command::Version)
        out.write((line.versionText + QLatin1Char('\n')).toUtf8());
    else if (line.command != CommandLine::Command::OpenWindows)
        status = runInDataDir(line, now, out, err);
    // A command that failed has said why in its one line.
    if (status != kFailed && !outputWritten(out, err))
        return kFailed;
    return status;
}

} // namespace quillo
