/*
 * Computes each slot's time text from minutes after midnight.
 */
#include "calendar/ScheduleTimes.h"

namespace quillo {

QString ScheduleTimes::label(int slot) {
    const int minutes = 7 * 60 + 30 * slot;
    int hour = minutes / 60;
    // Slot 10 is minute 720 and stays "12:00"; slot 12 is minute 780, hour 13, shown as " 1:00".
    if (hour > 12)
        hour -= 12;
    return QStringLiteral("%1:%2").arg(hour, 2).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

void ScheduleTimes::fill(std::array<QString, kScheduleSlots>& labels) {
    for (int s = 0; s < kScheduleSlots; ++s)
        labels[s] = label(s);
}

} // namespace quillo
