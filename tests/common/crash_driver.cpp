// Writes the data files through the data library in a loop until it is killed:
//   crash_driver FOLDER FIRST [WRITER]
// for k = 0, 1, 2, ... and n = FIRST + k, as WRITER says:
//   plan      version n of TODO.dat, then record n of apcal.dat (the default)
//   damaged   project.dat and rem.dat made damaged file n, then each saved anew over it, as after
//             a load that could not read it: the damaged file is kept aside
//   contacts  contact n added to contact.DAT; after every third one the first contact deleted
//   history   entry n appended to history.dat; after every fourth one a key's entries cleared
#include "CrashTrialFiles.h"
#include "common/DataFile.h"
#include "contacts/ContactFile.h"
#include "contacts/HistoryFile.h"
#include "notes/NotesFile.h"
#include "projects/ProjectFile.h"

#include <QDateTime>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace quillo;
using quillo::test::CrashTrialFiles;

namespace {

bool plan(qint64 n) {
    return DataFile::replace(QStringLiteral("TODO.dat"), CrashTrialFiles::version(n)) &&
           DataFile::append(QStringLiteral("apcal.dat"), CrashTrialFiles::record(n));
}

bool damaged(qint64 n) {
    return DataFile::replace(ProjectFile::kFileName, CrashTrialFiles::damaged(n)) &&
           ProjectFile::replaceDamaged(CrashTrialFiles::projects(n)).status &&
           DataFile::replace(NotesFile::kFileName, CrashTrialFiles::damaged(n)) &&
           NotesFile::replaceDamaged(CrashTrialFiles::notes(n)).status;
}

bool contacts(qint64 n) {
    if (!ContactFile::add(CrashTrialFiles::contact(n)).status)
        return false;
    return n % 3 != 2 || ContactFile::remove(1).status;
}

bool history(qint64 n) {
    const QDateTime stamp(QDate(2026, 12, 20), QTime(9, 0));
    if (!HistoryFile::append(CrashTrialFiles::historyKey(n), CrashTrialFiles::historyText(n), stamp))
        return false;
    return n % 4 != 3 || HistoryFile::clear(CrashTrialFiles::historyKey(n + 1)).status;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1])))
        return 2;
    const char* writer = argc > 3 ? argv[3] : "plan";
    bool (*step)(qint64) = std::strcmp(writer, "damaged") == 0    ? damaged
                           : std::strcmp(writer, "contacts") == 0 ? contacts
                           : std::strcmp(writer, "history") == 0  ? history
                                                                  : plan;
    for (qint64 n = std::atoll(argv[2]);; ++n) {
        if (!step(n)) {
            std::fputs("a save failed\n", stderr);
            return 1;
        }
    }
}
