#include "app/SessionEnd.h"

#include "app/WindowRegistry.h"
#include "calendar/CalendarWindow.h"
#include "dayplanner/DayPlannerWindow.h"
#include "notes/QuickNotesWindow.h"
#include "projects/ProjectPlannerWindow.h"

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace quillo {

namespace {
// The handler may only write: the byte wakes the event loop, which does the saving.
int signalPipe[2] = {-1, -1};

extern "C" void onEndSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

// Shows the unattended boxes for as long as it lives.
class UnattendedScope {
public:
    explicit UnattendedScope(Dialogs& unattended) {
        PlatformServices services = platform();
        services.dialogs = &unattended;
        previous_ = installPlatform(services);
    }
    ~UnattendedScope() {
        PlatformServices services = platform();
        services.dialogs = previous_.dialogs;
        installPlatform(services);
    }
    UnattendedScope(const UnattendedScope&) = delete;
    UnattendedScope& operator=(const UnattendedScope&) = delete;

private:
    PlatformServices previous_;
};
} // namespace

SessionEnd::SessionEnd(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::signalled);
        struct sigaction action = {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signal : {SIGTERM, SIGHUP, SIGINT})
            sigaction(signal, &action, nullptr);
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &SessionEnd::commitData,
                Qt::DirectConnection);
}

SessionEnd::~SessionEnd() {
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        std::signal(signal, SIG_DFL);
    for (int& end : signalPipe) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void SessionEnd::signalled() {
    char bytes[16];
    [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], bytes, sizeof bytes);
    endNow();
}

void SessionEnd::commitData(QSessionManager& /*manager*/) {
    saveAll();
}

void SessionEnd::saveAll() {
    UnattendedScope unattended(unattended_);
    if (auto* planner = WindowRegistry::loaded<DayPlannerWindow>())
        planner->SaveDayPlan();
    // A day other than today is in no other window's copy.
    if (auto* calendar = WindowRegistry::loaded<CalendarWindow>())
        calendar->SaveDay();
    // These two windows' unload steps are their saves alone and leave them open.
    if (auto* projects = WindowRegistry::loaded<ProjectPlannerWindow>())
        projects->Form_Unload();
    if (auto* notes = WindowRegistry::loaded<QuickNotesWindow>())
        notes->Form_Unload();
}

void SessionEnd::endNow() {
    // A box or modal window the user left open is closed first (as with Escape: no answer that
    // changes data), and its caller's code finishes before the windows go.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        UnattendedScope unattended(unattended_);
        modal->close();
        QTimer::singleShot(0, this, &SessionEnd::endNow);
        return;
    }
    UnattendedScope unattended(unattended_);
    if (auto* planner = WindowRegistry::loaded<DayPlannerWindow>()) {
        planner->endSession();
    } else {
        WindowRegistry::unloadAll();
    }
    QCoreApplication::exit(0);
}

} // namespace quillo
