#pragma once

namespace quillo {

class SchedulePanel;

// Refreshes the Day Planner's 18 schedule rows from `TopSlot`, `TimeLabels` and `TodaySlots`, for
// windows that change today's slots behind its back. Does nothing while no Day Planner is loaded.
void ShowScheduleRows();

// The Day Planner registers its schedule when it loads and withdraws it (nullptr) when it unloads.
void setScheduleRowsTarget(SchedulePanel* panel);

} // namespace quillo
