// The Contact Tracker at the size of a well-used address book: 5,000 contacts and a history of
// 100,000 entries. How fast the index fills, one contact's history reads and a deletion compacts.

#include "ContactFixture.h"

#include "contacts/ContactIndex.h"

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::bench;

namespace {

// Writing the file stays outside the timed loop; the line count, one per contact, shows that the
// whole file was indexed.
void BM_FillIndex(benchmark::State& state) {
    Workspace space;
    space.write(ContactFile::kFileName, contactBytes());
    for (auto _ : state) {
        const auto index = ContactIndex::fill(ContactIndex::Mode::ByName);
        if (index.lines.size() != kContacts)
            state.SkipWithError("wrong number of lines");
    }
}

void BM_HistoryOfOneContact(benchmark::State& state) {
    Workspace space;
    space.write(HistoryFile::kFileName, historyBytes());
    const ContactRecord c = contactNumber(2'345);
    // Must be built the way historyBytes() builds its keys, or the entries would not match;
    // 100,000 / 5,000 gives the 20 expected.
    const QString key = HistoryFile::keyFor(c.firstName, c.lastName);
    for (auto _ : state) {
        const auto read = HistoryFile::historyOf(key);
        if (read.entries.size() != kEntries / kContacts)
            state.SkipWithError("wrong number of entries");
    }
}

void BM_DeleteContact(benchmark::State& state) {
    Workspace space;
    const QByteArray bytes = contactBytes();
    for (auto _ : state) {
        state.PauseTiming();
        // A deletion changes the file, so each iteration starts from the full one again, written
        // while the clock is paused.
        space.write(ContactFile::kFileName, bytes);
        state.ResumeTiming();
        // Contact 2500 sits mid-file, with half of the records after it.
        if (!ContactFile::remove(kContacts / 2).status)
            state.SkipWithError("deletion failed");
    }
}

} // namespace

// Wall-clock time, so that waiting for the disk counts too.
BENCHMARK(BM_FillIndex)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HistoryOfOneContact)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeleteContact)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
