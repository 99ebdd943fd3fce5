/*
 * Keeps one process-wide table of service pointers that the accessors read on each call, so a
 * reference fetched before a swap still refers to the old service.
 */
#include "platform/Platform.h"

#include <QtGlobal>

namespace quillo {

namespace {
PlatformServices current;

// A null entry ends the program through qFatal with the service's name.
template <typename T> T& require(T* service, const char* name) {
    if (!service)
        qFatal("Platform service '%s' used before it was installed", name);
    return *service;
}
} // namespace

// The table is copied before it is overwritten; passing the result back in restores it, so nested
// installs are undone in reverse order.
PlatformServices installPlatform(const PlatformServices& services) {
    PlatformServices previous = current;
    current = services;
    return previous;
}

const PlatformServices& platform() {
    return current;
}

Dialogs& dialogs() {
    return require(current.dialogs, "dialogs");
}
Clock& clock() {
    return require(current.clock, "clock");
}
Printer& printer() {
    return require(current.printer, "printer");
}
ProgramStarter& programs() {
    return require(current.programs, "programs");
}
Beeper& beeper() {
    return require(current.beeper, "beeper");
}
Clipboard& clipboard() {
    return require(current.clipboard, "clipboard");
}
RandomSource& randomSource() {
    return require(current.random, "random");
}

} // namespace quillo
