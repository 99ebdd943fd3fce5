#pragma once

#include "app/ModuleWindow.h"
#include "calendar/CalendarPosition.h"
#include "calendar/DaySlotState.h"
#include "calendar/DaySlots.h"
#include "common/DragSource.h"
#include "common/Twips.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace quillo {

class DayBoxLabel;
class EntryBox;
class PictureBox;

// The Appointment Calendar `schedule`: a month of day boxes, the 34 slots of the shown day beside
// it, printing, purging and recurring entries. While it shows the Day Planner's plan day, both
// windows show one copy of today: every change in either reaches the other at once.
class CalendarWindow : public ModuleWindow<QWidget> {
    Q_OBJECT

public:
    static constexpr int kDayBoxes = 42;

    explicit CalendarWindow(QWidget* parent = nullptr);
    ~CalendarWindow() override;

    Load Form_Load() override;
    // Saves the shown day and hands today back to the Day Planner, however the window closes.
    // False when the save failed and the window stays (a day other than today, edits unsaved).
    bool Form_Unload() override;
    // The program is ending: the next unload closes the window whatever its save says.
    void endWithProgram() { endingWithProgram_ = true; }

    const DaySlotState& dayState() const { return state_; }
    const CalendarPosition& position() const { return position_; }

    // Routines of the window.
    void FillMonthGrid();
    void ShowDay();
    void ClearSelection();
    void ShowWorking();
    void LoadDay();
    bool SaveDay(); // false when the save failed (already reported)

    // Month view handlers.
    void daybox_Click(int i);
    void preyear_Click();
    void premonth_Click();
    void NextMonth_Click();
    void nextyear_Click();
    void GoToday_Click();
    void GoToBut_Click();
    void PRINTS_Click();
    void Exits_Click();
    void ReportPrints_Click();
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

    // Day slot handlers.
    void skdat_Change(int i);
    void skdat_GotFocus(int i);
    void skdat_LostFocus(int i);
    void skdat_KeyDown(int i, int key);
    void skdat_DragDrop(int t, const DragSource& source);
    void Picture6_DragDrop(const DragSource& source);
    void Picture8_DragDrop(const DragSource& source);
    void recurpic_DragDrop(const DragSource& source);
    void Command2_Click();
    void Command3_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMonthPanel();
    void buildButtons();
    void buildIcons();
    void buildSidePanels();
    void buildSlots();
    void drawFrames();
    QPushButton* button(QWidget* parent, const char* name, const QString& caption, const TwipsRect& place,
                        void (CalendarWindow::*onClick)());

    // Saves the shown day (when asked) and shows another: false when the save failed and the
    // calendar stays where it is.
    bool moveTo(const CalendarPosition& to, bool save);
    void printDays(int firstDay, int count);

    int planDayNumber() const;
    bool showsPlanDay() const;
    bool isOwnSlot(const DragSource& source) const;
    // What the Day Planner changed of its plan day.
    void planDaySlotChanged(int slot);
    void planDayStored();
    // The Day Planner's rows and its copy of what the store holds for today, after a change here.
    void handBackToday();

    DaySlotState state_;
    CalendarPosition position_;

    PictureBox* Picture3 = nullptr;               // the month panel
    EntryBox* MonthName = nullptr;                // "mmm, yyyy" of the shown day
    QLabel* Label2 = nullptr;                     // the weekday header
    std::array<DayBoxLabel*, kDayBoxes> daybox{}; // the month grid, Sunday first
    QPushButton* preyear = nullptr;               // "<<=": a year back
    QPushButton* premonth = nullptr;              // "<=": a month back
    QPushButton* NextMonth = nullptr;             // "=>": a month forward
    QPushButton* nextyear = nullptr;              // "=>>": a year forward
    QPushButton* GoToBut = nullptr;               // "&Go To": a typed date
    QPushButton* GoToday = nullptr;               // "&Today"
    QPushButton* PRINTS = nullptr;                // "&Print": opens the print panel
    QPushButton* Command2 = nullptr;              // "&Save"
    QPushButton* helps = nullptr;                 // "&Help"
    QPushButton* Command3 = nullptr;              // "&Delete": clears the shown day
    QPushButton* PurgeFile = nullptr;             // "P&urge": drops the days before today
    PictureBox* recurpic = nullptr;               // "RECURRING": drop target for a series
    QPushButton* Command1 = nullptr;              // "Da&y": back to the Day Planner
    PictureBox* ToProjPlan = nullptr;             // icon: Project Planner
    PictureBox* ToTracker = nullptr;              // icon: Contact Tracker
    PictureBox* tocalls = nullptr;                // icon: calls planned for the shown day
    PictureBox* torem = nullptr;                  // icon: Quick Notes
    PictureBox* Picture2 = nullptr;               // "REMINDERS": slots 30-33
    PictureBox* PrintPic = nullptr;               // the print panel, in Picture2's place
    QLabel* Label3 = nullptr;                     // "PRINTING OPTIONS"
    QLabel* Label4 = nullptr;                     // how many days
    EntryBox* daysin = nullptr;                   // days to print
    QPushButton* ReportPrints = nullptr;          // "Pri&nt as Report"
    QPushButton* Exits = nullptr;                 // "E&xit": closes the print panel
    QGroupBox* Frame1 = nullptr;                  // "Print as a Calendar"
    QPushButton* PrtWeek = nullptr;               // "&Week"
    QPushButton* prtMonh = nullptr;               // "&Month"
    std::array<EntryBox*, kSlotCount> skdat{};    // the slot boxes, slot i at i
    std::array<QLabel*, 13> Label1{};             // the hour labels
    PictureBox* Picture6 = nullptr;               // the delete arrow's frame
    PictureBox* Picture8 = nullptr;               // the delete arrow
    PictureBox* Fingerpic = nullptr;              // the image a dragged slot shows

    bool loading_ = false;        // boxes being filled by the program: no edit
    bool loadErrorShown_ = false; // the load message comes once per opening
    bool planDayUnread_ = false;  // the plan day could not be read: nothing is written for it
    bool unloaded_ = false;
    bool endingWithProgram_ = false;
};

} // namespace quillo
