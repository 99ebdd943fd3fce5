/*
 * Runs the planner's command line in-process against files in a temporary folder and checks exit
 * status, output lines and error text. A test writes its data files into a TempWorkDir, calls
 * run(), and compares the returned Ran with literal output. No folder is passed on the command
 * line, so the commands work in the current directory, and the TempWorkDir must exist before run()
 * is called. The clock is fixed at kNow, which makes "today" and every expected date constant.
 * Letter folding is tested on SearchWords directly, without files or a command.
 */
#include "cli/CommandLine.h"
#include "cli/CommandRunner.h"
#include "cli/SearchWords.h"
#include "common/BackupCopies.h"
#include "common/DataFile.h"
#include "contacts/ContactFixtures.h"
#include "projects/ProjectFile.h"
#include "support/ApcalDat.h"
#include "support/RemDat.h"
#include "support/TempWorkDir.h"
#include "support/TodoDat.h"

#include <QBuffer>
#include <QtTest>

using namespace quillo;

namespace {

// Many expected strings spell this day out as 2026-12-20, and busyJournal() holds a raw line whose
// day number, 46376, is this same day. Changing the date means changing those too.
const QDate kToday(2026, 12, 20);
const QDateTime kNow(kToday, QTime(9, 0));

// Status starts at -1, a value no test here expects, so a Ran that was never filled in can't pass
// for a result.
struct Ran {
    int status = -1;
    QStringList out;
    QString err;
};

// Puts a program name in front, as argv would have it, because parse() is given the whole argument
// list. Output is cut into lines so that tests can compare a QStringList.
Ran run(const QStringList& arguments) {
    QBuffer out, err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    Ran ran;
    ran.status = CommandRunner::run(CommandLine::parse(QStringList{QStringLiteral("quillo")} + arguments),
                                    kNow, out, err);
    ran.out = QString::fromUtf8(out.data()).split(QLatin1Char('\n'));
    // Splitting empty output still gives one empty string, so this also turns "nothing printed"
    // into an empty list. "a\nb\n" splits into "a", "b" and "", and only the last is dropped; a
    // missing final line feed would go unnoticed here.
    if (ran.out.last().isEmpty())
        ran.out.removeLast(); // every line ends with a line feed
    ran.err = QString::fromUtf8(err.data());
    return ran;
}

// A day as the journal leaves it after some editing: overwritten slots, an erased one, a reminder
// and a line from an older single-byte version of the program.
QByteArray busyJournal() {
    // The order of these calls is part of the data, since a later line for the same day and slot
    // replaces an earlier one. What should remain for the day is slot 0 with its second text,
    // slots 10 and 29, and reminder slot 31; slots 14 and 30 end up blank.
    return test::ApcalDat()
        .line(kToday, 0, "Dentist")
        .line(kToday, 14, "Call Ann")
        .line(kToday.addDays(-1), 4, "Yesterday's meeting")
        .line(kToday, 0, "Dentist, Dr. Lee") // the last line of a slot wins
        .line(kToday, 14, " ")               // erased in the month view
        .line(kToday, 31, "Take the pills")
        .line(kToday, 30, "")
        .raw(QByteArray::number(46376) + ",29,\"Caf\xe9 with J\xfcrgen\"\r\n") // Windows-1252
        .line(kToday, 10, "Lunch")
        .raw("not a line\r\n")
        .bytes();
}

} // namespace

class tst_Commands : public QObject {
    Q_OBJECT

private slots:
    // Slots are half hours from 7:00 AM, so slot 0 prints as 7:00 AM, slot 10 as 12:00 PM and slot
    // 29 as 9:30 PM. Slot 31 is a reminder, listed without a time under its own heading. The
    // agenda follows slot order, not the order of lines in the journal, where slot 10 comes last.
    void agendaPrintsTheDayAsTheStoreHoldsIt() {
        test::TempWorkDir dir;
        dir.write(QStringLiteral("apcal.dat"), busyJournal());
        const Ran ran = run({QStringLiteral("--agenda"), QStringLiteral("2026-12-20")});
        QCOMPARE(ran.status, 0);
        QCOMPARE(ran.out, QStringList({"7:00 AM  Dentist, Dr. Lee", "12:00 PM  Lunch",
                                       QString::fromUtf8("9:30 PM  Caf\u00e9 with J\u00fcrgen"),
                                       "Reminders:", "  Take the pills"}));
        QCOMPARE(ran.err, QString());
        // Without a date it is the clock's day; a day with nothing prints nothing.
        QCOMPARE(run({QStringLiteral("--agenda")}).out, ran.out);
        // The line for this day stands between lines of the next day in the journal, so days need
        // not be stored together. No "Reminders:" heading is expected when a day has none.
        const Ran yesterday = run({QStringLiteral("--agenda"), QStringLiteral("2026-12-19")});
        QCOMPARE(yesterday.out, QStringList({"9:00 AM  Yesterday's meeting"}));
        QCOMPARE(run({QStringLiteral("--agenda"), QStringLiteral("2026-12-21")}).out, QStringList());
    }

    void agendaWithoutStoreIsAnEmptyDay() {
        test::TempWorkDir dir;
        const Ran ran = run({QStringLiteral("--agenda")});
        QCOMPARE(ran.status, 0);
        QCOMPARE(ran.out, QStringList());
        QVERIFY(!dir.exists(QStringLiteral("apcal.dat"))); // reading creates nothing
    }

    // The rows cover days that don't exist, other ways of writing a date, missing leading zeros, a
    // word, and "-1", which could be mistaken for an option. Only a real date in the form
    // yyyy-MM-dd is accepted. Each row is named after its date, so a failure shows which one it
    // was.
    void agendaRefusesBadDates_data() {
        QTest::addColumn<QString>("date");
        for (const char* date :
             {"2026-02-30", "2026-13-01", "20261220", "12/20/2026", "2026-1-5", "tomorrow", "-1"})
            QTest::newRow(date) << QString::fromLatin1(date);
    }
    void agendaRefusesBadDates() {
        QFETCH(QString, date);
        test::TempWorkDir dir;
        // A refusal gives status 2, nothing on the output and exactly one line of error text, so a
        // script can tell it from an empty day, which gives status 0.
        const Ran ran = run({QStringLiteral("--agenda"), date});
        QCOMPARE(ran.status, 2);
        QCOMPARE(ran.out, QStringList());
        QCOMPARE(ran.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(ran.err.startsWith(QStringLiteral("quillo: ")), qPrintable(ran.err));
    }

    void agendaReportsAnUnreadableStore() {
        test::TempWorkDir dir;
        // A folder under the store's name exists but can't be read as a file. That separates this
        // case from a missing store, which counts as an empty day with status 0.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("apcal.dat")));
        const Ran ran = run({QStringLiteral("--agenda")});
        QCOMPARE(ran.status, 2);
        QCOMPARE(ran.err.count(QLatin1Char('\n')), 1);
        QVERIFY(ran.err.contains(QStringLiteral("apcal.dat")));
    }

    // Fixes both what is found and the order it is printed in: appointments from the latest day to
    // the earliest and by slot within a day, then tasks, notes, projects and contacts. Each store
    // also holds something that must not appear.
    void searchFindsEveryKindOfEntry() {
        test::TempWorkDir dir;
        dir.write(QStringLiteral("apcal.dat"),
                  test::ApcalDat()
                      .line(kToday.addDays(-3), 2, "Dentist check-up")
                      .line(kToday, 30, "dentist: bring the card")
                      .line(kToday, 1, "Team meeting")
                      .line(kToday, 4, "DENTIST with Ann")
                      .line(kToday.addDays(7), 0, "Dentist, old text")
                      .line(kToday.addDays(7), 0, "Dentist again") // only the current text counts
                      .line(kToday.addDays(-5), 6, "Dentist gone")
                      .line(kToday.addDays(-5), 6, " ")); // erased: not an appointment any more
        // The accented letter must match the plain "DENTIST" searched for. The task is the second
        // in the file and is reported as "task 2", so numbering starts at 1.
        dir.write(QStringLiteral("TODO.dat"),
                  test::TodoDat().task("Pay the rent").task("Phone the d\u00e9ntist", "1", true));
        // The match is in a note of two lines; the result has to stay on one output line, so its
        // line break is printed as a space.
        dir.write(QStringLiteral("rem.dat"),
                  test::RemDat().note("Milk").note("Dentist's card\nin the drawer"));
        ProjectList projects;
        // Row 0 carries the project's own name, which is why its result shows "Garden" twice: once
        // as the place and once as the text. Row 4 below is reported as "Garden, task 4", its
        // index unchanged.
        projects[2].rows[0] = {QStringLiteral("Garden"), QStringLiteral("06-30"),
                               QStringLiteral("Ask the dentist"), 0};
        projects[2].rows[4] = {QStringLiteral("Buy seeds"), QStringLiteral("04-15"),
                               QStringLiteral("dentist's tip"), 0};
        projects[5].rows[1] = {QStringLiteral("Dentist"), {}, {}, 0}; // a slot not in use is not searched
        // Takes no path and writes to the current directory, which is where the search will look.
        QVERIFY(ProjectFile::write(projects));
        ContactRecord lee =
            test::contact(QStringLiteral("Anna"), QStringLiteral("Lee"), QStringLiteral("Lee Dental Care"), 0,
                          {}, QStringLiteral("555-0100"));
        // The searched word is only in this contact's title; the name and company "Lee Dental
        // Care" don't contain it. Bob Dent, written next, has just the beginning of the word and
        // must stay out of the results.
        lee.titleName = QStringLiteral("D\u00e9ntist");
        dir.write(QStringLiteral("contact.DAT"),
                  test::contactFile({test::contact(QStringLiteral("Bob"), QStringLiteral("Dent")), lee}));

        const Ran ran = run({QStringLiteral("--search"), QStringLiteral("DENTIST")});
        QCOMPARE(ran.status, 0);
        QCOMPARE(ran.err, QString());
        QCOMPARE(ran.out,
                 QStringList({
                     "Appointments  2026-12-27 7:00 AM  Dentist again",
                     "Appointments  2026-12-20 9:00 AM  DENTIST with Ann",
                     "Appointments  2026-12-20 reminder  dentist: bring the card",
                     "Appointments  2026-12-17 8:00 AM  Dentist check-up",
                     QString::fromUtf8("Day Planner  task 2  Phone the d\u00e9ntist"),
                     "Quick Notes  note 2  Dentist's card in the drawer",
                     "Project Planner  Garden  Garden  06-30  Ask the dentist",
                     "Project Planner  Garden, task 4  Buy seeds  04-15  dentist's tip",
                     QString::fromUtf8("Contact Tracker  Anna Lee  D\u00e9ntist  Lee Dental Care  555-0100"),
                 }));

        // Every word must be there, wherever in the entry; names are searched too.
        QCOMPARE(run({QStringLiteral("--search"), QStringLiteral("ann"), QStringLiteral("dentist")}).out,
                 QStringList({"Appointments  2026-12-20 9:00 AM  DENTIST with Ann",
                              QString::fromUtf8(
                                  "Contact Tracker  Anna Lee  D\u00e9ntist  Lee Dental Care  555-0100")}));
        // One argument holding a space is accepted as well as separate ones, and the two words may
        // come from different fields, here the first and the last name.
        QCOMPARE(run({QStringLiteral("--search"), QStringLiteral("bob dent")}).out,
                 QStringList({"Contact Tracker  Bob Dent"}));
        // "dentist" alone matches many entries, but "zebra" is nowhere, so nothing qualifies. A
        // search without results gives status 1, unlike the 2 used for errors.
        const Ran none =
            run({QStringLiteral("--search"), QStringLiteral("dentist"), QStringLiteral("zebra")});
        QCOMPARE(none.status, 1);
        QCOMPARE(none.out, QStringList());
    }

    void searchFoldsLettersAsReadersDo_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QByteArray>("stored"); // the text as a journal line may hold it
        // When a row gives no stored bytes, the text's own bytes are used, so those rows test
        // matchesStored() on UTF-8. Only a row with a separate value tests the single-byte form.
        const auto row = [](const char* words, const char* text, bool found, QByteArray stored = {}) {
            QTest::newRow(words) << QString::fromUtf8(words) << QString::fromUtf8(text) << found
                                 << (stored.isEmpty() ? QByteArray(text) : stored);
        };
        row("DENTIST", "dentist at 9", true);
        row("ann dentist", "Dentist with ANN", true);
        row("dentist ann", "Dentist with Bob", false);
        row("caf\u00e9", "CAFE au lait", true);
        // Here the two columns differ: the same text is UTF-8 for matches() and single bytes, 0xe9
        // and 0xfc, for matchesStored(). Both must find the word.
        row("J\u00dcRGEN", "Caf\u00e9 with J\u00fcrgen", true, "Caf\xe9 with J\xfcrgen"); // Windows-1252
        row("\u0436", "zh and cafe", false); // a word beyond ASCII is in no ASCII text
        row("\u0416\u0423\u041a", "\u0436\u0443\u043a", true);
        row("cafe", "Caf\u00e9 with J\u00fcrgen", true);
        row("MULLER", "Herr M\u00fcller", true);
        row("strasse", "Hauptstra\u00dfe 5", true);
        row("STRASSE", "HAUPTSTRA\u1e9eE 5", true);
        // Letters such as the crossed L have no Unicode decomposition into a base letter and a
        // mark, so removing accents alone would not reach "lodz". The rows down to the dotless i
        // are of this kind, and some become two letters, as AE and TH do.
        row("lodz", "\u0141\u00f3d\u017a", true);
        row("\u0142\u00f3d\u017a", "LODZ", true);
        row("oresund", "\u00d8resund", true);
        row("aeble", "\u00c6ble", true);
        row("oeuvre", "\u0152uvre", true);
        row("dakovica", "\u0110akovica", true);
        row("thorn", "\u00deorn and \u00fe", true);
        row("istanbul", "\u0131stanbul", true);
        row("strase", "Stra\u00dfe", false); // a folded letter is whole
        row("l", "\u00d8", false);
    }
    void searchFoldsLettersAsReadersDo() {
        QFETCH(QString, words);
        QFETCH(QString, text);
        QFETCH(bool, found);
        QFETCH(QByteArray, stored);
        // The whole phrase goes in as one list element, so SearchWords has to split "ann dentist"
        // into words itself; the row with the words in the other order depends on that.
        const SearchWords search({words});
        QCOMPARE(search.matches(text), found);
        QCOMPARE(search.matchesStored(stored), found);
        QCOMPARE(search.matchesStored(stored), found); // remembered, the same
    }

    // The last line of a day and slot is its text, whether or not an earlier one matched.
    void searchTakesTheLastTextOfASlot() {
        test::TempWorkDir dir;
        // Each slot is one case: slot 3 stops matching, slot 4 starts to match, slot 5 matches
        // twice and must show the later text, and slot 6 is blanked after a line that can't be
        // parsed. Only slots 4 and 5, at 9:00 and 9:30, should be reported.
        dir.write(QStringLiteral("apcal.dat"), test::ApcalDat()
                                                   .line(kToday, 3, "Dentist")
                                                   .line(kToday, 3, "Gym") // no longer the dentist
                                                   .line(kToday, 4, "Gym")
                                                   .line(kToday, 4, "Dentist") // now the dentist
                                                   .line(kToday, 5, "Dentist")
                                                   .line(kToday, 5, "DENTIST, moved")
                                                   .line(kToday, 6, "Dentist")
                                                   .raw("not a line\r\n")
                                                   .line(kToday, 6, " "));
        QCOMPARE(run({QStringLiteral("--search"), QStringLiteral("dentist")}).out,
                 QStringList({"Appointments  2026-12-20 9:00 AM  Dentist",
                              "Appointments  2026-12-20 9:30 AM  DENTIST, moved"}));
    }

    void searchWithoutFilesFindsNothing() {
        test::TempWorkDir dir;
        const Ran ran = run({QStringLiteral("--search"), QStringLiteral("x")});
        QCOMPARE(ran.status, 1);
        // A user who reads an empty folder is told where the planner keeps its files.
        QCOMPARE(ran.err, QStringLiteral("quillo: no planner files in %1 (the menu's planner keeps them in "
                                         "%2: use --user-data)\n")
                              .arg(QDir::currentPath(), CommandLine::userDataDir()));
        QCOMPARE(dir.files(), QStringList()); // nothing is created by looking
    }

    void searchLeavesTheBackupsOut() {
        test::TempWorkDir dir;
        dir.write(QStringLiteral("apcal.dat"), test::ApcalDat().line(kToday, 4, "Dentist"));
        dir.write(QStringLiteral("TODO.dat"), test::TodoDat().task("Phone the dentist"));
        dir.write(QStringLiteral("rem.dat"), test::RemDat().note("Dentist's card"));
        dir.write(QStringLiteral("contact.DAT"),
                  test::contactFile({test::contact(QStringLiteral("Bob"), QStringLiteral("Dentist"))}));
        // Shows first that these files do produce results. Without it, the empty result further
        // down could come from badly written test data.
        QCOMPARE(run({QStringLiteral("--search"), QStringLiteral("dentist")}).status, 0);
        // The same files kept in the backups folder, and emptied where they live.
        for (const QString& name : QStringList{"apcal.dat", "TODO.dat", "rem.dat", "contact.DAT"}) {
            // The copy has to be made before the file is emptied, or it would be empty too. After
            // the loop the word stands only in the backups folder, so a hit could come from
            // nowhere else.
            QVERIFY(BackupCopies::keep(name, kNow).status);
            QVERIFY(DataFile::replace(name, QByteArray()));
        }
        const Ran ran = run({QStringLiteral("--search"), QStringLiteral("dentist")});
        QCOMPARE(ran.out, QStringList());
        QCOMPARE(ran.status, 1);
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The include after it is
// required because a class with Q_OBJECT is defined in this .cpp file and its generated code must
// be compiled along with it.
QTEST_GUILESS_MAIN(tst_Commands)
#include "tst_commands.moc"
