// The command line as a user meets it: `quillo --agenda` as a whole process on a journal of a
// million lines (the cache warm after the first run), and the iCalendar export of that journal,
// with the exporting process's peak memory.

#include "JournalFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <vector>

using namespace quillo::bench;

extern char** environ;

namespace {

// A data folder holding the journal as apcal.dat.
class DataFolder {
public:
    explicit DataFolder(int lines) {
        if (!QFile::copy(journal(lines), dir_.filePath(QStringLiteral("apcal.dat"))))
            qFatal("cannot copy the journal");
    }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

struct Finished {
    int status = -1;
    long peakKilobytes = 0;
};

// Runs the program with its output thrown away and waits for it.
Finished runQuillo(const QStringList& arguments) {
    std::vector<QByteArray> bytes{QByteArrayLiteral(QUILLO_BIN)};
    for (const QString& a : arguments)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    Finished finished;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) {
            finished.status = WEXITSTATUS(status);
            finished.peakKilobytes = usage.ru_maxrss;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return finished;
}

void BM_AgendaProcess(benchmark::State& state) {
    const DataFolder data(int(state.range(0)));
    const QStringList arguments = {QStringLiteral("--data-dir"), data.path(), QStringLiteral("--agenda"),
                                   QStringLiteral("2016-06-15")};
    runQuillo(arguments); // warms the cache
    for (auto _ : state) {
        if (runQuillo(arguments).status != 0)
            state.SkipWithError("quillo --agenda failed");
    }
    state.counters["journal_MB"] = double(QFileInfo(data.file(QStringLiteral("apcal.dat"))).size()) / 1e6;
}

void BM_ExportIcsProcess(benchmark::State& state) {
    const DataFolder data(int(state.range(0)));
    const QString out = data.file(QStringLiteral("out.ics"));
    const QStringList arguments = {QStringLiteral("--data-dir"), data.path(), QStringLiteral("--export-ics"),
                                   out};
    long peak = 0;
    for (auto _ : state) {
        const Finished finished = runQuillo(arguments);
        if (finished.status != 0)
            state.SkipWithError("quillo --export-ics failed");
        peak = std::max(peak, finished.peakKilobytes);
    }
    state.counters["peak_rss_MB"] = double(peak) / 1024.0;
    state.counters["ics_MB"] = double(QFileInfo(out).size()) / 1e6;
}

} // namespace

BENCHMARK(BM_AgendaProcess)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportIcsProcess)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

BENCHMARK_MAIN();
