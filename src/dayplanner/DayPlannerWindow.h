#pragma once

#include "app/Globals.h"
#include "app/ModuleWindow.h"
#include "common/BackupAtSave.h"
#include "common/FileResult.h"
#include "common/Twips.h"
#include "dayplanner/DayPlanFile.h"
#include "dayplanner/TaskRow.h"

#include <QDate>
#include <QMainWindow>

#include <array>

class QMenu;
class QPushButton;

namespace quillo {

class ClockPanel;
class DiaryMenu;
class PictureBox;
class SchedulePanel;
class TaskListPanel;
class ToolsMenu;

// The Day Planner `form1`: the hub of the program. It wires the task list, the schedule, the clock
// and the menus together, loads and saves the day's plan and opens every other module. Its load
// gives up when the plan cannot be read; its unload saves the plan; either way the program ends.
class DayPlannerWindow : public ModuleWindow<QMainWindow> {
    Q_OBJECT

public:
    explicit DayPlannerWindow(QWidget* parent = nullptr);
    ~DayPlannerWindow() override;

    Load Form_Load() override;
    // Exit and closing the window: the plan is saved; after a failed save the user may stay.
    bool Form_Unload() override;
    // The program ends with the Day Planner, closing every other window.
    void unloaded() override;
    // The desktop ends the session: the plan is saved as Exit saves it and the program ends, even
    // when the save failed (that is logged, and the files stay as they were).
    void endSession();

    // What other windows use of the Day Planner.
    QString dateCaption() const;                      // the date bar: "Sunday, Dec 20, 2026"
    bool putTaskInFirstEmptyRow(const QString& text); // false when the list is full
    void setTitle(const QString& title);
    QDate planDay() const { return planDay_; }
    // Before the calendar opens: today's changed slots are appended, a failure is shown.
    void handTodayToCalendar();

    // The plan's routines.
    // A plan that cannot be read is reported, and the planner goes on with an empty one.
    void LoadDayPlan();
    bool SaveDayPlan();          // false when a write failed (already reported)
    FileResult SaveTodaySlots(); // a failure is logged, not yet shown

    // Menu and icon handlers.
    void sav_Click();
    void exits_Click();
    void trash_Click();
    void manual_Click();
    void about_Click();
    void calen_Click();
    void tomast_Click();
    void ideapic_Click();
    void cookie_Click();
    void totu_Click();
    void ToCalls_Click();
    void remrem_Click();
    void Command4_Click();
    void printsday_Click();
    // The clock saw a new date: save the old day's plan and load the new day's.
    void rollOverToNewDay();

    TaskListPanel& taskList() { return *Picture1; }
    SchedulePanel& schedule() { return *Picture6; }
    ClockPanel& clockPanel() { return *clock_; }
    ToolsMenu& toolsMenu() { return *tools_; }
    DiaryMenu& diaryMenu() { return *diary_; }

private:
    bool endingSession_ = false;
    void buildStrip();
    void buildMenus();
    QList<QWidget*> stripTabChain() const;
    void showMissedReminders(int today);
    // Appends today's changed slots and takes what was written as what the store holds.
    FileResult appendTodaySlots();

    PictureBox* Picture2 = nullptr;    // the top strip of buttons and icons
    PictureBox* apcal = nullptr;       // icon: Appointment Calendar
    PictureBox* proj = nullptr;        // icon: Project Planner
    PictureBox* trac = nullptr;        // icon: Contact Tracker
    PictureBox* ToCalls = nullptr;     // icon: calls planned for today
    PictureBox* remrem = nullptr;      // icon: Quick Notes
    QPushButton* Command4 = nullptr;   // the date bar; opens the quick calendar
    QPushButton* printsday = nullptr;  // "P&rint": prints the day
    TaskListPanel* Picture1 = nullptr; // the task list panel
    SchedulePanel* Picture6 = nullptr; // the schedule panel
    ClockPanel* clock_ = nullptr;      // Command5, aclock and Timer1
    ToolsMenu* tools_ = nullptr;
    DiaryMenu* diary_ = nullptr;

    QDate planDay_; // the day the plan was loaded for
    bool rollingOver_ = false;
    bool planDamaged_ = false; // TODO.dat could not be read: it is kept aside at the next save
    // Deleted tasks and Tools entries: TODO.dat is kept as it stood before the save that drops them.
    BackupAtSave planBackup_{DayPlanFile::kFileName};
};

} // namespace quillo
