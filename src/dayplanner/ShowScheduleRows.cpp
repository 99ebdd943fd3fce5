/*
 * Keeps one QPointer to the registered panel; Qt nulls it when that panel is destroyed, so a later
 * refresh finds nothing to call.
 */
#include "dayplanner/ShowScheduleRows.h"

#include "dayplanner/SchedulePanel.h"

#include <QPointer>

namespace quillo {

namespace {
QPointer<SchedulePanel>& scheduleRowsTarget() {
    static QPointer<SchedulePanel> target;
    return target;
}
} // namespace

void setScheduleRowsTarget(SchedulePanel* panel) {
    scheduleRowsTarget() = panel;
}

void ShowScheduleRows() {
    if (SchedulePanel* panel = scheduleRowsTarget())
        panel->showRows();
}

} // namespace quillo
