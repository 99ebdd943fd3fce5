/*
 * Checks how iCalendar events and vCards get into the planner's files, and how appointments are
 * kept in step with a vdir, a folder of one .ics file per event. Some tests call the import helper
 * below, which reads, places and records events in a fixed time zone; the others go through the
 * command line with run(), feeding the file as standard input. Results are compared as exact
 * journal bytes and summary lines. Much depends on state kept between runs: a sync file remembers
 * which events were imported, so that repeating an import adds nothing and an export knows which
 * items it may remove. Test data has to be written before the import, in a TempWorkDir.
 */
#include "calendar/AppointmentStore.h"
#include "cli/AppointmentSnapshot.h"
#include "cli/CommandLine.h"
#include "cli/CommandRunner.h"
#include "cli/IcsExport.h"
#include "cli/IcsImport.h"
#include "cli/SyncState.h"
#include "cli/VdirExport.h"
#include "common/BackupCopies.h"
#include "contacts/ContactFile.h"
#include "support/ApcalDat.h"
#include "support/TempWorkDir.h"

#include <QBuffer>
#include <QDir>
#include <QtTest>

using namespace quillo;

namespace {

// Its day number is 46376, which is written out in the UIDs and item file names below. Those must
// change along with this date.
const QDate kDay(2026, 12, 20);
// The time matters too: backup copies are named after it, which gives the expected ending
// ".2026-12-20-090000".
const QDateTime kNow(kDay, QTime(9, 0));
// Passed to IcsImport::read() as the local zone, so the expected slots don't depend on the zone of
// the machine running the tests. run() passes no zone, so the timed events written out for it are
// in floating time.
const QTimeZone kBerlin("Europe/Berlin");

// The events are inserted as they are, with no separator, so each block must end in its own CR LF,
// as those from vevent() do. A VTIMEZONE can be passed in front of them in the same way.
QByteArray calendar(const QByteArray& events) {
    QByteArray text =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n" + events + "END:VCALENDAR\r\n";
    return text;
}

// A VEVENT of the properties given, one per line.
QByteArray vevent(const QByteArrayList& properties) {
    // Line ends go between the properties and after the last one, so a property is given without
    // its own.
    return "BEGIN:VEVENT\r\n" + properties.join("\r\n") + "\r\nEND:VEVENT\r\n";
}

// Unlike a list of lines, the whole text is kept here, so the comparisons include the final line
// feed.
struct Ran {
    int status = -1;
    QString out;
    QString err;
};

// The input stands in for standard input and is read when a command is given "-" as its file.
// Commands that read nothing can leave it empty.
Ran run(const QStringList& arguments, const QByteArray& input = {}) {
    QBuffer out, err, in;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    // The data must be set before the buffer is opened, because QBuffer ignores setData() on an
    // open device.
    in.setData(input);
    in.open(QIODevice::ReadOnly);
    Ran ran;
    ran.status = CommandRunner::run(CommandLine::parse(QStringList{QStringLiteral("quillo")} + arguments),
                                    kNow, out, err, &in);
    ran.out = QString::fromUtf8(out.data());
    ran.err = QString::fromUtf8(err.data());
    return ran;
}

// Imports text into the working directory's journal as the command does, in Berlin's time.
IcsImport::Report import(const QByteArray& text, QStringList* broken = nullptr) {
    // Events that can't be read don't stop the import: they are listed in broken, and the
    // occurrences of the rest are passed on. The zone is needed to turn UTC and foreign times into
    // local slots.
    const IcsImport::Events events = IcsImport::read(text, kBerlin);
    if (broken != nullptr)
        *broken = events.broken;
    // Read from disk on every call, so a second import in the same test knows about the first only
    // through what was saved, as a separate run of the program would.
    SyncState state = SyncState::read();
    IcsImport::Report report = IcsImport::place(events.occurrences, state);
    // What was added to the state is saved only when placing succeeded; otherwise the sync file
    // would name events that the journal may not hold. A failure to save replaces the status, so
    // the caller has one place to check.
    if (report.status)
        report.status = state.appendAdded();
    return report;
}

// QVERIFY leaves the function it stands in with a plain return, so this helper has to be void. A
// failure is recorded, but by default the calling test carries on after the call.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that can't be opened reads as empty, so a comparison with non-empty bytes also proves
// that the file exists.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Cuts off as many bytes as the journal had before the import, relying on the journal growing only
// at its end. If nothing was added, the result is empty.
QByteArray journalAfter(const QByteArray& before, const QByteArray& all) {
    return all.mid(before.size());
}

} // namespace

class tst_Imports : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the journal before the import, the events, the exact bytes the import should
    // append, and the summary. A start time maps to a slot by half hours from 7:00, so 9:00 is
    // slot 4; slots 30 to 33 are the day's reminders.
    void eventsGoIntoTheirSlots_data() {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QByteArray>("events");
        QTest::addColumn<QByteArray>("appended");
        QTest::addColumn<QString>("summary");
        using test::ApcalDat;
        const QDate mar8(2026, 3, 8);
        // New York is already on summer time that morning, so 9:00 there is 13:00 UTC. Berlin
        // changes only on 29 March and is still one hour ahead of UTC, which gives 14:00 and slot
        // 14. With New York's winter offset it would be slot 16.
        QTest::newRow("a zone of its name, on the day the US moves its clocks")
            << QByteArray()
            << vevent({"UID:a", "DTSTART;TZID=America/New_York:20260308T090000", "SUMMARY:Call NY"})
            << ApcalDat().line(mar8, 14, "Call NY").bytes() << "1 placed, 0 already there, 0 not placed";
        // The zone's name is known only from the VTIMEZONE in the file. 15:00 at +05:00 is 10:00
        // UTC, or 11:00 in Berlin in December, which is slot 8.
        QTest::newRow("a zone the file defines")
            << QByteArray()
            << QByteArray("BEGIN:VTIMEZONE\r\nTZID:Plus Five\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
                          "TZOFFSETFROM:+0500\r\nTZOFFSETTO:+0500\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n") +
                   vevent({"UID:b", "DTSTART;TZID=Plus Five:20261220T150000", "SUMMARY:Far east"})
            << ApcalDat().line(kDay, 8, "Far east").bytes() << "1 placed, 0 already there, 0 not placed";
        // The same UTC time on two successive days: 06:00 UTC is 7:00 in Berlin on the 28th, slot
        // 0, and 8:00 on the 29th once summer time has begun, slot 2. The offset must be looked up
        // for each date.
        QTest::newRow("UTC, and the local clock's own change to summer time")
            << QByteArray()
            << vevent({"UID:c1", "DTSTART:20260328T060000Z", "SUMMARY:Before"}) +
                   vevent({"UID:c2", "DTSTART:20260329T060000Z", "SUMMARY:After"})
            << ApcalDat().line(QDate(2026, 3, 28), 0, "Before").line(QDate(2026, 3, 29), 2, "After").bytes()
            << "2 placed, 0 already there, 0 not placed";
        // Floating times are taken as they stand. 7:15 goes into the half hour it falls in, slot
        // 0, and its text gets no time. The events at 21:45 and 0:15 become reminders, where the
        // slot no longer tells the time, so it is put in front of the text.
        QTest::newRow("floating time, 21:30 and 21:45")
            << QByteArray()
            << vevent({"UID:d1", "DTSTART:20261220T071500", "SUMMARY:Early"}) +
                   vevent({"UID:d2", "DTSTART:20261220T213000", "SUMMARY:Last"}) +
                   vevent({"UID:d3", "DTSTART:20261220T214500", "SUMMARY:Late"}) +
                   vevent({"UID:d4", "DTSTART:20261220T001500", "SUMMARY:Night"})
            << ApcalDat()
                   .line(kDay, 0, "Early")
                   .line(kDay, 29, "Last")
                   .line(kDay, 30, "9:45 pm Late")
                   .line(kDay, 31, "0:15 am Night")
                   .bytes()
            << "4 placed, 0 already there, 0 not placed";
        // DTEND is exclusive in iCalendar, so an end on the 27th makes the 26th the last day
        // covered. Each day gets a reminder of its own, and the summary counts three placed for a
        // single event.
        QTest::newRow("all day, on every day it covers")
            << QByteArray()
            << vevent(
                   {"UID:e", "DTSTART;VALUE=DATE:20261224", "DTEND;VALUE=DATE:20261227", "SUMMARY:Holidays"})
            << ApcalDat()
                   .line(QDate(2026, 12, 24), 30, "Holidays")
                   .line(QDate(2026, 12, 25), 30, "Holidays")
                   .line(QDate(2026, 12, 26), 30, "Holidays")
                   .bytes()
            << "3 placed, 0 already there, 0 not placed";
        // COUNT=4 yields 1, 8, 15 and 22 December. The excluded 8th is taken out after counting,
        // so three remain and the series isn't extended to the 29th.
        QTest::newRow("recurring, without the excluded date")
            << QByteArray()
            << vevent({"UID:f", "DTSTART;TZID=Europe/Berlin:20261201T100000", "RRULE:FREQ=WEEKLY;COUNT=4",
                       "EXDATE;TZID=Europe/Berlin:20261208T100000", "SUMMARY:Weekly"})
            << ApcalDat()
                   .line(QDate(2026, 12, 1), 6, "Weekly")
                   .line(QDate(2026, 12, 15), 6, "Weekly")
                   .line(QDate(2026, 12, 22), 6, "Weekly")
                   .bytes()
            << "3 placed, 0 already there, 0 not placed";
        // An endless rule needs a limit or expanding it would never finish. Starting in 2097, it
        // gives three dates and stops after 2099.
        QTest::newRow("a rule without an end stops with the calendar's years")
            << QByteArray()
            << vevent({"UID:g", "DTSTART;VALUE=DATE:20971231", "RRULE:FREQ=YEARLY", "SUMMARY:NYE"})
            << ApcalDat()
                   .line(QDate(2097, 12, 31), 30, "NYE")
                   .line(QDate(2098, 12, 31), 30, "NYE")
                   .line(QDate(2099, 12, 31), 30, "NYE")
                   .bytes()
            << "3 placed, 0 already there, 0 not placed";
        // Slot 4 holds another text, which must not be overwritten, and the first reminder slot is
        // in use too. The event therefore goes to slot 31, with its time in the text.
        QTest::newRow("a taken slot sends the event to a reminder")
            << ApcalDat().line(kDay, 4, "Dentist").line(kDay, 30, "Pills").bytes()
            << vevent({"UID:h", "DTSTART:20261220T090000", "SUMMARY:Meeting"})
            << ApcalDat().line(kDay, 31, "9:00 am Meeting").bytes()
            << "1 placed, 0 already there, 0 not placed";
        // Two ways of meeting a used slot: equal text counts as the event itself, so nothing is
        // written for it, while a slot holding only spaces counts as free and is filled.
        QTest::newRow("the same text is already there; blanks are free")
            << ApcalDat().line(kDay, 4, "Meeting").line(kDay, 5, "  ").bytes()
            << vevent({"UID:i1", "DTSTART:20261220T090000", "SUMMARY:Meeting"}) +
                   vevent({"UID:i2", "DTSTART:20261220T093000", "SUMMARY:Coffee"})
            << ApcalDat().line(kDay, 5, "Coffee").bytes() << "1 placed, 1 already there, 0 not placed";
        // An all-day event can only become a reminder, and all four reminder slots are taken. It
        // is reported as not placed rather than put into one of the free half hours, and the
        // journal gets no new bytes.
        QTest::newRow("no reminder slot left")
            << ApcalDat()
                   .line(kDay, 30, "a")
                   .line(kDay, 31, "b")
                   .line(kDay, 32, "c")
                   .line(kDay, 33, "d")
                   .bytes()
            << vevent({"UID:j", "DTSTART;VALUE=DATE:20261220", "SUMMARY:Party"}) << QByteArray()
            << "0 placed, 0 already there, 1 not placed";
        // In the planner's own UIDs the part before the @ is day number and slot, and it outranks
        // the start time: the event at 8:00 would belong in slot 2 but goes to 12. The reminder
        // likewise returns to slot 32 although 30 is free.
        QTest::newRow("the planner's own event goes back to its slot")
            << QByteArray()
            << vevent({"UID:46376-12@quillo-planner", "DTSTART:20261220T080000", "SUMMARY:Lunch"}) +
                   vevent({"UID:46376-32@quillo-planner", "DTSTART;VALUE=DATE:20261220", "SUMMARY:Pills"})
            << ApcalDat().line(kDay, 12, "Lunch").line(kDay, 32, "Pills").bytes()
            << "2 placed, 0 already there, 0 not placed";
        // The journal keeps a text between double quotes on a single line, so double quotes become
        // single ones and a line break becomes a space. The doubled backslash in this literal
        // produces iCalendar's own escape for a line break.
        QTest::newRow("quotes and line breaks as the journal holds them")
            << QByteArray() << vevent({"UID:k", "DTSTART:20261220T100000", "SUMMARY:Say \"hi\"\\nthen go"})
            << ApcalDat().line(kDay, 6, "Say 'hi' then go").bytes()
            << "1 placed, 0 already there, 0 not placed";
        // One event lacks a start and another has an unreadable date; both are left out and the
        // good one still goes in. They don't show up under "not placed", which counts only events
        // that were read but found no room.
        QTest::newRow("a broken event among good ones")
            << QByteArray()
            << vevent({"UID:l1", "SUMMARY:No start"}) +
                   vevent({"UID:l2", "DTSTART:2026XX20", "SUMMARY:Bad date"}) +
                   vevent({"UID:l3", "DTSTART:20261220T110000", "SUMMARY:Good"})
            << ApcalDat().line(kDay, 8, "Good").bytes() << "1 placed, 0 already there, 0 not placed";
    }
    void eventsGoIntoTheirSlots() {
        QFETCH(QByteArray, journal);
        QFETCH(QByteArray, events);
        QFETCH(QByteArray, appended);
        QFETCH(QString, summary);
        test::TempWorkDir dir;
        // Rows with an empty journal leave the file out altogether, so they also test an import
        // into a folder that has no journal yet.
        if (!journal.isEmpty())
            dir.write(QStringLiteral("apcal.dat"), journal);
        const IcsImport::Report report = import(calendar(events));
        QVERIFY2(report.status.ok, qPrintable(report.status.error));
        // Comparing raw bytes checks the order, the quoting and the line ends of the new entries
        // along with their text, and shows that nothing else was added.
        QCOMPARE(journalAfter(journal, dir.read(QStringLiteral("apcal.dat"))), appended);
        QCOMPARE(report.summaryLine(), summary);
        // Importing the same file again adds nothing.
        const QByteArray once = dir.read(QStringLiteral("apcal.dat"));
        import(calendar(events));
        // This holds for every row, including those where events became reminders with a changed
        // text or where nothing could be placed at all.
        QCOMPARE(dir.read(QStringLiteral("apcal.dat")), once);
    }

    // After the move, slot 4 is free and no longer holds the text, so looking at the slot alone
    // would put the meeting back there. Only the remembered UID shows that the event has been
    // imported before.
    void aSecondImportAddsNothingEvenAfterTheUserMovedTheEvent() {
        test::TempWorkDir dir;
        const QByteArray file = calendar(vevent({"UID:m", "DTSTART:20261220T090000", "SUMMARY:Meeting"}));
        import(file);
        // The user moves the meeting to 10:00.
        AppointmentStore::AppendLines(
            {{DayNumber::fromDate(kDay), 4, QString()}, {DayNumber::fromDate(kDay), 6, "Meeting"}});
        // Taken after the user's two lines were appended, so the comparison at the end covers the
        // import alone.
        const QByteArray moved = dir.read(QStringLiteral("apcal.dat"));
        QCOMPARE(import(file).summaryLine(), QStringLiteral("0 placed, 1 already there, 0 not placed"));
        QCOMPARE(dir.read(QStringLiteral("apcal.dat")), moved);
    }

    // Three events with three outcomes: n1 finds slot 4 and all the reminders taken, n2 can't be
    // read, and n3 falls on the next day, which is free. One success is enough for status 0; what
    // was left out is told on the error output.
    void theCommandReportsWhatItCouldNotPlace() {
        test::TempWorkDir dir;
        dir.write(QStringLiteral("apcal.dat"), test::ApcalDat()
                                                   .line(kDay, 30, "a")
                                                   .line(kDay, 31, "b")
                                                   .line(kDay, 32, "c")
                                                   .line(kDay, 33, "d")
                                                   .line(kDay, 4, "Dentist"));
        const QByteArray file = calendar(vevent({"UID:n1", "DTSTART:20261220T090000", "SUMMARY:Meeting"}) +
                                         vevent({"UID:n2", "SUMMARY:Nothing"}) +
                                         vevent({"UID:n3", "DTSTART:20261221T090000", "SUMMARY:Tomorrow"}));
        const Ran ran = run({"--data-dir", dir.path(), "--import-ics", "-"}, file);
        QCOMPARE(ran.status, 0);
        // The one "not placed" is n1. The unreadable n2 is missing from these counts and appears
        // only in the messages, which list skipped events before those without room.
        QCOMPARE(ran.out, QStringLiteral("1 placed, 0 already there, 1 not placed\n"));
        QCOMPARE(ran.err, QStringLiteral(
                              "quillo: the event 'Nothing' (UID n2) has no start that can be read: skipped\n"
                              "quillo: not placed: 2026-12-20 9:00 am Meeting\n"));
    }

    // Covers text of another kind, each format given to the other's command, and a proper calendar
    // whose only event is unusable. The last has its own message, because the file was recognised
    // but nothing in it could be imported. Standard input is called "-" in the messages.
    void inputThatIsNoCalendarIsRefused_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("option");
        QTest::newRow("not iCalendar") << QByteArray("Name,Date\nDentist,2026-12-20\n")
                                       << "quillo: - is not an iCalendar file: nothing imported\n"
                                       << "--import-ics";
        QTest::newRow("a vCard") << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann\r\nEND:VCARD\r\n")
                                 << "quillo: - is not an iCalendar file: nothing imported\n"
                                 << "--import-ics";
        QTest::newRow("only a broken event") << calendar(vevent({"UID:o", "SUMMARY:Nothing"}))
                                             << "quillo: -: the event 'Nothing' (UID o) has no start that "
                                                "can be read: skipped; nothing imported\n"
                                             << "--import-ics";
        QTest::newRow("a calendar as cards") << calendar(vevent({"UID:p", "DTSTART:20261220T090000"}))
                                             << "quillo: - is not a vCard file: nothing imported\n"
                                             << "--import-vcf";
    }
    void inputThatIsNoCalendarIsRefused() {
        QFETCH(QByteArray, input);
        QFETCH(QString, error);
        QFETCH(QString, option);
        test::TempWorkDir dir;
        dir.write(QStringLiteral("apcal.dat"), test::ApcalDat().line(kDay, 4, "Dentist"));
        const Ran ran = run({"--data-dir", dir.path(), option, "-"}, input);
        // Status 2 marks a refused import, whereas an import that merely leaves some events out
        // ends with 0.
        QCOMPARE(ran.status, 2);
        QCOMPARE(ran.err, error);
        QCOMPARE(ran.out, QString());
        // The folder must look as it did before: no sync file and no contact file may be left
        // behind by a refused import.
        QCOMPARE(dir.files(), QStringList({"apcal.dat"}));
    }

    // Depends on the exported UIDs carrying day and slot. Without them, the reminder in slot 31
    // would come back in slot 30, the first free one. Whole files can be compared only because the
    // first journal is in day and slot order and has no overwritten lines; the import writes
    // current texts only.
    void anExportImportedIntoAnEmptyFolderGivesTheSameJournal() {
        test::TempWorkDir first;
        first.write(QStringLiteral("apcal.dat"), test::ApcalDat()
                                                     .line(kDay, 0, "Dentist")
                                                     .line(kDay, 14, "Call Ann")
                                                     .line(kDay, 31, "Take the pills")
                                                     .line(kDay.addDays(1), 29, "Late show"));
        QCOMPARE(run({"--export-ics", first.filePath("out.ics")}).status, 0);
        const QByteArray exported = first.read(QStringLiteral("out.ics"));
        test::TempWorkDir second;
        // The second folder is named on the command line, and the calendar arrives through
        // standard input, so nothing but the exported bytes connects the two folders.
        QCOMPARE(run({"--data-dir", second.path(), "--import-ics", "-"}, exported).out,
                 QStringLiteral("4 placed, 0 already there, 0 not placed\n"));
        QCOMPARE(second.read(QStringLiteral("apcal.dat")), first.read(QStringLiteral("apcal.dat")));
    }

    // Four cards, one for each outcome to be counted: a full card that is added, one that is added
    // after changes to its name, one without a personal name that is skipped, and a repeat of the
    // first.
    void cardsBecomeContacts() {
        test::TempWorkDir dir;
        const QByteArray cards =
            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\nFN:Ann Lee\r\nORG:Acme;Sales\r\nTITLE:Buyer\r\n"
            "ADR;TYPE=WORK:;Suite 5;1 Main St;Springfield;il;62701;USA\r\n"
            "TEL;TYPE=WORK,VOICE:555-0100\r\nTEL;TYPE=FAX:555-0101\r\nTEL;TYPE=HOME:555-0102\r\n"
            "TEL;TYPE=CELL:555-0103\r\nNOTE:Likes tea\\, not coffee\r\nEND:VCARD\r\n"
            // Version 2.1 types, a name too long for its field and a letter Windows-1252 lacks.
            "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Kowalski;\xc5\x81ukasz Maximilian "
            "Alexander\r\nTEL;HOME:1\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Acme Inc.\r\nORG:Acme\r\nEND:VCARD\r\n"
            // The first card again.
            "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Lee;Ann\r\nORG:Acme\r\nEND:VCARD\r\n";
        // The repeat has the same first name, last name and company as the first card but no
        // title, address or phones. It still counts as already there, so those other fields play
        // no part in the comparison.
        const Ran ran = run({"--data-dir", dir.path(), "--import-vcf", "-"}, cards);
        QCOMPARE(ran.status, 0);
        // Both notes about changed fields come from the second card: its first name was cut, and
        // its first letter was replaced. The counts are fields, not cards.
        QCOMPARE(ran.out, QStringLiteral("2 added, 1 already there, 1 skipped; 1 field(s) cut to fit, 1 with "
                                         "characters replaced by ?\n"));
        QCOMPARE(ran.err,
                 QStringLiteral("quillo: the card 'Acme Inc.' has no first or last name: skipped\n"));
        const ContactFile::Records read = ContactFile::readAll();
        QCOMPARE(read.records.size(), 2);
        // Records are expected in the order of the cards. In this one the suite and street come
        // from the second and third parts of ADR, the state is put in capitals, only the first
        // part of ORG is used, and the CELL number goes into the ModemPhone field.
        const ContactRecord& ann = read.records[0];
        const QStringList annFields = {
            ann.trimmed(ContactField::FirstName),  ann.trimmed(ContactField::LastName),
            ann.trimmed(ContactField::TitleName),  ann.trimmed(ContactField::CompanyName),
            ann.trimmed(ContactField::StreetName), ann.trimmed(ContactField::SuiteName),
            ann.trimmed(ContactField::CityName),   ann.trimmed(ContactField::StateName),
            ann.trimmed(ContactField::ZipCode),    ann.trimmed(ContactField::OfficePhone),
            ann.trimmed(ContactField::FaxPhone),   ann.trimmed(ContactField::HomePhone),
            ann.trimmed(ContactField::ModemPhone), ann.trimmed(ContactField::Fact1)};
        QCOMPARE(annFields, QStringList({"Ann", "Lee", "Buyer", "Acme", "1 Main St", "Suite 5", "Springfield",
                                         "IL", "62701", "555-0100", "555-0101", "555-0102", "555-0103",
                                         "Likes tea, not coffee"}));
        // The full first name has 27 characters and is cut to 20, which ends it after "Al". The
        // Polish letter is two bytes in UTF-8 but becomes a single question mark, so it takes up
        // one position.
        QCOMPARE(read.records[1].trimmed(ContactField::FirstName), QStringLiteral("?ukasz Maximilian Al"));
        // Version 2.1 writes the phone type as a bare HOME without "TYPE=", and it must still
        // select the home number.
        QCOMPARE(read.records[1].trimmed(ContactField::HomePhone), QStringLiteral("1"));
        // The file is records of a fixed size and nothing else, so its length shows that the
        // skipped card and the repeated one left no record behind.
        QCOMPARE(dir.read(QStringLiteral("contact.DAT")).size(), 2 * ContactRecord::kSize);
    }

    // The imports write into the files themselves, so the copy must be the old bytes, not a
    // second name of the file that would grow with it; an import that adds nothing keeps none.
    void importsKeepTheFilesAsTheyStoodFirst_data() {
        // The last column names the files the command changes, each of which must get a copy. A
        // calendar import changes the journal and the sync file; cards change the contact file
        // alone.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("calendar") << "--import-ics"
                                  << calendar(vevent({"UID:k", "DTSTART:20261220T090000", "SUMMARY:Meeting"}))
                                  << QStringList({"apcal.dat", "sync.dat"});
        QTest::newRow("cards") << "--import-vcf"
                               << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann\r\nEND:VCARD\r\n")
                               << QStringList({"contact.DAT"});
    }
    void importsKeepTheFilesAsTheyStoodFirst() {
        QFETCH(QString, command);
        QFETCH(QByteArray, input);
        QFETCH(QStringList, kept);
        test::TempWorkDir dir;
        dir.write(QStringLiteral("apcal.dat"), test::ApcalDat().line(kDay, 0, "Dentist"));
        // An earlier import is needed to bring the sync file into existence; otherwise there would
        // be no old version of it to keep. Its event is on another day, so it doesn't get in the
        // way of the one under test.
        QCOMPARE(run({"--import-ics", "-"},
                     calendar(vevent({"UID:first", "DTSTART:20261221T090000", "SUMMARY:Earlier"})))
                     .status,
                 0);
        // The import just made may have left copies of its own. They are removed so that the
        // copies found later can only come from the command under test.
        QDir(dir.filePath(BackupCopies::kFolderName)).removeRecursively();
        // Gives the contact file an earlier content as well, with a name that differs from the
        // imported card's, so that the card is added and not taken for a repeat.
        ContactRecord bo;
        bo.firstName = QStringLiteral("Bo");
        QVERIFY(ContactFile::add(bo).status);
        QHash<QString, QByteArray> before;
        for (const QString& name : kept)
            before.insert(name, dir.read(name));

        QCOMPARE(run({command, "-"}, input).status, 0);
        for (const QString& name : kept) {
            // The live file must have changed; if it had not, a copy equal to the old bytes would
            // prove nothing.
            QVERIFY2(dir.read(name) != before[name], qPrintable(name));
            const QStringList copies = BackupCopies::copiesOf(name);
            QCOMPARE(copies, QStringList({name + QStringLiteral(".2026-12-20-090000")}));
            // This is the check that catches a copy sharing its data with the live file: such a
            // copy would now contain the appended entries too.
            QCOMPARE(readFile(dir.filePath(BackupCopies::kFolderName + u'/' + copies.first())), before[name]);
        }
        QCOMPARE(run({command, "-"}, input).status, 0);
        for (const QString& name : kept)
            QCOMPARE(BackupCopies::copiesOf(name).size(), 1);
    }

    void anImportThatCannotKeepItsCopyChangesNothing() {
        test::TempWorkDir dir;
        dir.write(QStringLiteral("apcal.dat"), test::ApcalDat().line(kDay, 0, "Dentist"));
        // A plain file under the folder's name keeps the backups folder from being created, so
        // making the copy has to fail.
        dir.write(BackupCopies::kFolderName, "a file where the folder would go");
        const Ran ran = run({"--import-ics", "-"},
                            calendar(vevent({"UID:k", "DTSTART:20261220T090000", "SUMMARY:Meeting"})));
        // The copy comes before any change, so its failure stops the import while everything is
        // still as it was. The checks below confirm this for both files: the journal keeps its
        // bytes and no sync file appears.
        QCOMPARE(ran.status, 2);
        QCOMPARE(
            ran.err,
            QStringLiteral(
                "quillo: no copy of apcal.dat could be kept, nothing imported: backups is not a folder\n"));
        QCOMPARE(dir.read(QStringLiteral("apcal.dat")), test::ApcalDat().line(kDay, 0, "Dentist").bytes());
        QVERIFY(!QFile::exists(dir.filePath(SyncState::kFileName)));
    }

    // Follows one folder through four steps: a first export, a repeat on the next day, a changed
    // and an erased appointment, and a last look at which files remain.
    void theVdirChangesOnlyWhatChanged() {
        test::TempWorkDir dir;
        dir.write(QStringLiteral("apcal.dat"),
                  test::ApcalDat().line(kDay, 0, "Dentist").line(kDay, 14, "Call Ann"));
        const QString vdir = dir.filePath(QStringLiteral("vdir"));
        // The folder is made by hand only because an item is put into it before the first export;
        // the export can create it itself, as the next test shows.
        QDir().mkpath(vdir);
        // An item from elsewhere that was never imported is not the planner's to remove.
        const QByteArray foreign =
            calendar(vevent({"UID:x@elsewhere", "DTSTART:20261220T090000", "SUMMARY:Theirs"}));
        writeFile(vdir + QStringLiteral("/x.ics"), foreign);
        // The two written are the appointments in slots 0 and 14. The item from elsewhere isn't in
        // any of the three counts.
        QCOMPARE(run({"--export-vdir", vdir}).out, QStringLiteral("2 written, 0 unchanged, 0 removed\n"));
        // An item's file is named after its UID: day number, slot, and the planner's suffix. A
        // changed text therefore rewrites the same file instead of adding another.
        const QString dentist = vdir + QStringLiteral("/46376-0@quillo-planner.ics");
        const QByteArray written = readFile(dentist);
        QVERIFY(written.contains("SUMMARY:Dentist"));
        // A later export with another stamp leaves the files as they are.
        QBuffer out, err;
        // Calls the runner directly because run() always uses kNow, and this export has to happen
        // at a later time.
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        CommandRunner::run(CommandLine::parse({"quillo", "--export-vdir", vdir}), kNow.addDays(1), out, err);
        QCOMPARE(out.data(), QByteArray("0 written, 2 unchanged, 0 removed\n"));
        QCOMPARE(readFile(dentist), written);
        AppointmentStore::AppendLines(
            {{DayNumber::fromDate(kDay), 0, "Dentist at 7"}, {DayNumber::fromDate(kDay), 14, ""}});
        // Slot 0 has a new text, so its item is rewritten. Slot 14 was emptied, so its item is
        // deleted.
        QCOMPARE(run({"--export-vdir", vdir}).out, QStringLiteral("1 written, 0 unchanged, 1 removed\n"));
        QVERIFY(readFile(dentist).contains("SUMMARY:Dentist at 7"));
        QCOMPARE(QDir(vdir).entryList(QDir::Files), QStringList({"46376-0@quillo-planner.ics", "x.ics"}));
    }

    // Here an item from elsewhere is imported, which changes its standing: from then on the
    // planner treats it as the item of one of its own appointments, without making a second file
    // for it.
    void theVdirBringsInOnlyWhatCameFromElsewhere() {
        test::TempWorkDir dir;
        dir.write(QStringLiteral("apcal.dat"), test::ApcalDat().line(kDay, 0, "Dentist"));
        const QString vdir = dir.filePath(QStringLiteral("vdir"));
        // Fills the folder with the planner's own Dentist item, so that the import has to
        // recognise it as well as bring in the new one.
        QCOMPARE(run({"--export-vdir", vdir}).status, 0);
        writeFile(vdir + QStringLiteral("/x.ics"),
                  calendar(vevent({"UID:x@elsewhere", "DTSTART:20261220T090000", "SUMMARY:Theirs"})));
        writeFile(vdir + QStringLiteral("/junk.ics"), "not a calendar");
        const Ran first = run({"--import-vdir", vdir});
        // Placed is the item from elsewhere; already there is Dentist, which the planner exported
        // itself. A file that isn't a calendar is named on the error output and doesn't hold up
        // the others.
        QCOMPARE(first.out, QStringLiteral("1 placed, 1 already there, 0 not placed\n"));
        QVERIFY(first.err.contains(QStringLiteral("junk.ics is not an iCalendar file: left out")));
        const QByteArray journal = dir.read(QStringLiteral("apcal.dat"));
        // The event at 9:00 is expected in slot 4 as the last line of the journal, under its plain
        // text.
        QVERIFY(journal.endsWith(test::ApcalDat().line(kDay, 4, "Theirs").bytes()));
        // The imported event keeps its own item: no second one under the planner's UID.
        QCOMPARE(run({"--export-vdir", vdir}).out, QStringLiteral("0 written, 1 unchanged, 0 removed\n"));
        // The junk file is still there: an export doesn't clear away files it knows nothing about.
        QCOMPARE(QDir(vdir).entryList(QDir::Files),
                 QStringList({"46376-0@quillo-planner.ics", "junk.ics", "x.ics"}));
        // By now both events are known, one by the planner's own UID and one from the earlier
        // import, and the journal must not grow.
        QCOMPARE(run({"--import-vdir", vdir}).out,
                 QStringLiteral("0 placed, 2 already there, 0 not placed\n"));
        QCOMPARE(dir.read(QStringLiteral("apcal.dat")), journal);
        // And it goes out under its own UID in a calendar file too.
        QVERIFY(run({"--export-ics", "-"}).out.contains(QStringLiteral("UID:x@elsewhere")));
        // Erased in the planner, its item goes.
        AppointmentStore::AppendLine({DayNumber::fromDate(kDay), 4, QString()});
        // The item removed is x.ics. In the test before this one, a file of the same name and UID
        // had to stay because it had never been imported; the import is what allows the planner to
        // delete it.
        QCOMPARE(run({"--export-vdir", vdir}).out, QStringLiteral("0 written, 1 unchanged, 1 removed\n"));
    }
};

// These tests need no display, so the main function sets up a QCoreApplication only. The generated
// code for the class above is included after it.
QTEST_GUILESS_MAIN(tst_Imports)
#include "tst_imports.moc"
