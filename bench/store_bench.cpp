// The appointment store on journals the size years of daily use leave behind: how fast a day
// loads, a day saves and the purge runs, and that memory stays flat as the journal grows.

#include "BenchJournal.h"
#include "calendar/AppointmentStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <map>
#include <random>

using namespace quillo;
using namespace quillo::bench;

namespace {

constexpr int kPurgeDay = kToday - 10 * 365; // a purge after ten years keeps about half

// A working directory of its own holding a fresh copy of the journal as apcal.dat.
class Workspace {
public:
    explicit Workspace(int lines) : previous_(QDir::currentPath()), source_(journal(lines)) {
        QDir::setCurrent(dir_.path());
        restore();
    }
    ~Workspace() { QDir::setCurrent(previous_); }
    void restore() const {
        QFile::remove(AppointmentStore::kFileName);
        if (!QFile::copy(source_, AppointmentStore::kFileName))
            qFatal("cannot copy the journal");
    }
    qint64 size() const { return QFileInfo(AppointmentStore::kFileName).size(); }

private:
    QTemporaryDir dir_;
    QString previous_;
    QString source_;
};

void reportMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}

void BM_LoadDay(benchmark::State& state) {
    const Workspace work(int(state.range(0)));
    for (auto _ : state) {
        auto read = AppointmentStore::LoadDay(kPurgeDay);
        benchmark::DoNotOptimize(read);
        if (read.failed || read.malformedLines != 0)
            state.SkipWithError("the journal did not read cleanly");
    }
    state.SetBytesProcessed(state.iterations() * work.size());
    state.counters["journal_MB"] = double(work.size()) / 1e6;
    reportMemory(state);
}

void BM_ReadForPrinting7Days(benchmark::State& state) {
    const Workspace work(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(AppointmentStore::ReadForPrinting(kPurgeDay, 7));
    state.SetBytesProcessed(state.iterations() * work.size());
}

// A save after editing a day: six of its 34 slots changed.
void BM_SaveDay(benchmark::State& state) {
    const Workspace work(int(state.range(0)));
    SlotTexts loaded, current;
    for (int slot = 0; slot < kSlotCount; ++slot)
        loaded[slot] = current[slot] = QString::fromUtf8(kTexts[slot % 18]);
    for (int slot = 0; slot < 6; ++slot)
        current[slot * 5] = QStringLiteral("Changed: dinner at 7, table for four");
    const qint64 before = work.size();
    for (auto _ : state) {
        if (!AppointmentStore::SaveDay(kToday, current, loaded, AppointmentStore::DayWriting::monthView()))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(work.size() - before);
    state.SetItemsProcessed(state.iterations());
}

void BM_Purge(benchmark::State& state) {
    const Workspace work(int(state.range(0)));
    const qint64 size = work.size();
    qint64 kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        work.restore();
        state.ResumeTiming();
        const auto purge = AppointmentStore::Purge(kPurgeDay);
        if (!purge.result)
            state.SkipWithError("purge failed");
        kept = purge.keptLines;
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["kept_lines"] = double(kept);
    reportMemory(state);
}

} // namespace

// Rates by the wall clock: the purge waits for the disk, and that wait is part of what the user sees.
BENCHMARK(BM_LoadDay)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadForPrinting7Days)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveDay)->Arg(1'000'000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Purge)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
