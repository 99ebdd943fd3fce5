#pragma once

#include "app/ModuleWindow.h"
#include "contacts/CallsPlanned.h"

#include <QWidget>

#include <array>

class QListWidget;
class QPushButton;

namespace quillo {

class PictureBox;

// The calls planned for one day: a list of the contacts whose next contact falls on it, filled
// once when the window loads, so reopening it shows the file as it is then. Shown modeless over
// the window that opened it. TodayCallsWindow and ShownDayCallsWindow are its two variants.
class CallsPlannedWindow : public ModuleWindow<QWidget> {
    Q_OBJECT

public:
    Load Form_Load() override;
    void putAway_Click();

    QStringList lines() const;

protected:
    CallsPlannedWindow(CallsPlanned::List list, QWidget* parent);
    virtual int dayCompared() const = 0;
    virtual QString filledTitle() const = 0;

private:
    CallsPlanned::List list_;
    PictureBox* Picture1 = nullptr;        // the sunken panel
    QListWidget* List1 = nullptr;          // one line per planned contact, in record order
    std::array<QPushButton*, 2> putAway{}; // "Put Awa&y"; element 1 exists on the shown day's list only
};

} // namespace quillo
