#pragma once

#include "support/TestDoubles.h"

namespace quillo::test {

// Installs a fresh double for every platform seam for its lifetime and puts back what was there.
class TestPlatform {
public:
    TestPlatform();
    ~TestPlatform();
    TestPlatform(const TestPlatform&) = delete;
    TestPlatform& operator=(const TestPlatform&) = delete;

    ScriptedDialogs dialogs;
    FakeClock clock;
    RecordingPrinter printer;
    RecordingProgramStarter programs;
    CountingBeeper beeper;
    MemoryClipboard clipboard;
    ScriptedRandom random;

private:
    PlatformServices previous_;
};

} // namespace quillo::test
