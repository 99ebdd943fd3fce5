#pragma once

#include "app/WindowRegistry.h"
#include "common/Twips.h"
#include "help/HelpTopics.h"

#include <QString>

#include <optional>

class QWidget;

namespace quillo {

class PictureBox;

// The modules a window can open or switch to.
enum class ModuleLink {
    Calendar,       // the Appointment Calendar
    ProjectPlanner, // the Project Planner
    ContactTracker, // the Contact Tracker
    TodayCalls,     // the calls planned for today
    ShownDayCalls,  // the calls planned for the day the calendar shows
    QuickNotes,     // Quick Notes
    QuickCalendar,  // the quick calendar
    CrystalBall,    // the Crystal Ball
};

// How one module window reaches another. Module windows know no other module's window: they open,
// switch and ask for help through here, and only this file's code knows every window.
class ModuleLinks {
public:
    // An icon of a window's icon row for `link`: its look while pressed and after release (taken
    // from two hidden pictures made on `holders`), its tooltip and what a screen reader says, and
    // the key of the Quick Notes and calls icons. The caller connects its click.
    static PictureBox* makeIcon(QWidget* parent, QWidget* holders, const QString& name, ModuleLink link,
                                const TwipsRect& place);

    // Opens the module on top of the current window (a window already open comes to the front).
    static void open(ModuleLink link);
    // Leaves `leaving` for the module: the window is unloaded first, with its saves; when a save
    // fails it stays, nothing opens and the result is false.
    static bool leaveFor(QWidget* leaving, ModuleLink link);

    // Puts the topics into the shared help arrays (entries past them emptied) and opens the help
    // viewer with them under `caption`; a viewer already open shows the new topics.
    static void openHelp(const QString& caption, const HelpTopicList& topics, Showing how);

    // What other windows use of the Day Planner, when it is loaded.
    static QString dateCaption(const QString& withoutDayPlanner); // the date bar's caption
    // Nothing when no Day Planner is loaded; else whether the task found an empty row.
    static std::optional<bool> putTaskInFirstEmptyRow(const QString& text);
    static void setDayPlannerTitle(const QString& title);
};

} // namespace quillo
