#pragma once

#include <QString>

#include <array>

namespace quillo {

// The numbered text lines of a day in the appointment store and the Day Planner's view of them.
constexpr int kSlotCount = 34;     // slots of a day: 0-29 half-hours from 7:00 AM, 30-33 reminders
constexpr int kScheduleSlots = 30; // the half-hour slots
constexpr int kScheduleRows = 18;  // rows the Day Planner shows at a time
constexpr int kMaxTopSlot = kScheduleSlots - kScheduleRows;

using SlotTexts = std::array<QString, kSlotCount>;
using TimeLabelTexts = std::array<QString, kScheduleSlots>;

} // namespace quillo
