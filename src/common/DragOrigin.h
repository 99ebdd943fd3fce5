#pragma once

#include <QLatin1StringView>

namespace quillo {

// A control array that can start a drag: the window's object name and the array's name. Drop
// handlers compare a drag's source with these named identities rather than with spelled-out names.
struct DragOrigin {
    QLatin1StringView window;
    QLatin1StringView array;
};

// Every drag source of the planner, by window.
namespace DragOrigins {
inline constexpr DragOrigin kTaskText{QLatin1StringView("form1"), QLatin1StringView("Text2")};
inline constexpr DragOrigin kScheduleEntry{QLatin1StringView("form1"), QLatin1StringView("sked")};
inline constexpr DragOrigin kCalendarSlot{QLatin1StringView("schedule"), QLatin1StringView("skdat")};
inline constexpr DragOrigin kProjectTask{QLatin1StringView("MAST"), QLatin1StringView("ITEM")};
inline constexpr DragOrigin kProjectLabel{QLatin1StringView("MAST"), QLatin1StringView("Label2")};
} // namespace DragOrigins

} // namespace quillo
