/*
 * Lays the day out as one print job from top to bottom: the caption, the task rows, then the
 * schedule. Everything goes through the Printer passed in, so the order of the calls is the order
 * on paper, and endDoc comes last because it supplies the result.
 */
#include "dayplanner/DayPrintout.h"

#include "platform/Printer.h"

namespace quillo {

namespace {

QString blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

void printCentred(Printer& printer, const QString& text) {
    // Half the page less half the text gives the left edge: a page 1000 wide and a text 200 wide
    // start at 400.
    printer.setCurrentX(printer.pageWidth() / 2 - printer.textWidth(text) / 2);
    printer.printLine(text);
}

} // namespace

bool DayPrintout::print(Printer& printer, const QString& caption, const TaskRows& rows,
                        const std::array<QString, kScheduleSlots>& timeLabels, const SlotTexts& daySlots) {
    printer.printLine();
    printer.printLine();
    printCentred(printer, caption);
    printer.printLine();
    printer.printLine(blanks(5) + QStringLiteral("Pioroity  Task/Goal "));
    printer.printLine();
    for (const TaskRow& row : rows) {
        printer.printWrapped(blanks(10) + row.priority + blanks(4), row.text);
        printer.newLine();
    }
    printer.printLine();
    printCentred(printer, QStringLiteral("Schedule:"));
    printer.printLine();
    for (int s = 0; s < kScheduleSlots; ++s) {
        printer.printWrapped(blanks(5) + timeLabels[s] + blanks(4), daySlots[s]);
        printer.newLine();
    }
    return printer.endDoc();
}

} // namespace quillo
