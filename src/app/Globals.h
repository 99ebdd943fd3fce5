#pragma once

#include <QString>

#include <array>

namespace quillo {

constexpr int kSlotCount = 34;     // slots of a day: 0-29 half-hours from 7:00 AM, 30-33 reminders
constexpr int kScheduleSlots = 30; // the half-hour slots
constexpr int kScheduleRows = 18;  // rows the Day Planner shows at a time
constexpr int kMaxTopSlot = kScheduleSlots - kScheduleRows;
constexpr int kHelpEntries = 21;

using SlotTexts = std::array<QString, kSlotCount>;

// State shared between the Day Planner, the Appointment Calendar and the help viewer.
extern SlotTexts TodaySlots;                           // today's 34 slot texts
extern std::array<QString, kScheduleSlots> TimeLabels; // " 7:00" ... " 9:30"
extern qint16 TopSlot;                                 // first slot in the schedule rows, 0-12
extern int ShownDay;                                   // day number shown by the Appointment Calendar
extern QString RecurText;                              // dropped slot text for the recurring dialog
extern qint16 RecurSlot;                               // and its slot number
extern std::array<QString, kHelpEntries> HelpTitles;
extern std::array<QString, kHelpEntries> HelpTexts;
extern qint16 HelpCount; // index of the last help topic in use

} // namespace quillo
