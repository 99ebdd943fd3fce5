/*
 * Passes the refresh on to the shared TodaySchedule, which signals it.
 */
#include "calendar/ShowScheduleRows.h"

#include "calendar/TodaySchedule.h"

namespace quillo {

void ShowScheduleRows() {
    TodaySchedule::instance().showRows();
}

} // namespace quillo
