#include "contacts/TodayCallsWindow.h"

#include "app/ModuleLinks.h"
#include "common/DateTexts.h"
#include "common/DayNumber.h"
#include "platform/Platform.h"

namespace quillo {

TodayCallsWindow::TodayCallsWindow(QWidget* parent) : CallsPlannedWindow(CallsPlanned::List::Today, parent) {
    setObjectName(QStringLiteral("remCalls"));
}

int TodayCallsWindow::dayCompared() const {
    return DayNumber::fromDate(clock().today());
}

QString TodayCallsWindow::filledTitle() const {
    // The date bar's caption; the same words when the list is opened without the Day Planner.
    return CallsPlanned::todayTitle(ModuleLinks::dateCaption(DateTexts::longDate(clock().today())));
}

} // namespace quillo
