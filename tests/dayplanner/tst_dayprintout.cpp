/*
 * Checks the printed day page by handing DayPrintout::print a recording printer and comparing the
 * lines it collects with lines built here from the layout. The expected lines take their time
 * labels from ScheduleTimes, just as the call to print does, so a few literal lines pin the labels
 * and columns independently. The tests cover a filled day, an empty one, texts too long for one
 * line and a document that fails to close.
 */
#include "calendar/ScheduleTimes.h"
#include "dayplanner/DayPrintout.h"

#include "support/TestDoubles.h"

#include <QTest>

using namespace quillo;

namespace {

const QString kCaption = QStringLiteral("Sunday, Dec 20, 2026");

std::array<QString, kScheduleSlots> timeLabels() {
    std::array<QString, kScheduleSlots> labels;
    ScheduleTimes::fill(labels);
    return labels;
}

QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// The recording printer's page is 12000 twips wide and its characters 100 twips: centred text starts
// at 6000 twips less half its width.
QString centred(const QString& text) {
    // Integer division drops half a character: the 9 characters of "Schedule:" give (6000 - 450) /
    // 100 = 55 blanks, the 20 of the caption exactly 50.
    return blanks((6000 - int(text.size()) * 50) / 100) + text;
}

// The lines a day prints, built from the layout of the page.
QStringList expectedLines(const TaskRows& rows, const SlotTexts& daySlots) {
    // Six heading lines, so the first task row has index 6.
    QStringList lines{"", "", centred(kCaption), "", "     Pioroity  Task/Goal ", ""};
    // A missing priority gets no placeholder: its text starts in column 14, against 15 after a
    // one-digit priority.
    for (const TaskRow& row : rows)
        lines << blanks(10) + row.priority + blanks(4) + row.text;
    lines << "" << centred(QStringLiteral("Schedule:")) << "";
    const auto labels = timeLabels();
    for (int s = 0; s < kScheduleSlots; ++s)
        lines << blanks(5) + labels[s] + blanks(4) + daySlots[s];
    return lines;
}

} // namespace

class tst_DayPrintout : public QObject {
    Q_OBJECT
private slots:
    void printsTheDay();
    void printsAnEmptyDay();
    void wrapsLongTextsAtTheMargin();
    void reportsAFailedDocument();
};

void tst_DayPrintout::printsTheDay() {
    TaskRows rows;
    rows[0] = {QStringLiteral("Write report"), false, QStringLiteral("1")};
    // The true flag leaves no mark in the expected line.
    rows[1] = {QStringLiteral("Posted letters"), true, QStringLiteral("2")};
    rows[13] = {QStringLiteral("No priority"), false, QString()};
    SlotTexts daySlots;
    daySlots[0] = QStringLiteral("Breakfast");
    daySlots[12] = QStringLiteral("Lunch with Ann");
    // Slots are half hours from 7:00, so slot 29 is 9:30, the last one printed.
    daySlots[29] = QStringLiteral("Late call");
    daySlots[30] = QStringLiteral("Reminders are not printed");

    test::RecordingPrinter printer;
    QVERIFY(DayPrintout::print(printer, kCaption, rows, timeLabels(), daySlots));

    const QStringList lines = printer.lines();
    QCOMPARE(lines.size(), 2 + 1 + 3 + kTaskRows + 3 + kScheduleSlots);
    QCOMPARE(lines, expectedLines(rows, daySlots));
    QCOMPARE(lines[6], QStringLiteral("          1    Write report"));
    // 6 heading lines, 14 task rows and 3 lines around "Schedule:" put slot 0 at index 23, and
    // slot 12, six hours later, at 35.
    QCOMPARE(lines[23], QStringLiteral("      7:00    Breakfast"));
    QCOMPARE(lines[35], QStringLiteral("      1:00    Lunch with Ann"));

    // Centred at half the page width less half the text's width.
    const auto at = [&](const QString& text) {
        for (const auto& piece : printer.pieces)
            if (piece.text == text)
                return piece.x;
        // No expected x is negative, so a text that is missing or printed in several pieces fails
        // the comparison.
        return -1;
    };
    QCOMPARE(at(kCaption), 6000 - 1000);
    QCOMPARE(at(QStringLiteral("Schedule:")), 6000 - 450);
    QCOMPARE(printer.documents, 1);
    QCOMPARE(printer.log.last(), QStringLiteral("enddoc"));
}

void tst_DayPrintout::printsAnEmptyDay() {
    test::RecordingPrinter printer;
    QVERIFY(DayPrintout::print(printer, kCaption, TaskRows{}, timeLabels(), SlotTexts{}));
    const QStringList lines = printer.lines();
    QCOMPARE(lines, expectedLines(TaskRows{}, SlotTexts{}));
    // Unused task rows still print, as 10 + 4 blanks, which keeps the schedule at a fixed place on
    // the page.
    QCOMPARE(lines.mid(6, kTaskRows), QStringList(kTaskRows, blanks(14)));
    QCOMPARE(lines.last(), QStringLiteral("      9:30    "));
}

// A long task or slot goes on under its own start, broken at blanks, and nothing passes the margin.
void tst_DayPrintout::wrapsLongTextsAtTheMargin() {
    const QString task = test::RecordingPrinter::words(300);
    const QString slot = test::RecordingPrinter::words(200);
    TaskRows rows;
    rows[0] = {task, false, QStringLiteral("1")};
    SlotTexts daySlots;
    daySlots[2] = slot;
    test::RecordingPrinter printer;
    QVERIFY(DayPrintout::print(printer, kCaption, rows, timeLabels(), daySlots));
    const QStringList lines = printer.lines();
    for (const QString& line : lines)
        QVERIFY2(line.size() <= test::RecordingPrinter::kLineCharacters, qPrintable(line));
    QCOMPARE(printer.wrappedText(blanks(10) + "1" + blanks(4)), task);
    QCOMPARE(printer.wrappedText(blanks(5) + " 8:00" + blanks(4)), slot);
    // The last two terms are the continuation lines: three more than the same day takes without
    // wrapping.
    QCOMPARE(lines.size(), 2 + 1 + 3 + kTaskRows + 3 + kScheduleSlots + 2 + 1);
}

void tst_DayPrintout::reportsAFailedDocument() {
    test::RecordingPrinter printer;
    printer.failEndDoc = true;
    QVERIFY(!DayPrintout::print(printer, kCaption, TaskRows{}, timeLabels(), SlotTexts{}));
    // One document is counted although closing it failed, so print reports the failure without
    // starting a second one.
    QCOMPARE(printer.documents, 1);
}

QTEST_GUILESS_MAIN(tst_DayPrintout)
#include "tst_dayprintout.moc"
