/*
 * Works out runs of days and prints the appointments in them. A typed count, a week or a month
 * becomes a first day and a length; print bounds that length again, reads the store once for the
 * whole run, then walks the days in order.
 */
#include "calendar/AppointmentReport.h"

#include "calendar/AppointmentStore.h"
#include "calendar/ScheduleTimes.h"
#include "common/DateTexts.h"
#include "common/DayNumber.h"
#include "common/TextValue.h"
#include "platform/Printer.h"

#include <algorithm>

namespace quillo {

const QString AppointmentReport::kSample = QStringLiteral("Appointment Calendar for FRI SEP 28, 1992");

int AppointmentReport::daysAsked(const QString& daysText) {
    return std::clamp(TextValue::wholeValue(daysText), 0, kMaxDays);
}

AppointmentReport::Days AppointmentReport::weekAround(int day) {
    // Qt counts Monday as 1 and Sunday as 7, so the remainder makes Sunday 0. A Wednesday gives 3
    // and the week starts three days earlier; a Sunday starts its own week.
    const int sinceSunday = DayNumber::toDate(day).dayOfWeek() % 7;
    return {day - sinceSunday, 7};
}

AppointmentReport::Days AppointmentReport::monthOf(int day) {
    const QDate date = DayNumber::toDate(day);
    return {day - (date.day() - 1), date.daysInMonth()};
}

bool AppointmentReport::print(Printer& printer, const Days& days) {
    const int count = std::clamp(days.count, 0, kMaxDays);
    if (count == 0)
        return true;
    // A store that cannot be read prints the headings alone: a failing step is skipped.
    const AppointmentStore::DaysRead read = AppointmentStore::ReadForPrinting(days.firstDay, count);
    // Measured once from the fixed sample, so every heading starts at the same place however long
    // its date is.
    const int headingX = printer.pageWidth() / 2 - printer.textWidth(kSample) / 2;
    for (int i = 0; i < count; ++i) {
        const int day = days.firstDay + i;
        printer.setCurrentX(headingX);
        printer.printLine(QStringLiteral("Appointment Calendar for ... ") +
                          DateTexts::longDate(DayNumber::toDate(day)));
        printer.printLine();
        for (int slot = 0; slot < AppointmentStore::kPrintedSlots; ++slot) {
            // Both indexes hold even after a failed read, because the store sizes its result to
            // the count before it opens the file.
            const QString& text = read.days[std::size_t(i)][std::size_t(slot)];
            if (!text.isEmpty()) {
                printer.printWrapped(ScheduleTimes::label(slot) + QLatin1Char(' '), text);
                printer.newLine();
            }
        }
    }
    return printer.endDoc();
}

} // namespace quillo
