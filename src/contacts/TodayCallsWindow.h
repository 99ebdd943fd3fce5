#pragma once

#include "contacts/CallsPlannedWindow.h"

namespace quillo {

// `remCalls`: the contacts planned for today, titled with the Day Planner's date bar.
class TodayCallsWindow : public CallsPlannedWindow {
    Q_OBJECT

public:
    explicit TodayCallsWindow(QWidget* parent = nullptr);

protected:
    int dayCompared() const override;
    QString filledTitle() const override;
};

} // namespace quillo
