#pragma once

#include "calendar/CalendarPosition.h"
#include "common/PictureBox.h"

#include <array>

class QLabel;

namespace quillo {

class DayBoxLabel;
class EntryBox;

// The calendar's month panel `Picture3`: the month's name, the weekday header and 42 day boxes,
// Sunday first, the days of the months before and after in black. Its controls are found by their
// object names ("MonthName", "daybox_0" ... "daybox_41").
class MonthPanel : public PictureBox {
    Q_OBJECT

public:
    static constexpr int kDayBoxes = 42;

    explicit MonthPanel(QWidget* window);

    // Shows the month of `position` with its selected day marked.
    void FillMonthGrid(const CalendarPosition& position);
    // Unmarks the selected day.
    void ClearSelection();
    // "W O R K I N G" in place of the month's name while the calendar reads or writes.
    void ShowWorking();
    void showMonthName(const QDate& day);

    void daybox_Click(int i);

signals:
    // A day of the shown month was clicked.
    void dayChosen(int day);

private:
    EntryBox* MonthName = nullptr;                // "mmm, yyyy" of the shown day
    QLabel* Label2 = nullptr;                     // the weekday header
    std::array<DayBoxLabel*, kDayBoxes> daybox{}; // the month grid, Sunday first
    CalendarPosition shown_;
};

} // namespace quillo
