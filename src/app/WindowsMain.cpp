#include "app/SessionEnd.h"
#include "app/TitleWindow.h"
#include "app/WindowRegistry.h"
#include "dayplanner/ManualLocator.h"
#include "platform/QtDialogs.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QStyleFactory>

// The planner's windows. `quillo` starts this program (in the data folder it chose) when no
// command was given, so the commands never pay for loading the window libraries.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUILLO"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(QUILLO_APP_ID)); // docks match the window to its entry
    // The windows keep their own look on every desktop: one style, whatever the desktop's is.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    quillo::QtPlatform platform;
    platform.programStarter().translator().setDocumentAlias(QStringLiteral("quman.wri"),
                                                            quillo::ManualLocator::path());

    // `quillo` could not start the planner (a data folder it cannot make or enter) and has said so
    // on standard error; the box says it to a user who started the planner from the menu.
    if (const QString failure = qEnvironmentVariable(QUILLO_START_FAILURE_VARIABLE); !failure.isEmpty()) {
        quillo::QtDialogs().messageBox(failure, {}, quillo::MsgButtons::Ok, quillo::MsgIcon::Exclamation,
                                       quillo::MsgResult::Ok);
        return 2;
    }

    quillo::SessionEnd sessionEnd;

    // The title shows the Day Planner after five seconds; the Day Planner ends the program.
    quillo::WindowRegistry::show<quillo::TitleWindow>();
    const int status = app.exec();
    quillo::WindowRegistry::destroyAll();
    return status;
}
