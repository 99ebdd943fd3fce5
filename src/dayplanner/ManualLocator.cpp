#include "dayplanner/ManualLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quillo {

const QString ManualLocator::kFileName = QStringLiteral("manual.html");

QString ManualLocator::path() {
    return path(folders(QCoreApplication::applicationDirPath()));
}

QStringList ManualLocator::folders(const QString& programDir) {
    // The build copies the manual beside the programs; an installation keeps it in its data folder,
    // which the build gives relative to the windows program's installed folder.
    return {programDir, QDir::cleanPath(programDir + QStringLiteral("/" QUILLO_MANUAL_FROM_PROGRAM))};
}

QString ManualLocator::path(const QStringList& folders) {
    for (const QString& folder : folders) {
        const QFileInfo manual(QDir(folder), kFileName);
        if (manual.isFile())
            return manual.absoluteFilePath();
    }
    return {};
}

} // namespace quillo
