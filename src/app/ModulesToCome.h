#pragma once

#include <QString>

namespace quillo {

// A module whose window this version does not have yet: its menu entries and icons say so.
class ModulesToCome {
public:
    static void tellNotYetAvailable(const QString& module);
};

} // namespace quillo
