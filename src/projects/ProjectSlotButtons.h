#pragma once

#include <QString>

namespace quillo {

// The numbered buttons of the project list, one beside each slot.
class ProjectSlotButtons {
public:
    // "&A" to "&O" for slots 0 to 14, "&P" to "&X" and "&Z" for 15 to 24 (Alt+Y returns to the Day
    // Planner), "&0" to "&4" for 25 to 29.
    static QString caption(int slot);
    // The slot whose button carries the typed letter or number (either case, blanks around it
    // ignored); -1 for any other text.
    static int slotOfKey(const QString& typed);
};

} // namespace quillo
