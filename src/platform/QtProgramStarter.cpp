#include "platform/QtProgramStarter.h"

#include <QDir>
#include <QProcess>

namespace quillo {

namespace {

// An opener that ends with an error within this time opened nothing.
constexpr int kOpenerGraceMs = 2000;

bool startOpener(const CommandTranslator::Command& command) {
    // Not owned by anything: an opener that stays until its document's program closes must outlive
    // this call and the planner itself, since destroying the process object would end it.
    auto* process = new QProcess;
    process->setProgram(command.program);
    process->setArguments(command.arguments);
    process->setWorkingDirectory(QDir::currentPath());
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (!process->waitForFinished(kOpenerGraceMs)) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened;
}

} // namespace

bool QtProgramStarter::start(const QString& commandLine) {
    auto command = translator_.translate(commandLine);
    if (!command)
        return false;
    if (command->opensDocument)
        return startOpener(*command);
    return QProcess::startDetached(command->program, command->arguments, QDir::currentPath());
}

} // namespace quillo
