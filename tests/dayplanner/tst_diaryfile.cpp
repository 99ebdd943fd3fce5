/*
 * Checks the text that DiaryFile::appendEntry adds to dpdiary.txt, byte for byte, including the CR
 * LF line ends. An entry is a heading with the date as month-day-year, then one line for each
 * filled half-hour slot. Earlier content has to survive, whether it belongs to another date or to
 * the same one.
 */
#include "dayplanner/DiaryFile.h"

#include "support/TempWorkDir.h"

#include <QTest>

using namespace quillo;

// Lets QTest keep a SlotTexts in a data column and QFETCH take it out again; the macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(quillo::SlotTexts)

class tst_DiaryFile : public QObject {
    Q_OBJECT
private slots:
    void appendsAnEntry_data();
    void appendsAnEntry();
    void entriesFollowEachOther();
};

void tst_DiaryFile::appendsAnEntry_data() {
    QTest::addColumn<QByteArray>("existing"); // "-" for no file
    QTest::addColumn<SlotTexts>("daySlots");
    QTest::addColumn<QByteArray>("expected");

    SlotTexts empty;
    QTest::newRow("empty schedule, new file: the heading alone")
        << QByteArray("-") << empty << QByteArray("DIARY FOR: 03-07-2027\r\n");

    SlotTexts day;
    day[0] = QStringLiteral("Breakfast meeting");
    day[4] = QStringLiteral("Dentist");
    // Double quotes come out as single ones and the line break as a blank, so a slot can't spread
    // over two lines of the file.
    day[12] = QStringLiteral("Lunch \"downtown\"\nwith Ann");
    day[29] = QStringLiteral("Call home");
    day[30] = QStringLiteral("A reminder is never written");
    QTest::newRow("slots in order, reminders left out, kept on one line")
        << QByteArray("DIARY FOR: 03-06-2027\r\n 9:00---Gym\r\n") << day
        << QByteArray("DIARY FOR: 03-06-2027\r\n 9:00---Gym\r\n"
                      "DIARY FOR: 03-07-2027\r\n"
                      " 7:00---Breakfast meeting\r\n"
                      " 9:00---Dentist\r\n"
                      " 1:00---Lunch 'downtown' with Ann\r\n"
                      " 9:30---Call home\r\n");
}

void tst_DiaryFile::appendsAnEntry() {
    QFETCH(QByteArray, existing);
    QFETCH(SlotTexts, daySlots);
    QFETCH(QByteArray, expected);
    // appendEntry is given no path, so the temporary directory has to be set up before the call.
    test::TempWorkDir dir;
    if (existing != "-")
        dir.write(QStringLiteral("dpdiary.txt"), existing);

    QVERIFY(DiaryFile::appendEntry(QDate(2027, 3, 7), daySlots));
    QCOMPARE(dir.read(QStringLiteral("dpdiary.txt")), expected);
}

void tst_DiaryFile::entriesFollowEachOther() {
    // Each save appends a whole entry showing the schedule at that moment.
    test::TempWorkDir dir;
    SlotTexts day;
    day[1] = QStringLiteral("Post");
    QVERIFY(DiaryFile::appendEntry(QDate(2026, 12, 31), day));
    // The date is the same, yet the first entry stays as it was: 7:30 appears in both entries,
    // 8:00 only in the second.
    day[2] = QStringLiteral("Bank");
    QVERIFY(DiaryFile::appendEntry(QDate(2026, 12, 31), day));
    QCOMPARE(dir.read(QStringLiteral("dpdiary.txt")),
             QByteArray("DIARY FOR: 12-31-2026\r\n 7:30---Post\r\n"
                        "DIARY FOR: 12-31-2026\r\n 7:30---Post\r\n 8:00---Bank\r\n"));
}

QTEST_GUILESS_MAIN(tst_DiaryFile)
#include "tst_diaryfile.moc"
