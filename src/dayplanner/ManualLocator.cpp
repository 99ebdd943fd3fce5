#include "dayplanner/ManualLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quillo {

const QString ManualLocator::kFileName = QStringLiteral("manual.html");

QString ManualLocator::path() {
    const QString programDir = QCoreApplication::applicationDirPath();
    // Installed, the windows program lives in libexec/quillo-planner/.
    return path({programDir, programDir + QStringLiteral("/../" QUILLO_INSTALLED_DOCS_DIR),
                 programDir + QStringLiteral("/../../" QUILLO_INSTALLED_DOCS_DIR),
                 QStringLiteral(QUILLO_DOCS_DIR)});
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
