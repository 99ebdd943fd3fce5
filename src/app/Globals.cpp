/*
 * Holds the one definition of the globals that several windows share and returns them to their
 * start values, together with the TodaySchedule instance, whose reset is called separately.
 */
#include "app/Globals.h"

#include "calendar/TodaySchedule.h"

namespace quillo {

SlotTexts TodaySlots;
TimeLabelTexts TimeLabels;
qint16 TopSlot = 0;
int ShownDay = 0;
QString RecurText;
qint16 RecurSlot = 0;
HelpTextArray HelpTitles;
HelpTextArray HelpTexts;
qint16 HelpCount = 0;

void resetSharedState() {
    TodaySlots.fill(QString());
    TimeLabels.fill(QString());
    TopSlot = 0;
    ShownDay = 0;
    RecurText.clear();
    RecurSlot = 0;
    HelpTitles.fill(QString());
    HelpTexts.fill(QString());
    HelpCount = 0;
    TodaySchedule::instance().reset();
}

} // namespace quillo
