#include "app/TitleWindow.h"
#include "app/WindowRegistry.h"
#include "dayplanner/DayPlannerWindow.h"
#include "dayplanner/ManualLocator.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUILLO"));

    quillo::QtPlatform platform;
    platform.programStarter().translator().setDocumentAlias(QStringLiteral("quman.wri"),
                                                            quillo::ManualLocator::path());

    auto* title = new quillo::TitleWindow([] {
        auto& dayPlanner = quillo::WindowRegistry::window<quillo::DayPlannerWindow>();
        if (dayPlanner.loadFailed()) {
            // The plan could not be read: end without writing anything.
            quillo::WindowRegistry::unloadAll();
            QCoreApplication::exit(1);
            return;
        }
        dayPlanner.showMaximized();
    });
    title->show();
    return app.exec();
}
