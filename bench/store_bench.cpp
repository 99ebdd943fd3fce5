// The appointment store on journals the size years of daily use leave behind: how fast a day
// loads, a day saves and the purge runs, and that memory stays flat as the journal grows.

#include "JournalFixture.h"
#include "calendar/JournalScanner.h"
#include "common/DataFile.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using namespace quillo;

namespace {

using namespace quillo::bench;

void reportMemory(benchmark::State& state) {
    state.counters["peak_rss_MB"] = peakMemoryMB();
}

// The floors a scan of the journal is measured against: reading the file in blocks of the size the
// store reads, and the same reading with the line feeds counted sixteen bytes at a time (byte by
// byte on processors without SSE2).
constexpr std::size_t kFloorBlock = 256 * 1024;

// Page-aligned like the reads: a copy from the page cache runs fastest so.
std::array<char, kFloorBlock>& floorBuffer() {
    alignas(4096) static std::array<char, kFloorBlock> buffer;
    return buffer;
}

template <typename Block> qint64 readJournal(Block&& block) {
    auto& buffer = floorBuffer();
    const int fd = ::open(AppointmentStore::kFileName, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        qFatal("cannot open the journal");
    qint64 total = 0;
    for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;)
        total += block(buffer.data(), std::size_t(got));
    ::close(fd);
    return total;
}

qint64 readOnly() {
    return readJournal([](const char*, std::size_t size) { return qint64(size); });
}

qint64 countLineFeeds() {
    return readJournal([](const char* p, std::size_t size) {
        qint64 count = 0;
        std::size_t i = 0;
#ifdef __SSE2__
        const __m128i lineFeed = _mm_set1_epi8('\n');
        while (i + 16 <= size) {
            // Byte counters, each subtracting 1 (the compare's -1) per line feed, added up before
            // they could wrap.
            __m128i counters = _mm_setzero_si128();
            for (int round = 0; round < 255 && i + 16 <= size; ++round, i += 16) {
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
                counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(bytes, lineFeed));
            }
            const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
            count += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
        }
#endif
        for (; i < size; ++i)
            count += p[i] == '\n';
        return count;
    });
}

// How many times floor's time work takes: the fastest of several runs of each, run in turns so that
// both meet the same spells of a busy machine.
template <typename Work, typename Floor> double timesFloor(Work&& work, Floor&& floor, int turns = 15) {
    const auto seconds = [](auto&& run) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(run());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double bestWork = 1e9, bestFloor = 1e9;
    for (int turn = 0; turn < turns; ++turn) {
        bestWork = std::min(bestWork, seconds(work));
        bestFloor = std::min(bestFloor, seconds(floor));
    }
    return bestWork / bestFloor;
}

void BM_ReadFloor(benchmark::State& state) {
    const Workspace work(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readOnly());
    state.SetBytesProcessed(state.iterations() * work.size());
}

void BM_NewlineCountFloor(benchmark::State& state) {
    const Workspace work(int(state.range(0)));
    qint64 lines = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(lines = countLineFeeds());
    state.SetBytesProcessed(state.iterations() * work.size());
    state.counters["lines"] = double(lines);
}

void loadDay(benchmark::State& state, const Workspace& work) {
    const auto load = [] { return AppointmentStore::LoadDay(kPurgeDay); };
    for (auto _ : state) {
        auto read = load();
        benchmark::DoNotOptimize(read);
        if (!read.ok())
            state.SkipWithError("the journal did not read cleanly");
    }
    state.SetBytesProcessed(state.iterations() * work.size());
    state.counters["journal_MB"] = double(work.size()) / 1e6;
    // Side by side in the same process and the same cache state: how many newline counts one
    // day's load costs.
    state.counters["x_newline_count"] = timesFloor(load, countLineFeeds);
    reportMemory(state);
}

void BM_LoadDay(benchmark::State& state) {
    loadDay(state, Workspace(int(state.range(0))));
}

// The same load with another kernel: SSE2, which processors without AVX2 take, and the byte by
// byte one of other processors.
void BM_LoadDayOnKernel(benchmark::State& state) {
    JournalScanner::useKernel(JournalScanner::Kernel(state.range(0)));
    loadDay(state, Workspace(1'000'000));
    JournalScanner::useKernel(JournalScanner::best());
}

// The same load on the journal laid out otherwise; the rate must stay.
void BM_LoadDayShaped(benchmark::State& state) {
    loadDay(state, Workspace(1'000'000, Shape(state.range(0))));
}

void BM_ReadForPrinting7Days(benchmark::State& state) {
    const Workspace work(int(state.range(0)));
    const auto read = [] { return AppointmentStore::ReadForPrinting(kPurgeDay, 7); };
    for (auto _ : state)
        benchmark::DoNotOptimize(read());
    state.SetBytesProcessed(state.iterations() * work.size());
    state.counters["x_newline_count"] = timesFloor(read, countLineFeeds);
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

void purge(benchmark::State& state, int lines) {
    const Workspace work(lines);
    const qint64 size = work.size();
    qint64 kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        work.restore();
        state.ResumeTiming();
        const auto result = AppointmentStore::Purge(kPurgeDay);
        if (!result.result)
            state.SkipWithError("purge failed");
        kept = result.keptLines;
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["kept_lines"] = double(kept);
    reportMemory(state);
}

void BM_Purge(benchmark::State& state) {
    purge(state, int(state.range(0)));
}

// The same purge with another kernel: each keeps or drops the lines its own way.
void BM_PurgeOnKernel(benchmark::State& state) {
    JournalScanner::useKernel(JournalScanner::Kernel(state.range(0)));
    purge(state, 1'000'000);
    JournalScanner::useKernel(JournalScanner::best());
}

// The floor a purge is measured against: what it cannot leave out, reading the journal once and
// replacing it with the bytes it keeps (written, synced, renamed over it, the old one freed aside).
void BM_PurgeFloor(benchmark::State& state) {
    const Workspace work(int(state.range(0)));
    const qint64 size = work.size();
    if (!AppointmentStore::Purge(kPurgeDay).result)
        qFatal("the purge failed");
    const QByteArray kept = DataFile::readAll(QString::fromLatin1(AppointmentStore::kFileName)).data;
    for (auto _ : state) {
        state.PauseTiming();
        work.restore();
        state.ResumeTiming();
        QFile in;
        QString error;
        if (DataFile::openForReading(QString::fromLatin1(AppointmentStore::kFileName), in, error) !=
            ReadStatus::Ok)
            state.SkipWithError("cannot open the journal");
        auto& buffer = floorBuffer();
        while (in.read(buffer.data(), qint64(buffer.size())) > 0) {
        }
        if (!DataFile::replace(QString::fromLatin1(AppointmentStore::kFileName), kept))
            state.SkipWithError("the replace failed");
        DataFile::closeReplaced(in);
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["kept_MB"] = double(kept.size()) / 1e6;
}

} // namespace

// Rates by the wall clock: the purge waits for the disk, and that wait is part of what the user sees.
BENCHMARK(BM_ReadFloor)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NewlineCountFloor)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadDay)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
// 1 out of order, 2 long lines, 3 bare line feeds.
BENCHMARK(BM_LoadDayOnKernel)
    ->Arg(int(JournalScanner::Kernel::Sse2))
    ->Arg(int(JournalScanner::Kernel::Scalar))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_LoadDayShaped)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadForPrinting7Days)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveDay)->Arg(1'000'000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Purge)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PurgeOnKernel)
    ->Arg(int(JournalScanner::Kernel::Sse2))
    ->Arg(int(JournalScanner::Kernel::Scalar))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Last: it holds the kept bytes, which the peak memory of the benchmarks before it must not count.
BENCHMARK(BM_PurgeFloor)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
