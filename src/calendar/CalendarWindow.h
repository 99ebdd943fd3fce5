#pragma once

#include "app/ModuleWindow.h"
#include "calendar/CalendarPosition.h"
#include "calendar/DaySlotState.h"
#include "calendar/DaySlots.h"
#include "common/BackupCopies.h"
#include "common/DragSource.h"
#include "common/Twips.h"

#include <QWidget>

#include <array>

class QPushButton;

namespace quillo {

class CalendarPrintPanel;
class DaySlotsPanel;
class MonthPanel;
class PictureBox;

// The Appointment Calendar `schedule`: the month panel, the 34 slots of the shown day beside it,
// the printing options, purging and recurring entries. The window wires the panels together,
// loads and saves the shown day and moves between days. While it shows the Day Planner's plan
// day, both windows show one copy of today: every change in either reaches the other at once.
class CalendarWindow : public ModuleWindow<QWidget> {
    Q_OBJECT

public:
    explicit CalendarWindow(QWidget* parent = nullptr);
    ~CalendarWindow() override;

    Load Form_Load() override;
    // Saves the shown day and hands today back to the Day Planner, however the window closes.
    // False when the save failed and the window stays (a day other than today, edits unsaved).
    bool Form_Unload() override;

    const DaySlotState& dayState() const { return state_; }
    const CalendarPosition& position() const { return position_; }

    // Routines of the window.
    void FillMonthGrid();
    void ShowDay();
    void ClearSelection();
    void LoadDay();
    bool SaveDay(); // false when the save failed (already reported)

    // Month view handlers.
    void preyear_Click();
    void premonth_Click();
    void NextMonth_Click();
    void nextyear_Click();
    void GoToday_Click();
    void GoToBut_Click();
    void PRINTS_Click();
    void PrtWeek_Click();
    void prtMonh_Click();
    void PurgeFile_Click();
    void helps_Click();
    void recurpic_Click();
    void Command1_Click();
    void ToProjPlan_Click();
    void ToTracker_Click();
    void tocalls_Click();
    void torem_Click();

    void recurpic_DragDrop(const DragSource& source);
    void Command2_Click();
    void Command3_Click();

private:
    void buildButtons();
    void buildIcons();
    void drawFrames();
    QPushButton* button(QWidget* parent, const char* name, const QString& caption, const TwipsRect& place,
                        void (CalendarWindow::*onClick)());

    // Saves the shown day (when asked) and shows another: false when the save failed and the
    // calendar stays where it is.
    bool moveTo(const CalendarPosition& to, bool save);
    void printDays(int firstDay, int count);

    int planDayNumber() const;
    bool showsPlanDay() const;
    void dayChosen(int day);
    // What the slot boxes report: an edit, and a slot dragged onto the delete arrow.
    void slotEdited(int slot, const QString& text);
    void slotErased(int slot);
    // What the Day Planner changed of its plan day.
    void planDaySlotChanged(int slot);
    void planDayStored();
    // The Day Planner's rows and its copy of what the store holds for today, after a change here.
    void handBackToday();

    DaySlotState state_;
    CalendarPosition position_;
    BackupVisit backups_; // apcal.dat as it stood before this visit's first purge

    MonthPanel* Picture3 = nullptr;         // the month panel
    QPushButton* preyear = nullptr;         // "<<=": a year back
    QPushButton* premonth = nullptr;        // "<=": a month back
    QPushButton* NextMonth = nullptr;       // "=>": a month forward
    QPushButton* nextyear = nullptr;        // "=>>": a year forward
    QPushButton* GoToBut = nullptr;         // "&Go To": a typed date
    QPushButton* GoToday = nullptr;         // "&Today"
    QPushButton* PRINTS = nullptr;          // "&Print": opens the print panel
    QPushButton* Command2 = nullptr;        // "&Save"
    QPushButton* helps = nullptr;           // "&Help"
    QPushButton* Command3 = nullptr;        // "&Delete": clears the shown day
    QPushButton* PurgeFile = nullptr;       // "P&urge": drops the days before today
    PictureBox* recurpic = nullptr;         // "RECURRING": drop target for a series
    QPushButton* Command1 = nullptr;        // "Da&y": back to the Day Planner
    PictureBox* ToProjPlan = nullptr;       // icon: Project Planner
    PictureBox* ToTracker = nullptr;        // icon: Contact Tracker
    PictureBox* tocalls = nullptr;          // icon: calls planned for the shown day
    PictureBox* torem = nullptr;            // icon: Quick Notes
    PictureBox* Picture2 = nullptr;         // "REMINDERS": slots 30-33
    CalendarPrintPanel* PrintPic = nullptr; // the print panel, in Picture2's place
    DaySlotsPanel* slots_ = nullptr;        // the slot boxes and the delete arrow

    bool loadErrorShown_ = false; // the load message comes once per opening
    bool planDayUnread_ = false;  // the plan day could not be read: nothing is written for it
    bool unloaded_ = false;
};

} // namespace quillo
