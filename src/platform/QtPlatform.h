/*
 * Owns one instance of each service and lends their addresses to the global table while the object
 * lives.
 */
#pragma once

#include "platform/Platform.h"
#include "platform/QtBeeper.h"
#include "platform/QtClipboard.h"
#include "platform/QtDialogs.h"
#include "platform/QtPrinter.h"
#include "platform/QtProgramStarter.h"
#include "platform/SystemClock.h"
#include "platform/TimerSeededRandom.h"

namespace quillo {

// The real implementations of every seam, installed for the object's lifetime.
class QtPlatform {
public:
    QtPlatform();
    ~QtPlatform();
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    QtProgramStarter& programStarter() { return programs_; }

private:
    QtDialogs dialogs_;
    SystemClock clock_;
    QtPrinter printer_;
    QtProgramStarter programs_;
    QtBeeper beeper_;
    QtClipboard clipboard_;
    TimerSeededRandom random_;
    // The table found at construction; the destructor body reinstalls it before the members are
    // destroyed, while the lent pointers are still valid.
    PlatformServices previous_;
};

} // namespace quillo
