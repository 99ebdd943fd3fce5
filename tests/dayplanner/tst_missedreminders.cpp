/*
 * Checks how reminders missed since the last start are worked out and how the new start is put on
 * record. Each test runs in a working directory of its own, where it lays out the last-start file
 * and the journal it needs, then builds a MissedReminders for a fixed today, compares its text and
 * calls recordStart(). The order matters: once today is on file, a MissedReminders built anew
 * finds nothing missed. The first test covers the format of the last-start file alone.
 */
#include "common/DayNumber.h"
#include "dayplanner/LastStartFile.h"
#include "dayplanner/MissedReminders.h"
#include "support/ApcalDat.h"
#include "support/TempWorkDir.h"

#include <QDir>
#include <QTest>

using namespace quillo;
using quillo::test::ApcalDat;
using quillo::test::TempWorkDir;

namespace {

const QDate kToday(2026, 12, 20); // a Sunday
int todayNumber() {
    return DayNumber::fromDate(kToday);
}

QByteArray dayLine(const QDate& date) {
    return QByteArray::number(DayNumber::fromDate(date)) + "\r\n";
}

} // namespace

class tst_MissedReminders : public QObject {
    Q_OBJECT
private slots:
    void readsTheLastStart_data();
    void readsTheLastStart();
    void showsTheDaysSinceTheLastStart_data();
    void showsTheDaysSinceTheLastStart();
    void aStartThatCannotBeRecordedFails();
    void anUnreadableJournalKeepsTheLastStart();
};

void tst_MissedReminders::readsTheLastStart_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("day"); // -1: none
    QTest::newRow("as written") << QByteArray("46376\r\n") << 46376;
    QTest::newRow("bare line feed") << QByteArray("46376\n") << 46376;
    QTest::newRow("no line break") << QByteArray("46376") << 46376;
    // Split in two because a hex escape runs on over every hex digit after it; in one literal,
    // \xBF would swallow the 46376.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "46376\r\n")
                                     << 46376;
    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("words") << QByteArray("yesterday\r\n") << -1;
    QTest::newRow("negative") << QByteArray("-3\r\n") << -1;
    QTest::newRow("two lines") << QByteArray("46376\r\n46377\r\n") << -1;
    QTest::newRow("blank inside") << QByteArray("46 376\r\n") << -1;
    QTest::newRow("too many digits") << QByteArray("123456789\r\n") << -1;
    QTest::newRow("longer than any day number") << QByteArray(100, '1') << -1;
}

void tst_MissedReminders::readsTheLastStart() {
    QFETCH(QByteArray, file);
    QFETCH(int, day);
    TempWorkDir dir;
    dir.write(LastStartFile::kFileName, file);
    const LastStartFile::ReadResult read = LastStartFile::read();
    // No day reads as -1, the value the column uses for a refusal, so one number settles all four
    // checks: 46376 wants ok() and no error, -1 wants damaged() and an error text.
    QCOMPARE(read.day.value_or(-1), day);
    QCOMPARE(read.ok(), day >= 0);
    QCOMPARE(read.damaged(), day < 0);
    QCOMPARE(read.error.isEmpty(), day >= 0);

    // Writing replaces the whole content, whatever was there: after the row of 100 digits, just
    // the seven bytes of 46400 and its line break may remain.
    QVERIFY(LastStartFile::write(46400));
    QCOMPARE(dir.read(LastStartFile::kFileName), QByteArray("46400\r\n"));
    QCOMPARE(LastStartFile::read().day, std::optional<int>(46400));
}

void tst_MissedReminders::showsTheDaysSinceTheLastStart_data() {
    QTest::addColumn<QByteArray>("lastStart"); // empty: no laststart.dat
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("lastStartAfter");

    const QByteArray today = dayLine(kToday);
    // Reminders on every day from 45 days ago to tomorrow, so each case shows which it takes.
    ApcalDat everyDay;
    for (int back = 45; back >= -1; --back)
        everyDay.line(kToday.addDays(-back), 31, QStringLiteral("%1 days ago").arg(back));

    QTest::newRow("first start ever") << QByteArray() << everyDay.bytes() << QString() << today;
    QTest::newRow("started yesterday")
        << dayLine(kToday.addDays(-1)) << everyDay.bytes() << QString() << today;
    // The bare line feed is the proof that the file was left alone: a rewrite would have put CR LF
    // there.
    QTest::newRow("started today already, file kept as it stands")
        << QByteArray(QByteArray::number(todayNumber()) + "\n") << everyDay.bytes() << QString()
        << QByteArray(QByteArray::number(todayNumber()) + "\n");

    // Started on Wednesday: Thursday and Saturday have reminders, Friday only blanks and the
    // month view's erased line; Wednesday's and today's own are not missed.
    const ApcalDat week = ApcalDat()
                              .line(kToday.addDays(-4), 30, "Wednesday's, seen")
                              .line(kToday.addDays(-3), 33, "Water the plants")
                              .line(kToday.addDays(-3), 30, "Call the bank")
                              .line(kToday.addDays(-3), 4, "Dentist, not a reminder")
                              .line(kToday.addDays(-2), 31, "   ")
                              .line(kToday.addDays(-2), 32, " ")
                              .line(kToday.addDays(-1), 32, "Old text")
                              .line(kToday.addDays(-1), 32, "  Pay the rent")
                              .line(kToday.addDays(-1), 33, "Erased later")
                              .line(kToday.addDays(-1), 33, "")
                              .line(kToday, 30, "Today's, shown in its own box");
    // The last start is Dec 16, so Dec 17 to 19 count. Thursday's two lines come out by slot, 30
    // before 33, though the journal has them the other way round, and slot 4 is passed over. On
    // Saturday the later line for slot 32 replaces "Old text" and keeps its two leading blanks,
    // while the later empty line removes slot 33.
    QTest::newRow("three days missed, two with reminders")
        << dayLine(kToday.addDays(-4)) << week.bytes()
        << QString("Thu, Dec 17: Call the bank\r\nThu, Dec 17: Water the plants\r\n"
                   "Sat, Dec 19:   Pay the rent")
        << today;
    QTest::newRow("missed days without reminders")
        << dayLine(kToday.addDays(-3)) << ApcalDat().line(kToday.addDays(-2), 31, " ").bytes() << QString()
        << today;

    QString lastMonth;
    // Oldest first, from Nov 19 to Dec 19; the C locale keeps the day and month names in English
    // on any machine.
    for (int back = 31; back >= 1; --back)
        lastMonth += QStringLiteral("%1, %2: %3 days ago\r\n")
                         .arg(QLocale::c().toString(kToday.addDays(-back), "ddd"),
                              QLocale::c().toString(kToday.addDays(-back), "MMM dd"))
                         .arg(back);
    // Line breaks stand between the days, not after the last one.
    lastMonth.chop(2);
    // Nov 10 leaves 39 days in between, Nov 11 to Dec 19; the oldest eight are left out.
    QTest::newRow("40 days ago: the last 31 days")
        << dayLine(kToday.addDays(-40)) << everyDay.bytes() << lastMonth << today;
    QTest::newRow("damaged file: a first start, rewritten")
        << QByteArray("\x01\x02garbage") << everyDay.bytes() << QString() << today;
    QTest::newRow("a last start after today: a first start, rewritten")
        << dayLine(kToday.addDays(5)) << everyDay.bytes() << QString() << today;
    QTest::newRow("no journal") << dayLine(kToday.addDays(-5)) << QByteArray() << QString() << today;
}

void tst_MissedReminders::showsTheDaysSinceTheLastStart() {
    QFETCH(QByteArray, lastStart);
    QFETCH(QByteArray, journal);
    QFETCH(QString, text);
    QFETCH(QByteArray, lastStartAfter);
    TempWorkDir dir;
    // An empty column leaves the file out altogether; writing it empty would turn the first start
    // into the damaged case.
    if (!lastStart.isEmpty())
        dir.write(LastStartFile::kFileName, lastStart);
    if (!journal.isEmpty())
        dir.write("apcal.dat", journal);

    const MissedReminders missed(todayNumber());
    QCOMPARE(missed.text(), text);
    QVERIFY(missed.recordStart());
    QCOMPARE(dir.read(LastStartFile::kFileName), lastStartAfter);
    QCOMPARE(dir.read("apcal.dat"), journal);
    // The next start on the same day has missed nothing.
    QCOMPARE(MissedReminders(todayNumber()).text(), QString());
}

void tst_MissedReminders::aStartThatCannotBeRecordedFails() {
    TempWorkDir dir;
    // A directory with the file's name can be neither read as a last start nor replaced by a file,
    // so recordStart() has to return false.
    QVERIFY(QDir(dir.path()).mkdir(LastStartFile::kFileName));
    const MissedReminders missed(todayNumber());
    QCOMPARE(missed.text(), QString());
    QVERIFY(!missed.recordStart());
}

void tst_MissedReminders::anUnreadableJournalKeepsTheLastStart() {
    TempWorkDir dir;
    const QByteArray lastStart = dayLine(kToday.addDays(-3));
    dir.write(LastStartFile::kFileName, lastStart);
    // A directory of that name makes the journal unreadable. recordStart() then reports success
    // but leaves Dec 17 on file, so that a later start can still find the missed days.
    QVERIFY(QDir(dir.path()).mkdir("apcal.dat"));
    const MissedReminders missed(todayNumber());
    QCOMPARE(missed.text(), QString());
    QVERIFY(missed.recordStart());
    QCOMPARE(dir.read(LastStartFile::kFileName), lastStart);
}

QTEST_GUILESS_MAIN(tst_MissedReminders)
#include "tst_missedreminders.moc"
