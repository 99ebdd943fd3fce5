#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace quillo::test {

// A fresh temporary directory made the working directory for the fixture's lifetime.
class TempWorkDir {
public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const; // empty when missing
    bool exists(const QString& name) const;
    QStringList files() const; // names of the files in the directory, sorted

private:
    QTemporaryDir dir_;
    QString previous_;
};

} // namespace quillo::test
