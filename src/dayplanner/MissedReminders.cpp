#include "dayplanner/MissedReminders.h"

#include "calendar/AppointmentStore.h"
#include "common/DateTexts.h"
#include "common/DayNumber.h"
#include "dayplanner/LastStartFile.h"

#include <algorithm>

namespace quillo {

const QString MissedReminders::kTitle = QStringLiteral(" Reminders of the days you missed ");

MissedReminders::Days MissedReminders::missedDays(std::optional<int> lastStart, int today) {
    if (!lastStart || *lastStart >= today)
        return {today, 0};
    const int first = std::max(*lastStart + 1, today - kMaxDays);
    return {first, today - first};
}

MissedReminders::MissedReminders(int today) : today_(today) {
    const std::optional<int> lastStart = LastStartFile::read().day;
    recorded_ = lastStart == today;
    const Days days = missedDays(lastStart, today);
    if (days.count == 0)
        return;
    const AppointmentStore::DaysRead read = AppointmentStore::ReadDays(days.first, days.count);
    // A journal that cannot be read has been reported by today's load already; the last start
    // stays as it was, so the next start that can read it shows these days.
    if (read.unreadable())
        recorded_ = true;
    QStringList lines;
    for (int i = 0; i < int(read.days.size()); ++i) {
        const QString date = DateTexts::shortDayDate(DayNumber::toDate(days.first + i));
        for (int slot = kScheduleSlots; slot < kSlotCount; ++slot) {
            const QString& text = read.days[std::size_t(i)][std::size_t(slot)];
            if (!text.trimmed().isEmpty())
                lines << date + QStringLiteral(": ") + text;
        }
    }
    text_ = lines.join(QStringLiteral("\r\n"));
}

FileResult MissedReminders::recordStart() const {
    return recorded_ ? FileResult::success() : LastStartFile::write(today_);
}

} // namespace quillo
