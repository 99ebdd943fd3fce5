#pragma once

#include "calendar/DaySlots.h"
#include "common/FileResult.h"

namespace quillo {

// The texts of the day the month view shows: what its boxes hold, what the store holds for that
// day, and whether a box changed since the day was shown.
class DaySlotState {
public:
    SlotTexts DaySlots;    // the current texts
    SlotTexts LoadedSlots; // what the store holds for the shown day
    qint16 Dirty = 0;

    // A day read from the store: the boxes show what it holds.
    void load(const SlotTexts& stored);
    // The Day Planner's plan day read from the store. `today` is the copy both windows share and
    // `todayStored` what the store held when that copy was last in step with it: a slot edited
    // since keeps its edit, every other slot takes what the store holds now (a recurring entry
    // appended meanwhile, say).
    void loadPlanDay(const SlotTexts& stored, const SlotTexts& today, const SlotTexts& todayStored);

    void change(int slot, const QString& text);

    // Appends every changed slot of `day` (an erased one as a single blank); afterwards LoadedSlots
    // is what the store holds. Nothing is written when nothing changed.
    FileResult save(int day);
    // Empties every slot and appends 34 empty lines for `day`.
    FileResult clear(int day);
};

} // namespace quillo
