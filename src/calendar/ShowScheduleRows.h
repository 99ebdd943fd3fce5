#pragma once

namespace quillo {

// Refreshes the Day Planner's 18 schedule rows from `TopSlot`, `TimeLabels` and `TodaySlots`, for
// windows that change today's slots behind its back. Nothing happens while no Day Planner is loaded.
void ShowScheduleRows();

} // namespace quillo
