/*
 * Carries out a parsed command line: it prints the agenda, searches, exports or imports, and
 * returns an exit status. run() deals with errors, help and version itself and sends the rest
 * through runInDataDir, which fixes the user's file names, enters the data folder and picks the
 * function for the command. Those functions use the planner's files by relative name, so they
 * depend on the working directory set there. Results go to out and complaints to err. Imports copy
 * the files they append to before writing.
 */
#include "cli/CommandRunner.h"

#include "calendar/AppointmentStore.h"
#include "cli/Agenda.h"
#include "cli/AppointmentSnapshot.h"
#include "cli/CommandLine.h"
#include "cli/ExportTarget.h"
#include "cli/IcsExport.h"
#include "cli/IcsImport.h"
#include "cli/PlannerFiles.h"
#include "cli/PlannerSearch.h"
#include "cli/SyncState.h"
#include "cli/VCardWriter.h"
#include "cli/VcfImport.h"
#include "cli/VdirExport.h"
#include "common/BackupCopies.h"
#include "common/DataFile.h"
#include "common/DayNumber.h"
#include "contacts/ContactFile.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QTimeZone>

#include <fcntl.h>
#include <unistd.h>

namespace quillo {

namespace {

// Compares canonical paths, so a symbolic link to the folder counts as the folder. A path that
// does not exist has an empty canonical form, hence the first test: two missing folders must not
// compare as equal.
bool isUserDataDir(const QString& dir) {
    const QString user = QFileInfo(CommandLine::userDataDir()).canonicalFilePath();
    return !user.isEmpty() && QFileInfo(dir).canonicalFilePath() == user;
}

// Reading an empty folder would look like an empty planner: says where the planner's data is.
void noteEmptyFolder(QIODevice& err) {
    // Only a note, after which the command goes on. It looks at the working directory, so it has
    // to run after the data folder is entered. The user's own data folder is exempt, as pointing
    // there would tell nothing new.
    if (!PlannerFiles::anyInWorkingDirectory() && !isUserDataDir(QDir::currentPath()))
        CommandRunner::complain(err,
                                QStringLiteral("no planner files in %1 (the menu's planner keeps them in "
                                               "%2: use --user-data)")
                                    .arg(QDir::currentPath(), CommandLine::userDataDir()));
}

// Ends every line with a newline and sends them as one UTF-8 block; an empty list prints nothing.
// The result of the write is left to outputWritten at the end of run().
void print(QIODevice& out, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes.append(line.toUtf8()).append('\n');
    out.write(bytes);
}

int agenda(const CommandLine& line, const QDateTime& now, QIODevice& out, QIODevice& err) {
    // Today comes from the caller's now, not from the clock, so the whole command works with one
    // moment.
    QDate date = now.date();
    if (!line.agendaDate.isEmpty()) {
        // The pattern insists on full digits and the conversion on a real day: "2026-2-3" fails
        // the first, while "2026-02-30" passes it and then gives an invalid date.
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
    // Warnings go to err and leave the status alone; only the absence of matching lines turns it
    // into kNothingFound.
    for (const QString& warning : found.warnings)
        CommandRunner::complain(err, warning);
    print(out, found.lines);
    return found.lines.isEmpty() ? CommandRunner::kNothingFound : CommandRunner::kDone;
}

// An export never goes over the data it is made from.
bool refusedAsPlannerFile(const CommandLine& line, const QString& path, QIODevice& err) {
    // Standard output has no file to protect. The check uses the absolute path because the data
    // folder is now the working directory, while the message repeats the name as typed.
    if (line.exportFile == QLatin1String("-") || !PlannerFiles::wouldOverwrite(path))
        return false;
    CommandRunner::complain(err,
                            QStringLiteral("%1 is one of the planner's own files: nothing is exported to it")
                                .arg(line.exportFile));
    return true;
}

// Shared by both single-file exports. The typed name goes along with the absolute path because
// only the typed one can be recognised as "-".
int exportTo(const CommandLine& line, const QString& path, QIODevice& out, QIODevice& err,
             const ExportTarget::Writer& write) {
    if (const FileResult written = ExportTarget::write(line.exportFile, path, out, write); !written) {
        CommandRunner::complain(err, written.error);
        return CommandRunner::kFailed;
    }
    return CommandRunner::kDone;
}

// An event an import placed goes out under its own UID while its slot holds it as placed, when it
// was placed once: an occurrence of a series has no UID of its own.
IcsExport::UidOf importedUids(const SyncState& sync) {
    // Holds sync by reference, so the returned function must not outlive it; exportIcs keeps both
    // within the same call.
    return [&sync](int day, int slot, const QString& text) {
        // The text goes through the import's own slotText first, so that it is compared in the
        // form in which an import would have placed it. An event edited since then no longer
        // matches and gets the UID made from its day and slot.
        const QString uid = sync.uidHolding(day, slot, IcsImport::slotText(text));
        if (!uid.isEmpty() && sync.placementsOf(uid).size() == 1)
            return uid;
        return IcsExport::uid(day, slot);
    };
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
    const SyncState sync = SyncState::read();
    // The writer can return only a FileResult and exportTo only a status, so the count leaves the
    // lambda through this variable.
    qint64 skipped = 0;
    const int status = exportTo(line, path, out, err, [&](QIODevice& target) {
        const IcsExport::Result written = IcsExport::write(store, target, now, importedUids(sync));
        skipped = written.skipped;
        return written.status;
    });
    // Left-out appointments are mentioned only after a successful export and do not make it fail.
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
    // The complete records are still exported, and the status stays good.
    if (contacts.damaged())
        CommandRunner::complain(err,
                                QStringLiteral("contact.DAT ends in a partial record, which is left out."));
    // Worked out for the whole list at once and matched to the records by index, so neither list
    // may be reordered or filtered before the loop.
    const QStringList uids = VCardWriter::uids(contacts.records);
    return exportTo(line, path, out, err, [&](QIODevice& target) {
        for (qsizetype i = 0; i < contacts.records.size(); ++i) {
            // The first card that cannot be written ends the export with its error.
            if (FileResult written =
                    ExportTarget::writeAll(target, VCardWriter::card(contacts.records[i], uids[i]));
                !written)
                return written;
        }
        return FileResult::success();
    });
}

// The copies of the files an import appends to, kept before it writes. An import that changed
// nothing drops them again, so that re-running it does not push older copies out.
class ImportCopies {
public:
    // All or nothing: when the second file cannot be copied, the copy of the first is removed and
    // the import must stop before it writes.
    FileResult keep(const QStringList& canonicalNames, const QDateTime& now) {
        for (const QString& name : canonicalNames) {
            const BackupCopies::KeepResult kept = BackupCopies::keep(name, now, BackupCopies::Step::Appends);
            if (!kept.status) {
                drop();
                return FileResult::failure(QStringLiteral("no copy of %1 could be kept, nothing imported: %2")
                                               .arg(name, kept.status.error));
            }
            // A successful keep can come without a path; only real paths are remembered, so drop()
            // removes just the copies this object made.
            if (!kept.copyPath.isEmpty())
                made_ << kept.copyPath;
        }
        return FileResult::success();
    }
    void drop() {
        for (const QString& path : std::as_const(made_))
            QFile::remove(path);
        // Cleared so that a second drop() finds nothing to remove.
        made_.clear();
    }

private:
    // Paths of the copies made in this run, in the order they were kept.
    QStringList made_;
};

// The whole of an import's input, or a one-line reason.
FileResult readInput(const CommandLine& line, const QString& path, QIODevice* in, QByteArray& data) {
    // Declared at function level because device may point to it until the last read.
    QFile file;
    QIODevice* device = in;
    if (line.importFile != QLatin1String("-")) {
        QString error;
        const int fd = DataFile::openRegular(path, O_RDONLY | O_CLOEXEC, error);
        if (fd < 0)
            return FileResult::failure(QStringLiteral("cannot read %1: %2").arg(line.importFile, error));
        // A successful open hands the descriptor to the QFile, which closes it; after a failed one
        // it must be closed here.
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return FileResult::failure(
                QStringLiteral("cannot read %1: %2").arg(line.importFile, file.errorString()));
        }
        device = &file;
    } else if (device == nullptr) {
        // Used when the caller passed no device for "-": the process's own standard input is
        // opened, and closing the QFile leaves that stream open.
        if (!file.open(stdin, QIODevice::ReadOnly))
            return FileResult::failure(QStringLiteral("cannot read standard input"));
        device = &file;
    }
    data.clear();
    // Reads pieces of up to 1 MiB and stops once the limit is passed, so an endless input cannot
    // fill the memory. Input of exactly kMaxReadBytes gets one more read, which finds nothing, and
    // is accepted.
    while (data.size() <= DataFile::kMaxReadBytes) {
        const QByteArray piece = device->read(1 << 20);
        if (piece.isEmpty())
            break;
        data.append(piece);
    }
    // The shift by 20 turns the byte limit into MiB for the message.
    if (data.size() > DataFile::kMaxReadBytes)
        return FileResult::failure(QStringLiteral("%1 is larger than %2 MiB: nothing imported")
                                       .arg(line.importFile)
                                       .arg(DataFile::kMaxReadBytes >> 20));
    return FileResult::success();
}

// Events without a place are listed on err, while the summary alone goes to out; the import still
// counts as done.
void printPlacing(const IcsImport::Report& report, QIODevice& out, QIODevice& err) {
    for (const QString& lost : report.notPlaced)
        CommandRunner::complain(err, QStringLiteral("not placed: %1").arg(lost));
    print(out, {report.summaryLine()});
}

// Places the events into the journal and records them in sync.dat.
int placeEvents(const std::vector<IcsImport::Occurrence>& occurrences, const QDateTime& now, QIODevice& out,
                QIODevice& err) {
    // Read before any copy is made, so an unreadable sync.dat ends the import with both files
    // untouched.
    SyncState sync = SyncState::read();
    if (!sync.status) {
        CommandRunner::complain(
            err, QStringLiteral("cannot read %1: %2").arg(SyncState::kFileName, sync.status.error));
        return CommandRunner::kFailed;
    }
    // sync.dat is kept beside the journal so that the two can be put back together.
    ImportCopies copies;
    // Has to precede place(), which writes to the journal; afterwards the copy would already
    // contain the new events.
    if (const FileResult kept =
            copies.keep({QString::fromLatin1(AppointmentStore::kFileName), SyncState::kFileName}, now);
        !kept) {
        CommandRunner::complain(err, kept.error);
        return CommandRunner::kFailed;
    }
    const IcsImport::Report report = IcsImport::place(occurrences, sync);
    // Dropped only after a success that placed nothing. When writing failed the copies stay, since
    // part of the journal may have changed.
    if (report.status && report.placed == 0)
        copies.drop();
    if (!report.status) {
        CommandRunner::complain(err, QStringLiteral("cannot write apcal.dat: %1").arg(report.status.error));
        return CommandRunner::kFailed;
    }
    // Comes after the journal's own error check, so a failed placement records nothing in
    // sync.dat. When this write fails, the events are already in the journal and the summary is
    // not printed.
    if (const FileResult recorded = sync.appendAdded(); !recorded) {
        CommandRunner::complain(
            err, QStringLiteral("cannot write %1: %2").arg(SyncState::kFileName, recorded.error));
        return CommandRunner::kFailed;
    }
    printPlacing(report, out, err);
    return CommandRunner::kDone;
}

int importIcs(const CommandLine& line, const QString& path, const QDateTime& now, QIODevice* in,
              QIODevice& out, QIODevice& err) {
    QByteArray data;
    // The whole input is read and checked before any planner file is touched.
    if (const FileResult read = readInput(line, path, in, data); !read) {
        CommandRunner::complain(err, read.error);
        return CommandRunner::kFailed;
    }
    const IcsImport::Events events = IcsImport::read(data, QTimeZone::systemTimeZone());
    if (!events.calendar) {
        CommandRunner::complain(
            err, QStringLiteral("%1 is not an iCalendar file: nothing imported").arg(line.importFile));
        return CommandRunner::kFailed;
    }
    // Fails only when nothing usable is left: with two good events and a broken one, the broken
    // one is reported below and the two are placed. A calendar with no events and no broken parts
    // goes on and gets a summary.
    if (events.occurrences.empty() && !events.broken.isEmpty()) {
        CommandRunner::complain(
            err, QStringLiteral("%1: %2; nothing imported").arg(line.importFile, events.broken.first()));
        return CommandRunner::kFailed;
    }
    for (const QString& broken : events.broken)
        CommandRunner::complain(err, broken);
    return placeEvents(events.occurrences, now, out, err);
}

int importVcf(const CommandLine& line, const QString& path, const QDateTime& now, QIODevice* in,
              QIODevice& out, QIODevice& err) {
    QByteArray data;
    if (const FileResult read = readInput(line, path, in, data); !read) {
        CommandRunner::complain(err, read.error);
        return CommandRunner::kFailed;
    }
    const VcfImport::Cards cards = VcfImport::read(data);
    if (!cards.vcard) {
        CommandRunner::complain(
            err, QStringLiteral("%1 is not a vCard file: nothing imported").arg(line.importFile));
        return CommandRunner::kFailed;
    }
    // Kept only once the input is known to be vCard, so a wrong file leaves no copies behind.
    ImportCopies copies;
    if (const FileResult kept = copies.keep({ContactFile::kFileName}, now); !kept) {
        CommandRunner::complain(err, kept.error);
        return CommandRunner::kFailed;
    }
    const VcfImport::Report report = VcfImport::add(cards);
    // As with events, an import that added nothing removes its copies, while a failed write leaves
    // them.
    if (report.status && report.added == 0)
        copies.drop();
    // Reported before the status is looked at, so the skipped cards are named even when writing
    // fails.
    for (const QString& skipped : report.skipped)
        CommandRunner::complain(err, skipped);
    if (!report.status) {
        CommandRunner::complain(err, QStringLiteral("cannot write contact.DAT: %1").arg(report.status.error));
        return CommandRunner::kFailed;
    }
    print(out, {report.summaryLine(cards)});
    return CommandRunner::kDone;
}

int exportVdir(const CommandLine& line, const QString& dir, const QDateTime& now, QIODevice& out,
               QIODevice& err) {
    noteEmptyFolder(err);
    VdirExport::Result result;
    // One function serves both folder exports, and the command decides between events and
    // contacts; reporting and summary are the same for both.
    if (line.command == CommandLine::Command::ExportVdir) {
        const AppointmentSnapshot store = AppointmentSnapshot::read();
        const SyncState sync = SyncState::read();
        // Both reads are checked before the folder is brought up to date, because a snapshot that
        // failed to read is empty and would pass for a calendar without appointments.
        for (const FileResult& status : {store.status, sync.status}) {
            if (!status) {
                CommandRunner::complain(err,
                                        QStringLiteral("cannot read the calendar: %1").arg(status.error));
                return CommandRunner::kFailed;
            }
        }
        result = VdirExport::events(dir, store, sync, now);
    } else {
        const ContactFile::Records contacts = ContactFile::readAll();
        if (contacts.unreadable()) {
            CommandRunner::complain(err, QStringLiteral("cannot read contact.DAT: %1").arg(contacts.error));
            return CommandRunner::kFailed;
        }
        result = VdirExport::cards(dir, contacts.records);
    }
    if (!result.status) {
        CommandRunner::complain(err, result.status.error);
        return CommandRunner::kFailed;
    }
    print(out, {result.summaryLine()});
    return CommandRunner::kDone;
}

// The events of the folder's .ics files; a file that cannot be read is reported and left out.
int importVdir(const CommandLine& line, const QString& dir, const QDateTime& now, QIODevice& out,
               QIODevice& err) {
    // The test uses the absolute path, as a relative one would now be looked up inside the data
    // folder; the message shows what was typed.
    if (!QFileInfo(dir).isDir()) {
        CommandRunner::complain(err, QStringLiteral("%1 is not a directory").arg(line.folder));
        return CommandRunner::kFailed;
    }
    // Collected from all files and placed in one go, which gives one set of copies, one record in
    // sync.dat and one summary for the folder.
    std::vector<IcsImport::Occurrence> occurrences;
    // Sorted by name, so the events reach placing in the same order on every run over the same
    // files.
    const QStringList names = QDir(dir).entryList({QStringLiteral("*.ics")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        // A copy of the command line with this file as its input, for the messages of readInput:
        // folder "cal" and "a.ics" are reported as "cal/a.ics", while the reading goes by absolute
        // path. The name ends in .ics and so is never "-", which is why no input device is needed.
        CommandLine one = line;
        one.importFile = QDir(line.folder).filePath(name);
        QByteArray data;
        if (const FileResult read = readInput(one, QDir(dir).filePath(name), nullptr, data); !read) {
            CommandRunner::complain(err, read.error);
            continue;
        }
        IcsImport::Events events = IcsImport::read(data, QTimeZone::systemTimeZone());
        if (!events.calendar)
            CommandRunner::complain(
                err, QStringLiteral("%1 is not an iCalendar file: left out").arg(one.importFile));
        for (const QString& broken : events.broken)
            CommandRunner::complain(err, QStringLiteral("%1: %2").arg(one.importFile, broken));
        std::move(events.occurrences.begin(), events.occurrences.end(), std::back_inserter(occurrences));
    }
    return placeEvents(occurrences, now, out, err);
}

// Standard output is written in full or the command failed: a full disk or a closed pipe behind
// it is an error like any other.
bool outputWritten(QIODevice& out, QIODevice& err) {
    // A device that is not a file, such as a memory buffer, has nothing to flush and counts as
    // written. For a file, flush() forces out what Qt still buffers, and error() also reveals an
    // earlier write that failed.
    auto* file = qobject_cast<QFileDevice*>(&out);
    if (file == nullptr || (file->flush() && file->error() == QFileDevice::NoError))
        return true;
    CommandRunner::complain(err, QStringLiteral("cannot write standard output: %1").arg(file->errorString()));
    return false;
}

// The working directory a command found, back when it is done.
class WorkingDirectoryKept {
public:
    // Remembers the directory on construction and returns to it on destruction, whichever way the
    // command ends.
    WorkingDirectoryKept() : path_(QDir::currentPath()) {}
    ~WorkingDirectoryKept() { QDir::setCurrent(path_); }
    // Not copyable, since a copy would switch the directory a second time when it goes away.
    WorkingDirectoryKept(const WorkingDirectoryKept&) = delete;
    WorkingDirectoryKept& operator=(const WorkingDirectoryKept&) = delete;

private:
    QString path_;
};

int runInDataDir(const CommandLine& line, const QDateTime& now, QIODevice& out, QIODevice& err,
                 QIODevice* in) {
    // Must stand before enterDataDir, or it would remember the data folder.
    const WorkingDirectoryKept kept;
    // A relative file or folder name is the user's, taken where the command was typed.
    const auto absolute = [](const QString& name) {
        // An empty name stays empty. A "-" becomes a path too, which does no harm because the
        // commands test the typed name for it.
        return name.isEmpty() ? QString() : QFileInfo(name).absoluteFilePath();
    };
    // Resolved before the directory changes: typed in /tmp, "--data-dir plans --export-ics
    // out.ics" writes /tmp/out.ics and not /tmp/plans/out.ics.
    const QString exportPath = absolute(line.exportFile);
    const QString importPath = absolute(line.importFile);
    const QString folderPath = absolute(line.folder);
    if (!line.dataDir.isEmpty()) {
        // Only the user's data folder is created on demand; a mistyped --data-dir is an error and
        // makes no new folder.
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
    case CommandLine::Command::ImportIcs:
        return importIcs(line, importPath, now, in, out, err);
    case CommandLine::Command::ImportVcf:
        return importVcf(line, importPath, now, in, out, err);
    case CommandLine::Command::ExportVdir:
    case CommandLine::Command::ExportVcardDir:
        return exportVdir(line, folderPath, now, out, err);
    case CommandLine::Command::ImportVdir:
        return importVdir(line, folderPath, now, out, err);
    // Help, version and opening windows are handled in run() and do not get here.
    default:
        return CommandRunner::kDone;
    }
}

} // namespace

// Line breaks inside the reason become blanks, so each complaint stays a single line with the
// program's name in front.
void CommandRunner::complain(QIODevice& err, const QString& why) {
    err.write(QStringLiteral("quillo: %1\n")
                  .arg(QString(why).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                  .toUtf8());
}

// On success the process's working directory has changed, and going back is up to the caller. A
// missing folder gets its own message before the general one.
FileResult CommandRunner::enterDataDir(const QString& dir, DataDir creating) {
    if (creating == DataDir::MustExist && !QFileInfo::exists(dir))
        return FileResult::failure(QStringLiteral("the data directory %1 does not exist").arg(dir));
    // mkpath also succeeds for a folder that already exists, so repeated starts pass here.
    if (creating == DataDir::Create && !QDir().mkpath(dir))
        return FileResult::failure(QStringLiteral("cannot create the data directory %1").arg(dir));
    // Existing is not enough: a plain file of that name passes the first check and is refused
    // here.
    if (!QFileInfo(dir).isDir() || !QDir::setCurrent(dir))
        return FileResult::failure(QStringLiteral("cannot enter the data directory %1").arg(dir));
    return FileResult::success();
}

int CommandRunner::run(const CommandLine& line, const QDateTime& now, QIODevice& out, QIODevice& err,
                       QIODevice* in) {
    // Comes first because a parse that failed may already have set a command, which must not run.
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
        status = runInDataDir(line, now, out, err, in);
    // A command that failed has said why in its one line.
    if (status != kFailed && !outputWritten(out, err))
        return kFailed;
    // A search without a match also gets this far, and its kNothingFound is returned unchanged.
    return status;
}

} // namespace quillo
