#pragma once

#include "calendar/JournalBounds.h"

#include <QString>

#include <array>

namespace quillo {

// The numbered text lines of a day in the appointment store and the Day Planner's view of them.
// kSlotCount, the slots of a day, comes with the journal's bounds.
constexpr int kScheduleSlots = 30; // the half-hour slots
constexpr int kScheduleRows = 18;  // rows the Day Planner shows at a time
constexpr int kMaxTopSlot = kScheduleSlots - kScheduleRows;

using SlotTexts = std::array<QString, kSlotCount>;
using TimeLabelTexts = std::array<QString, kScheduleSlots>;

} // namespace quillo
