/*
 * Carries out what one window asks of another, so that callers need only a ModuleLink value or a
 * plain string. One table gives the icon looks, from which an icon with its two hidden pictures is
 * built, and one switch turns a link into a registry call that shows the matching window. Help
 * travels through the shared arrays, which must be filled before the viewer is told to display
 * them. Requests to the Day Planner act on a loaded window and never load one themselves.
 */
#include "app/ModuleLinks.h"

#include "app/Globals.h"
#include "calendar/CalendarWindow.h"
#include "calendar/QuickCalendarWindow.h"
#include "common/ControlFactory.h"
#include "common/PictureBox.h"
#include "contacts/ContactTrackerWindow.h"
#include "contacts/ShownDayCallsWindow.h"
#include "contacts/TodayCallsWindow.h"
#include "crystalball/CrystalBallWindow.h"
#include "dayplanner/DayPlannerWindow.h"
#include "help/HelpViewer.h"
#include "notes/QuickNotesWindow.h"
#include "platform/HourglassGuard.h"
#include "projects/ProjectPlannerWindow.h"

#include <QKeySequence>

#include <algorithm>

namespace quillo {

namespace {

struct IconLook {
    const char* pressedHolder;  // the hidden picture with the pressed look
    const char* pressedImage;   // and its image
    const char* releasedHolder; // the hidden picture with the look after release
    const char* releasedImage;
    const char* tip;
    const char* spokenName;
    QKeyCombination key;
};

// Equals the key of a default-built IconLook, so makeIcon's comparison treats both as having no
// shortcut.
constexpr QKeyCombination kNoKey{};

// Both calls links share the same picture names and the same Ctrl+L, and differ only in their
// tooltip and spoken text.
IconLook lookOf(ModuleLink link) {
    switch (link) {
    case ModuleLink::Calendar:
        return {"apcaldn",      "apcal-sunken",         "apcalup",
                "apcal-raised", "Appointment Calendar", "Open the Appointment Calendar",
                kNoKey};
    case ModuleLink::ProjectPlanner:
        // The Project Planner's pair is named the other way round: projup holds its pressed look.
        return {"projup",      "proj-sunken",     "projdn",
                "proj-raised", "Project Planner", "Open the Project Planner",
                kNoKey};
    case ModuleLink::ContactTracker:
        return {"tracdn",      "trac-sunken",     "tracup",
                "trac-raised", "Contact Tracker", "Open the Contact Tracker",
                kNoKey};
    case ModuleLink::TodayCalls:
        return {"phonedn",
                "phone-sunken",
                "phoneup",
                "phone-raised",
                "Calls planned for today",
                "Show the calls planned for today",
                Qt::CTRL | Qt::Key_L};
    case ModuleLink::ShownDayCalls:
        return {"phonedn",
                "phone-sunken",
                "phoneup",
                "phone-raised",
                "Calls planned for this day",
                "Show the calls planned for this day",
                Qt::CTRL | Qt::Key_L};
    case ModuleLink::QuickNotes:
        return {"notedn",           "note-sunken",       "noteup", "note-raised", "Quick Notes",
                "Open Quick Notes", Qt::CTRL | Qt::Key_N};
    // No look is set for these two links, so they fall through to the empty result with null names
    // and no key.
    case ModuleLink::QuickCalendar:
    case ModuleLink::CrystalBall:
        break;
    }
    return {};
}

// The box is a child of `holders`, which therefore owns it and destroys it. It gets the holder
// name as its object name, and each call makes a new box.
PictureBox* hiddenPicture(QWidget* holders, const char* name, const char* image) {
    auto* box = new PictureBox(holders);
    box->setObjectName(QLatin1String(name));
    box->setPicture(QPixmap(QStringLiteral(":/icons/%1.png").arg(QLatin1String(image))));
    box->hide();
    return box;
}

// The guard lasts until show returns. That suits Maximized and Modeless, which return at once;
// with Showing::Modal the hourglass would stay for as long as the window is open.
template <class W> void showWithHourglass(Showing how) {
    HourglassGuard hourglass;
    WindowRegistry::show<W>(how);
}

} // namespace

PictureBox* ModuleLinks::makeIcon(QWidget* parent, QWidget* holders, const QString& name, ModuleLink link,
                                  const TwipsRect& place) {
    const IconLook look = lookOf(link);
    const PictureBox* pressed = hiddenPicture(holders, look.pressedHolder, look.pressedImage);
    const PictureBox* released = hiddenPicture(holders, look.releasedHolder, look.releasedImage);
    auto* icon = ControlFactory::make<PictureBox>(parent, name, place);
    icon->setPressedLooks(pressed, released);
    icon->setToolTip(QLatin1String(look.tip));
    // A default QKeyCombination stands for an unknown key rather than for no key, so kNoKey is
    // turned into an empty QKeySequence here.
    icon->actAsButton(QLatin1String(look.spokenName),
                      look.key == kNoKey ? QKeySequence() : QKeySequence(look.key));
    return icon;
}

void ModuleLinks::open(ModuleLink link) {
    switch (link) {
    case ModuleLink::Calendar:
        // Today's schedule reaches the calendar through the Day Planner where it is open.
        if (DayPlannerWindow* planner = WindowRegistry::loaded<DayPlannerWindow>())
            planner->handTodayToCalendar();
        showWithHourglass<CalendarWindow>(Showing::Maximized);
        return;
    case ModuleLink::ProjectPlanner:
        // The window shows its own hourglass while it reads, and none under a message of its load.
        WindowRegistry::show<ProjectPlannerWindow>(Showing::Maximized);
        return;
    case ModuleLink::ContactTracker:
        showWithHourglass<ContactTrackerWindow>(Showing::Maximized);
        return;
    case ModuleLink::TodayCalls:
        showWithHourglass<TodayCallsWindow>(Showing::Modeless);
        return;
    case ModuleLink::ShownDayCalls:
        showWithHourglass<ShownDayCallsWindow>(Showing::Modeless);
        return;
    case ModuleLink::QuickNotes:
        showWithHourglass<QuickNotesWindow>(Showing::Modeless);
        return;
    case ModuleLink::QuickCalendar:
        showWithHourglass<QuickCalendarWindow>(Showing::Modeless);
        return;
    case ModuleLink::CrystalBall:
        WindowRegistry::show<CrystalBallWindow>(Showing::Maximized);
        return;
    }
}

// The close runs first because a window's unload can refuse it, and then `leaving` stays as it
// was. On success the registry has already forgotten the window when open runs, so open no longer
// finds it as loaded. A null `leaving` counts as unloaded, and the module simply opens.
bool ModuleLinks::leaveFor(QWidget* leaving, ModuleLink link) {
    if (!WindowRegistry::unload(leaving))
        return false;
    open(link);
    return true;
}

void ModuleLinks::openHelp(const QString& caption, const HelpTopicList& topics, Showing how) {
    {
        // The hourglass covers the loading only, never a modal viewer waiting for the user.
        HourglassGuard hourglass;
        // The loop runs over all array entries and not just over the topics, so a shorter list
        // leaves no texts of an earlier, longer one behind. Topics beyond kHelpEntries are
        // dropped.
        for (qsizetype i = 0; i < kHelpEntries; ++i) {
            HelpTitles[std::size_t(i)] = i < topics.size() ? topics[i].title : QString();
            HelpTexts[std::size_t(i)] = i < topics.size() ? topics[i].text : QString();
        }
        // The value is the last index, not a count: three topics give 2, an empty list gives -1,
        // and a list longer than the arrays gives kHelpEntries - 1.
        HelpCount = qint16(std::min<qsizetype>(topics.size(), kHelpEntries) - 1);
        // Loading is kept apart from showing so that the caption and topics are in place before
        // the viewer appears; a modal show returns only after the viewer has closed, too late to
        // set them.
        if (HelpViewer* viewer = WindowRegistry::load<HelpViewer>()) {
            viewer->setCaption(caption);
            viewer->howtoButton_Click(); // an open viewer shows the topics just put in as well
        }
    }
    WindowRegistry::show<HelpViewer>(how);
}

// Without a loaded Day Planner the caller's own text comes back unchanged.
QString ModuleLinks::dateCaption(const QString& withoutDayPlanner) {
    const DayPlannerWindow* planner = WindowRegistry::loaded<DayPlannerWindow>();
    return planner ? planner->dateCaption() : withoutDayPlanner;
}

// The optional keeps two failures apart: an empty one means there was no planner to ask, while one
// holding false means the planner had no free row. Test has_value before the inner bool.
std::optional<bool> ModuleLinks::putTaskInFirstEmptyRow(const QString& text) {
    if (DayPlannerWindow* planner = WindowRegistry::loaded<DayPlannerWindow>())
        return planner->putTaskInFirstEmptyRow(text);
    return std::nullopt;
}

// Without a loaded Day Planner the title is dropped; it is not kept for a planner opened later.
void ModuleLinks::setDayPlannerTitle(const QString& title) {
    if (DayPlannerWindow* planner = WindowRegistry::loaded<DayPlannerWindow>())
        planner->setTitle(title);
}

} // namespace quillo
