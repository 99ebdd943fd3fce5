#pragma once

#include "platform/Beeper.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/ProgramStarter.h"
#include "platform/RandomSource.h"

namespace quillo {

// The seams to the outside world. The application installs the Qt implementations at start-up;
// tests install doubles. The pointers are not owned.
struct PlatformServices {
    Dialogs* dialogs = nullptr;
    Clock* clock = nullptr;
    Printer* printer = nullptr;
    ProgramStarter* programs = nullptr;
    Beeper* beeper = nullptr;
    Clipboard* clipboard = nullptr;
    RandomSource* random = nullptr;
};

// Installs the given services and returns the ones they replace.
PlatformServices installPlatform(const PlatformServices& services);
const PlatformServices& platform();

Dialogs& dialogs();
Clock& clock();
Printer& printer();
ProgramStarter& programs();
Beeper& beeper();
Clipboard& clipboard();
RandomSource& randomSource();

} // namespace quillo
