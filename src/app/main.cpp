#include "app/TitleWindow.h"
#include "app/WindowRegistry.h"
#include "dayplanner/ManualLocator.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUILLO"));

    quillo::QtPlatform platform;
    platform.programStarter().translator().setDocumentAlias(QStringLiteral("quman.wri"),
                                                            quillo::ManualLocator::path());

    // The title shows the Day Planner after five seconds; the Day Planner ends the program.
    quillo::WindowRegistry::show<quillo::TitleWindow>();
    const int status = app.exec();
    quillo::WindowRegistry::destroyAll();
    return status;
}
