#include "app/TitleWindow.h"
#include "app/WindowRegistry.h"
#include "cli/CommandLine.h"
#include "cli/CommandRunner.h"
#include "dayplanner/ManualLocator.h"
#include "platform/QtPlatform.h"
#include "platform/SystemClock.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The commands that open no window run on the core application alone, so they need no display.
int runCommand(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const quillo::CommandLine line = quillo::CommandLine::parse(QCoreApplication::arguments());
    QFile out, err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    if (line.error.isEmpty() && !line.dataDir.isEmpty()) {
        if (const quillo::FileResult entered = quillo::CommandRunner::enterDataDir(line.dataDir); !entered) {
            quillo::CommandRunner::complain(err, entered.error);
            return quillo::CommandRunner::kFailed;
        }
    }
    return quillo::CommandRunner::run(line, quillo::SystemClock().now(), out, err);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("QUILLO"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLO_VERSION));
    const quillo::CommandLine line = quillo::CommandLine::parse(argumentsOf(argc, argv));
    if (!line.opensWindows())
        return runCommand(argc, argv);
    if (!line.dataDir.isEmpty()) {
        if (const quillo::FileResult entered = quillo::CommandRunner::enterDataDir(line.dataDir); !entered) {
            std::fprintf(stderr, "quillo: %s\n", qPrintable(entered.error));
            return quillo::CommandRunner::kFailed;
        }
    }

    QApplication app(argc, argv);

    quillo::QtPlatform platform;
    platform.programStarter().translator().setDocumentAlias(QStringLiteral("quman.wri"),
                                                            quillo::ManualLocator::path());

    // The title shows the Day Planner after five seconds; the Day Planner ends the program.
    quillo::WindowRegistry::show<quillo::TitleWindow>();
    const int status = app.exec();
    quillo::WindowRegistry::destroyAll();
    return status;
}
