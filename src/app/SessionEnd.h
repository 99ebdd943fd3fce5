#pragma once

#include "platform/Platform.h"
#include "platform/UnattendedDialogs.h"

#include <QObject>

class QSessionManager;
class QSocketNotifier;

namespace quillo {

// The desktop's end of the session. SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, Ctrl+C in
// the terminal) save what File Exit saves and end the program; the session manager's request to
// save saves the same and leaves the program running, since the logout may still be cancelled.
// Nobody answers a box then: messages go to standard error and questions keep the user's data.
class SessionEnd : public QObject {
    Q_OBJECT

public:
    explicit SessionEnd(QObject* parent = nullptr);
    ~SessionEnd() override;

    // Saves every open window's data without closing it.
    void saveAll();
    // Saves as File Exit does and ends the program.
    void endNow();

private:
    void signalled();
    void commitData(QSessionManager& manager);

    QSocketNotifier* notifier_ = nullptr;
    UnattendedDialogs unattended_;
};

} // namespace quillo
