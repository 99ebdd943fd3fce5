#include "projects/ProjectSlotButtons.h"

namespace quillo {

QString ProjectSlotButtons::caption(int slot) {
    static const QString keys = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXZ01234");
    if (slot < 0 || slot >= keys.size())
        return {};
    return QLatin1Char('&') + keys[slot];
}

} // namespace quillo
