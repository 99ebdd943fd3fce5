/*
 * Ties the calls list to the ShownDay global: the day compared and the title each read it when
 * asked, so no copy is kept here.
 */
#include "contacts/ShownDayCallsWindow.h"

#include "app/Globals.h"
#include "common/DayNumber.h"

namespace quillo {

ShownDayCallsWindow::ShownDayCallsWindow(QWidget* parent)
    : CallsPlannedWindow(CallsPlanned::List::ShownDay, parent) {
    setObjectName(QStringLiteral("skCalls"));
}

int ShownDayCallsWindow::dayCompared() const {
    return ShownDay;
}

QString ShownDayCallsWindow::filledTitle() const {
    return CallsPlanned::dayTitle(DayNumber::toDate(ShownDay));
}

} // namespace quillo
