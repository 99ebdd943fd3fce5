/*
 * Builds a day's printable list from a single read of the appointment store, schedule slots first
 * and reminders after; a failed read returns the error and no lines.
 */
#include "cli/Agenda.h"

#include "calendar/AppointmentStore.h"
#include "cli/AppointmentSnapshot.h"
#include "cli/OutputText.h"
#include "cli/SlotTimeText.h"

namespace quillo {

Agenda::Result Agenda::of(int day) {
    Result result;
    const AppointmentStore::DayRead read = AppointmentStore::LoadDay(day);
    if (read.unreadable()) {
        result.status = FileResult::failure(read.error);
        return result;
    }
    for (int slot = 0; slot < kScheduleSlots; ++slot) {
        if (!AppointmentSnapshot::isBlank(read.texts[slot]))
            result.lines << SlotTimeText::of(slot) + QStringLiteral("  ") +
                                OutputText::oneLine(read.texts[slot]);
    }
    // Gathered apart so that the heading appears only when a reminder exists. Slots from
    // kScheduleSlots up to kSlotCount are the reminders.
    QStringList reminders;
    for (int slot = kScheduleSlots; slot < kSlotCount; ++slot) {
        if (!AppointmentSnapshot::isBlank(read.texts[slot]))
            reminders << QStringLiteral("  ") + OutputText::oneLine(read.texts[slot]);
    }
    if (!reminders.isEmpty())
        result.lines << QStringLiteral("Reminders:") << reminders;
    return result;
}

} // namespace quillo
