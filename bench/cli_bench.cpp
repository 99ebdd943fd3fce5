// The command line as a user meets it: `quillo --agenda` as a whole process on a journal of a
// million lines (the cache warm after the first run), the iCalendar export of that journal, with
// the exporting process's peak memory, `quillo --search` beside `grep -i` on the same journal, and
// the iCalendar import of 100,000 events beside the export that wrote them.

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

#include <algorithm>
#include <chrono>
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

// Runs a program with its output written to output and waits for it.
Finished runProgram(const QByteArray& program, const QStringList& arguments, const char* output) {
    std::vector<QByteArray> bytes{program};
    for (const QString& a : arguments)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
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

// Runs the program with its output thrown away and waits for it.
Finished runQuillo(const QStringList& arguments) {
    return runProgram(QByteArrayLiteral(QUILLO_BIN), arguments, "/dev/null");
}

double secondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The search of the whole planner against grep -i over the journal alone, run in turns so that a
// busy machine slows both alike. Both write their output to a file: GNU grep stops at the first
// match when its output is /dev/null.
void BM_SearchProcess(benchmark::State& state) {
    const DataFolder data(int(state.range(0)));
    const QByteArray quilloOut = QFile::encodeName(data.file(QStringLiteral("search.out")));
    const QByteArray grepOut = QFile::encodeName(data.file(QStringLiteral("grep.out")));
    const QStringList search = {QStringLiteral("--data-dir"), data.path(), QStringLiteral("--search"),
                                QStringLiteral("dentist")};
    const QStringList grep = {QStringLiteral("-i"), QStringLiteral("dentist"),
                              data.file(QStringLiteral("apcal.dat"))};
    runProgram(QByteArrayLiteral("/usr/bin/grep"), grep, grepOut.constData()); // warms the cache
    std::vector<double> ratios, greps;
    long peak = 0;
    for (auto _ : state) {
        Finished finished;
        const double searchSeconds = secondsOf(
            [&] { finished = runProgram(QByteArrayLiteral(QUILLO_BIN), search, quilloOut.constData()); });
        const double grepSeconds =
            secondsOf([&] { runProgram(QByteArrayLiteral("/usr/bin/grep"), grep, grepOut.constData()); });
        if (finished.status != 0)
            state.SkipWithError("quillo --search failed");
        peak = std::max(peak, finished.peakKilobytes);
        state.SetIterationTime(searchSeconds);
        ratios.push_back(searchSeconds / grepSeconds);
        greps.push_back(grepSeconds * 1e3);
    }
    state.counters["x_grep_i"] = median(ratios);
    state.counters["grep_i_ms"] = median(greps);
    state.counters["peak_rss_MB"] = double(peak) / 1024.0;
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

// The import of an export of events events into an empty data folder, timed in turns with the
// export itself so that a busy machine slows both alike; x_export is the import's cost in exports.
void BM_ImportIcsProcess(benchmark::State& state) {
    const int events = int(state.range(0));
    QTemporaryDir from, into;
    {
        QFile journal(from.filePath(QStringLiteral("apcal.dat")));
        if (!journal.open(QIODevice::WriteOnly))
            qFatal("cannot write the journal");
        QByteArray lines;
        for (int i = 0; i < events; ++i)
            lines += QByteArray::number(40000 + i / 30) + ',' + QByteArray::number(i % 30) + ",\"Meeting " +
                     QByteArray::number(i) + " with the team\"\r\n";
        journal.write(lines);
    }
    const QString ics = from.filePath(QStringLiteral("out.ics"));
    const QStringList exporting = {QStringLiteral("--data-dir"), from.path(), QStringLiteral("--export-ics"),
                                   ics};
    const QStringList importing = {QStringLiteral("--data-dir"), into.path(), QStringLiteral("--import-ics"),
                                   ics};
    runQuillo(exporting); // warms the cache
    std::vector<double> ratios, exports;
    long peak = 0;
    for (auto _ : state) {
        Finished exported, imported;
        const double exportSeconds = secondsOf([&] { exported = runQuillo(exporting); });
        QFile::remove(into.filePath(QStringLiteral("apcal.dat")));
        QFile::remove(into.filePath(QStringLiteral("sync.dat")));
        const double importSeconds = secondsOf([&] { imported = runQuillo(importing); });
        if (exported.status != 0 || imported.status != 0)
            state.SkipWithError("quillo --export-ics or --import-ics failed");
        peak = std::max(peak, imported.peakKilobytes);
        state.SetIterationTime(importSeconds);
        ratios.push_back(importSeconds / exportSeconds);
        exports.push_back(exportSeconds * 1e3);
    }
    state.counters["x_export"] = median(ratios);
    state.counters["export_ms"] = median(exports);
    state.counters["peak_rss_MB"] = double(peak) / 1024.0;
}

} // namespace

BENCHMARK(BM_ImportIcsProcess)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_AgendaProcess)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportIcsProcess)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

BENCHMARK(BM_SearchProcess)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

BENCHMARK_MAIN();
