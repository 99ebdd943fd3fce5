#include "platform/QtProgramStarter.h"

#include <QDir>
#include <QProcess>

namespace quillo {

bool QtProgramStarter::start(const QString& commandLine) {
    auto command = translator_.translate(commandLine);
    if (!command)
        return false;
    return QProcess::startDetached(command->program, command->arguments, QDir::currentPath());
}

} // namespace quillo
