#pragma once

#include "common/FileResult.h"

#include <QDateTime>

class QIODevice;

namespace quillo {

struct CommandLine;

// Runs a command that opens no window and says how it went as the exit status: 0 done (a search
// found something), 1 a search found nothing, 2 the command could not be carried out (a one-line
// message on the error stream says why).
class CommandRunner {
public:
    static constexpr int kDone = 0;
    static constexpr int kNothingFound = 1;
    static constexpr int kFailed = 2;

    enum class DataDir { Create, MustExist };

    // now: the clock's time; its date is the agenda's default day. A command of the data folder
    // runs in it and leaves the working directory as it found it; a data folder named with
    // --data-dir must exist (only the windows create one). A failure to write out is a failure of
    // the command.
    // in: what "-" reads for an import; the process's standard input when none is given.
    static int run(const CommandLine& line, const QDateTime& now, QIODevice& out, QIODevice& err,
                   QIODevice* in = nullptr);
    // Makes dir the working directory.
    static FileResult enterDataDir(const QString& dir, DataDir creating);
    // "quillo: why" and a line end on err.
    static void complain(QIODevice& err, const QString& why);
};

} // namespace quillo
