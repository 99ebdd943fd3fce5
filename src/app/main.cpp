#include "cli/CommandLine.h"
#include "cli/CommandRunner.h"
#include "platform/SystemClock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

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
    // A file-size limit makes a write fail with its reason, which the export reports, instead of
    // ending the program half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    const quillo::CommandLine line = quillo::CommandLine::parse(QCoreApplication::arguments());
    QFile out, err;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    return quillo::CommandRunner::run(line, quillo::SystemClock().now(), out, err);
}

// The windows program: beside this one in a build folder, in libexec once installed.
QByteArray windowsProgram() {
    const QString dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    for (const QString& candidate :
         {dir + QStringLiteral("/quillo-windows"), dir + QStringLiteral("/../" QUILLO_INSTALLED_WINDOWS)}) {
        if (QFileInfo(candidate).isExecutable())
            return QFile::encodeName(candidate);
    }
    return {};
}

// Started from the menu, the program has no terminal to read: where the windows were asked for, the
// windows program shows the failure in a box too and ends with the same status.
void showStartFailure(const QString& error) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    const QByteArray program = windowsProgram();
    if (program.isEmpty())
        return;
    qputenv(QUILLO_START_FAILURE_VARIABLE, error.toUtf8());
    char name[] = "quillo";
    char* windowsArgv[] = {name, nullptr};
    execv(program.constData(), windowsArgv);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("QUILLO"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLO_VERSION));
    const quillo::CommandLine line = quillo::CommandLine::parse(argumentsOf(argc, argv));
    if (!line.opensWindows())
        return runCommand(argc, argv);
    if (!line.dataDir.isEmpty()) {
        // The first start makes the data folder.
        if (const quillo::FileResult entered =
                quillo::CommandRunner::enterDataDir(line.dataDir, quillo::CommandRunner::DataDir::Create);
            !entered) {
            std::fprintf(stderr, "quillo: %s\n", qPrintable(entered.error));
            showStartFailure(entered.error);
            return quillo::CommandRunner::kFailed;
        }
    }
    // The windows replace this process: same process, same working directory, same environment.
    const QByteArray program = windowsProgram();
    if (!program.isEmpty()) {
        // Qt's own options (-style, -platform, -reverse ...) are the windows'.
        std::vector<QByteArray> arguments{QByteArray(argv[0])};
        for (const QString& option : line.qtOptions)
            arguments.push_back(option.toLocal8Bit());
        std::vector<char*> windowsArgv;
        for (QByteArray& argument : arguments)
            windowsArgv.push_back(argument.data());
        windowsArgv.push_back(nullptr);
        execv(program.constData(), windowsArgv.data());
    }
    std::fprintf(stderr, "quillo: cannot start the planner's windows (%s): %s\n",
                 program.isEmpty() ? "quillo-windows not found" : program.constData(), std::strerror(errno));
    return quillo::CommandRunner::kFailed;
}
