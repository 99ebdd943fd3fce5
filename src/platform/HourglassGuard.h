#pragma once

namespace quillo {

// Shows the hourglass pointer for its lifetime and restores the previous pointer on every path.
class HourglassGuard {
public:
    HourglassGuard();
    ~HourglassGuard();
    HourglassGuard(const HourglassGuard&) = delete;
    HourglassGuard& operator=(const HourglassGuard&) = delete;
};

} // namespace quillo
