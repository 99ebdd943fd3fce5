// Saves TODO.dat and appends to apcal.dat through the data library in a loop until it is killed:
//   crash_driver FOLDER FIRST
// version FIRST + k of TODO.dat, then record FIRST + k of apcal.dat, for k = 0, 1, 2, ...
#include "CrashTrialFiles.h"
#include "common/DataFile.h"

#include <QDir>

#include <cstdio>
#include <cstdlib>

using quillo::DataFile;
using quillo::test::CrashTrialFiles;

int main(int argc, char** argv) {
    if (argc != 3 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1])))
        return 2;
    for (qint64 n = std::atoll(argv[2]);; ++n) {
        if (!DataFile::replace(QStringLiteral("TODO.dat"), CrashTrialFiles::version(n)) ||
            !DataFile::append(QStringLiteral("apcal.dat"), CrashTrialFiles::record(n))) {
            std::fputs("a save failed\n", stderr);
            return 1;
        }
    }
}
