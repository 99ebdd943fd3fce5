#include "cli/CommandRunner.h"

#include "cli/Agenda.h"
#include "cli/AppointmentSnapshot.h"
#include "cli/CommandLine.h"
#include "cli/ExportTarget.h"
#include "cli/IcsExport.h"
#include "cli/PlannerSearch.h"
#include "cli/VCardWriter.h"
#include "common/DayNumber.h"
#include "contacts/ContactFile.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>

namespace quillo {

namespace {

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
    const Agenda::Result day = Agenda::of(DayNumber::fromDate(date));
    if (!day.status) {
        CommandRunner::complain(err, QStringLiteral("cannot read apcal.dat: %1").arg(day.status.error));
        return CommandRunner::kFailed;
    }
    print(out, day.lines);
    return CommandRunner::kDone;
}

int search(const CommandLine& line, QIODevice& out, QIODevice& err) {
    const PlannerSearch::Result found = PlannerSearch::run(SearchWords(line.words));
    for (const QString& warning : found.warnings)
        CommandRunner::complain(err, warning);
    print(out, found.lines);
    return found.lines.isEmpty() ? CommandRunner::kNothingFound : CommandRunner::kDone;
}

// Opens the target, lets write fill it and commits it; any failure leaves no file behind.
template <typename Write> int exportTo(const QString& fileName, QIODevice& err, Write write) {
    ExportTarget target(fileName);
    FileResult status = target.open();
    if (status)
        status = write(target.device());
    if (status)
        status = target.commit();
    if (!status) {
        CommandRunner::complain(err, status.error);
        return CommandRunner::kFailed;
    }
    return CommandRunner::kDone;
}

int exportIcs(const CommandLine& line, const QDateTime& now, QIODevice& err) {
    const AppointmentSnapshot store = AppointmentSnapshot::read();
    if (!store.status) {
        CommandRunner::complain(err, QStringLiteral("cannot read apcal.dat: %1").arg(store.status.error));
        return CommandRunner::kFailed;
    }
    return exportTo(line.exportFile, err,
                    [&](QIODevice& out) { return IcsExport::write(store, out, now).status; });
}

int exportVcf(const CommandLine& line, QIODevice& err) {
    const ContactFile::Records contacts = ContactFile::readAll();
    if (!contacts.status) {
        CommandRunner::complain(err,
                                QStringLiteral("cannot read contact.DAT: %1").arg(contacts.status.error));
        return CommandRunner::kFailed;
    }
    if (contacts.damaged)
        CommandRunner::complain(err,
                                QStringLiteral("contact.DAT ends in a partial record, which is left out."));
    return exportTo(line.exportFile, err, [&](QIODevice& out) {
        for (const ContactRecord& contact : contacts.records) {
            const QByteArray card = VCardWriter::card(contact);
            if (out.write(card) != card.size())
                return FileResult::failure(out.errorString());
        }
        return FileResult::success();
    });
}

} // namespace

void CommandRunner::complain(QIODevice& err, const QString& why) {
    err.write(QStringLiteral("quillo: %1\n")
                  .arg(QString(why).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                  .toUtf8());
}

FileResult CommandRunner::enterDataDir(const QString& dir) {
    if (!QDir().mkpath(dir))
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
    switch (line.command) {
    case CommandLine::Command::Help:
        out.write(line.helpText.toUtf8());
        return kDone;
    case CommandLine::Command::Version:
        out.write((line.versionText + QLatin1Char('\n')).toUtf8());
        return kDone;
    case CommandLine::Command::Agenda:
        return agenda(line, now, out, err);
    case CommandLine::Command::Search:
        return search(line, out, err);
    case CommandLine::Command::ExportIcs:
        return exportIcs(line, now, err);
    case CommandLine::Command::ExportVcf:
        return exportVcf(line, err);
    case CommandLine::Command::OpenWindows:
        break;
    }
    return kDone;
}

} // namespace quillo
