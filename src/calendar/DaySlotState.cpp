/*
 * Keeps a day's current texts beside those the store holds, so that a save can append just the
 * difference. Loading fills both copies, change touches only DaySlots, and a successful save or
 * clear brings LoadedSlots back in step.
 */
#include "calendar/DaySlotState.h"

#include "calendar/AppointmentStore.h"

namespace quillo {

void DaySlotState::load(const SlotTexts& stored) {
    DaySlots = stored;
    LoadedSlots = stored;
    Dirty = 0;
}

void DaySlotState::loadPlanDay(const SlotTexts& stored, const SlotTexts& today,
                               const SlotTexts& todayStored) {
    LoadedSlots = stored;
    // With today "A" and todayStored "A", a stored "B" wins; with today "A2", the edit stays.
    for (int slot = 0; slot < kSlotCount; ++slot)
        DaySlots[slot] = today[slot] != todayStored[slot] ? today[slot] : stored[slot];
    Dirty = 0;
}

void DaySlotState::change(int slot, const QString& text) {
    DaySlots[slot] = text;
    Dirty = 1;
}

FileResult DaySlotState::save(int day) {
    const std::vector<AppointmentLine> lines =
        AppointmentStore::ChangedLines(day, DaySlots, LoadedSlots, AppointmentStore::DayWriting::monthView());
    FileResult saved = AppointmentStore::AppendLines(lines);
    // LoadedSlots is still untouched here, so a later save finds the same changes again.
    if (!saved)
        return saved;
    for (const AppointmentLine& line : lines)
        LoadedSlots[line.slot] = line.text;
    Dirty = 0;
    return saved;
}

FileResult DaySlotState::clear(int day) {
    DaySlots.fill(QString());
    FileResult cleared = AppointmentStore::ClearDay(day, AppointmentStore::DayWriting::monthView());
    if (cleared) {
        LoadedSlots.fill(QString());
        Dirty = 0;
    }
    return cleared;
}

} // namespace quillo
