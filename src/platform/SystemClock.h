#pragma once

#include "platform/Clock.h"

namespace quillo {

// The system's date and time. For the real-window tests only, the environment variable
// QUILLO_TEST_START_TIME (local time, "2026-12-20T09:00:00") makes the clock start at that moment
// and run on from there at the normal pace, so that those tests do not depend on the hour they
// run at. Without it (as for every user) the clock is the system's, unchanged.
class SystemClock : public Clock {
public:
    static constexpr const char* kStartTimeVariable = "QUILLO_TEST_START_TIME";

    SystemClock();
    QDateTime now() const override;

private:
    qint64 offsetMs_ = 0; // from the system's time to the clock's
};

} // namespace quillo
