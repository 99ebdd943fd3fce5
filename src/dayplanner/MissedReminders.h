#pragma once

#include "common/FileResult.h"

#include <QString>

#include <optional>

namespace quillo {

// The reminders of the days on which the Day Planner was not started: the days after its last
// start (laststart.dat) and before today, the last kMaxDays of them at most. A first start, or a
// last start that cannot be read or lies after today, has none.
class MissedReminders {
public:
    static const QString kTitle;
    static constexpr int kMaxDays = 31;

    struct Days {
        int first = 0; // day number
        int count = 0;
        friend bool operator==(const Days&, const Days&) = default;
    };
    static Days missedDays(std::optional<int> lastStart, int today);

    // Reads laststart.dat and the reminders of the missed days from the appointment store.
    explicit MissedReminders(int today);

    // One line a reminder, oldest day first, each led by its date: "Fri, Dec 18: Call the bank".
    // Empty when no missed day has a reminder.
    const QString& text() const { return text_; }
    // Takes today as the last start, unless laststart.dat holds it already or the missed days
    // could not be read.
    FileResult recordStart() const;

private:
    int today_;
    bool recorded_ = false; // laststart.dat holds today
    QString text_;
};

} // namespace quillo
