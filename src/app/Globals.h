#pragma once

#include "calendar/DaySlots.h"
#include "help/HelpTopics.h"

#include <QString>

namespace quillo {

// State shared between the Day Planner, the Appointment Calendar and the help viewer.
extern SlotTexts TodaySlots;      // today's 34 slot texts
extern TimeLabelTexts TimeLabels; // " 7:00" ... " 9:30"
extern qint16 TopSlot;            // first slot in the schedule rows, 0-12
extern int ShownDay;              // day number shown by the Appointment Calendar
extern QString RecurText;         // dropped slot text for the recurring dialog
extern qint16 RecurSlot;          // and its slot number
extern HelpTextArray HelpTitles;
extern HelpTextArray HelpTexts;
extern qint16 HelpCount; // index of the last help topic in use

// Puts every shared global back to its state at program start. A global added above is reset here
// too, so that tests (which reset through this) never see one test's state leak into the next.
void resetSharedState();

} // namespace quillo
