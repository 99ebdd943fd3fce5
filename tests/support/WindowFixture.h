#pragma once

#include "app/Globals.h"
#include "app/WindowRegistry.h"
#include "support/FindControl.h"
#include "support/TempWorkDir.h"
#include "support/TestPlatform.h"

#include <QCoreApplication>
#include <QTest>

namespace quillo::test {

// What a window test starts from: every platform double installed, a fresh temporary working
// directory, every shared global reset; then open() shows the window through the registry, as the
// program does, and makes it the active window. Write the fixture files and set the clock between
// the two. On destruction every window goes (without its unload's saves) and the globals are reset
// again, so nothing leaks into the next test.
//
//     WindowFixture<DayPlannerWindow> f;
//     f.dir.write("TODO.dat", TodoDat().task("Write report", "1").bytes());
//     DayPlannerWindow* window = f.open();
//     QTest::keyClicks(f.control<EntryBox>("Text2", 0), "more");
template <class W> class WindowFixture {
public:
    WindowFixture() { resetSharedState(); }
    ~WindowFixture() { closeEverything(); }
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    // Shows the window; nullptr when its load gave up (the registry has unloaded it then). A
    // modal showing returns only once the window is unloaded.
    W* open(Showing how = Showing::Modeless) {
        W* window = WindowRegistry::show<W>(how);
        if (window) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window))
                qWarning("the window under test did not become active");
        }
        return window;
    }

    // As a restart of the program: every window goes without saving, the globals start afresh and
    // the window is shown again from the files in the directory.
    W* restart(Showing how = Showing::Modeless) {
        closeEverything();
        return open(how);
    }

    // The window while it is loaded, else nullptr.
    W* window() const { return WindowRegistry::loaded<W>(); }

    template <class Control> Control* control(const QString& name) const {
        return findControl<Control>(*requireWindow(), name);
    }
    template <class Control> Control* control(const char* array, int index) const {
        return findControl<Control>(*requireWindow(), array, index);
    }

    TempWorkDir dir;
    TestPlatform platform;

private:
    static void closeEverything() {
        WindowRegistry::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetSharedState();
    }
    W* requireWindow() const {
        W* shown = window();
        if (!shown)
            qFatal("the window under test is not loaded");
        return shown;
    }
};

} // namespace quillo::test
