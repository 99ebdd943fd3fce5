#pragma once

#include "contacts/CallsPlannedWindow.h"

namespace quillo {

// `skCalls`: the contacts planned for the day the Appointment Calendar shows (ShownDay).
class ShownDayCallsWindow : public CallsPlannedWindow {
    Q_OBJECT

public:
    explicit ShownDayCallsWindow(QWidget* parent = nullptr);

protected:
    int dayCompared() const override;
    QString filledTitle() const override;
};

} // namespace quillo
