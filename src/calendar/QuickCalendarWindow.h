#pragma once

#include "app/ModuleWindow.h"
#include "calendar/MonthGrid.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quillo {

class PictureBox;

// The quick calendar `cal`: one month as a grid, paged by month and year, for looking up a date from
// the Day Planner. It reads and writes no data; clicking a day does nothing.
class QuickCalendarWindow : public ModuleWindow<QWidget> {
    Q_OBJECT

public:
    explicit QuickCalendarWindow(QWidget* parent = nullptr);

    // Opens on the current month.
    Load Form_Load() override;

    void preyear_Click();
    void premonth_Click();
    void NextMonth_Click();
    void nextyear_Click();
    void Command1_Click();

    int shownYear() const { return grid_.year(); }
    int shownMonth() const { return grid_.month(); }

private:
    void FillMonthGrid();

    PictureBox* Picture1 = nullptr;                     // the dark cyan panel
    std::array<QLineEdit*, MonthGrid::kColumns> T1{};   // the weekday header
    std::array<QLabel*, MonthGrid::kBoxCount> daybox{}; // the day boxes
    QPushButton* preyear = nullptr;                     // "<<": a year back
    QPushButton* premonth = nullptr;                    // " <": a month back
    QPushButton* Command1 = nullptr;                    // "&Put Away"
    QPushButton* NextMonth = nullptr;                   // ">": a month forward
    QPushButton* nextyear = nullptr;                    // ">>": a year forward

    MonthGrid grid_;
};

} // namespace quillo
