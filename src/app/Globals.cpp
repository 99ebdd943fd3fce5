#include "app/Globals.h"

namespace quillo {

SlotTexts TodaySlots;
std::array<QString, kScheduleSlots> TimeLabels;
qint16 TopSlot = 0;
int ShownDay = 0;
QString RecurText;
qint16 RecurSlot = 0;
std::array<QString, kHelpEntries> HelpTitles;
std::array<QString, kHelpEntries> HelpTexts;
qint16 HelpCount = 0;

} // namespace quillo
