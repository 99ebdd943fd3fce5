#pragma once

#include <QString>

namespace quillo {

// The time at which a half-hour slot begins, as a person reads it: "7:00 AM", "12:30 PM".
class SlotTimeText {
public:
    static QString of(int slot);
};

} // namespace quillo
