#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace quillo::fuzz {

// The working directory of a fuzz run: a fresh folder in memory where there is one, since every
// save syncs its file to the disk.
class FuzzWorkDir {
public:
    static FuzzWorkDir& instance() {
        static FuzzWorkDir dir;
        return dir;
    }

    // Puts bytes into the working directory as the named file, as a user's editor would.
    static void write(const QString& name, const QByteArray& bytes) {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            std::abort();
    }
    static QByteArray read(const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    FuzzWorkDir()
        : dir_(QDir(QStringLiteral("/dev/shm")).exists()
                   ? QStringLiteral("/dev/shm/quillo-fuzz-XXXXXX")
                   : QDir::tempPath() + QStringLiteral("/quillo-fuzz-XXXXXX")) {
        if (!dir_.isValid() || !QDir::setCurrent(dir_.path()))
            std::abort();
    }
    QTemporaryDir dir_;
};

// A broken expectation is a finding: libFuzzer keeps the input that caused it.
inline void expect(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace quillo::fuzz
