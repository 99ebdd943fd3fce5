/*
 * Moves the process into a temporary directory for the object's lifetime and handles fixture files
 * there, stopping the run when the directory or a fixture cannot be made.
 */
#include "support/TempWorkDir.h"

#include <QFile>
#include <QtGlobal>

namespace quillo::test {

TempWorkDir::TempWorkDir() : previous_(QDir::currentPath()) {
    if (!dir_.isValid() || !QDir::setCurrent(dir_.path()))
        qFatal("cannot make a temporary working directory");
}

// This body runs before dir_ is destroyed, so the process has left the directory when
// QTemporaryDir removes it.
TempWorkDir::~TempWorkDir() {
    QDir::setCurrent(previous_);
}

void TempWorkDir::write(const QString& name, const QByteArray& bytes) const {
    QFile file(filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(name));
}

// A file that cannot be opened reads like an empty one; exists() tells a missing file apart.
QByteArray TempWorkDir::read(const QString& name) const {
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool TempWorkDir::exists(const QString& name) const {
    return QFile::exists(filePath(name));
}

QStringList TempWorkDir::files() const {
    return QDir(dir_.path()).entryList(QDir::Files, QDir::Name);
}

} // namespace quillo::test
