/*
 * Turns a half-hour slot number into twelve-hour clock text.
 */
#include "cli/SlotTimeText.h"

namespace quillo {

QString SlotTimeText::of(int slot) {
    // Slot 0 starts at 7:00, so slot 11 gives 750 minutes, 12:30 PM.
    const int minutes = 7 * 60 + 30 * slot;
    const int hour = minutes / 60 % 24;
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(twelve)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

} // namespace quillo
