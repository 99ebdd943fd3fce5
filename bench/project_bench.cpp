// project.dat as the Project Planner window meets it: how long loading and saving take for a full
// list of 30 projects, and for one project whose general notes have grown to 5 MB (and, saved, from
// 0.5 to 50 MB).

#include "common/DataFile.h"
#include "projects/ProjectFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace quillo;

namespace {

ProjectList fullList() {
    ProjectList list;
    for (int p = 0; p < kProjectSlots; ++p) {
        Project& project = list[p];
        project.rows[0] = {
            QStringLiteral("Project %1: house, garden and garage").arg(p), QStringLiteral("12-31"),
            QStringLiteral("Budget agreed with Ann.\nVan booked for Friday.\n\nKeys: both sets."), 0};
        for (int r = 1; r < kProjectRows; ++r)
            project.rows[r] = {QStringLiteral("Task %1 of project %2, with a comma").arg(r).arg(p),
                               QStringLiteral("%1-%2").arg(r).arg(r + 10),
                               QStringLiteral("Assigned to Bob; needs task %1 first").arg(r - 1),
                               qint16(r == 3)};
    }
    return list;
}

ProjectList hugeNoteList(qsizetype noteSize = 5 * 1024 * 1024) {
    ProjectList list = fullList();
    QString note;
    for (int i = 0; note.size() < noteSize; ++i)
        note += QStringLiteral("Line %1 of the notes, with a comma\n").arg(i);
    list[4].rows[0].note = note;
    return list;
}

void parse(benchmark::State& state, const ProjectList& list) {
    const QByteArray bytes = ProjectFile::serialize(list);
    for (auto _ : state) {
        const ProjectFile::ReadResult read = ProjectFile::parse(bytes);
        benchmark::DoNotOptimize(read.recordsRead);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void serialize(benchmark::State& state, const ProjectList& list) {
    for (auto _ : state) {
        const QByteArray bytes = ProjectFile::serialize(list);
        benchmark::DoNotOptimize(bytes.size());
    }
}

// Runs `save` for each iteration in a folder of its own, as the window's saves run in the data folder.
template <typename Save> void inScratchFolder(benchmark::State& state, Save&& save) {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    for (auto _ : state)
        save();
    QDir::setCurrent(previous);
}

// A whole save and load on disk, as closing and opening the window do.
void saveAndLoad(benchmark::State& state, const ProjectList& list) {
    inScratchFolder(state, [&] {
        if (!ProjectFile::write(list))
            state.SkipWithError("save failed");
        if (!ProjectFile::read().ok())
            state.SkipWithError("load failed");
    });
}

void BM_ParseFullList(benchmark::State& state) {
    parse(state, fullList());
}
void BM_SerializeFullList(benchmark::State& state) {
    serialize(state, fullList());
}
void BM_SaveAndLoadFullList(benchmark::State& state) {
    saveAndLoad(state, fullList());
}
void BM_ParseHugeNote(benchmark::State& state) {
    parse(state, hugeNoteList());
}
void BM_SaveAndLoadHugeNote(benchmark::State& state) {
    saveAndLoad(state, hugeNoteList());
}

// A save with a general note of 0.5, 5 and 50 MB: the time must grow with the note, not faster.
void BM_SaveNoteOfSize(benchmark::State& state) {
    const ProjectList list = hugeNoteList(state.range(0));
    inScratchFolder(state, [&] {
        if (!ProjectFile::write(list))
            state.SkipWithError("save failed");
    });
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// What such a save cannot leave out: the same bytes written to the disk as every save writes them.
void BM_SaveNoteFloor(benchmark::State& state) {
    const QByteArray bytes = ProjectFile::serialize(hugeNoteList(state.range(0)));
    inScratchFolder(state, [&] {
        if (!DataFile::replace(ProjectFile::kFileName, bytes))
            state.SkipWithError("write failed");
    });
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ParseFullList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SerializeFullList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveAndLoadFullList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseHugeNote)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAndLoadHugeNote)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNoteOfSize)->Arg(500'000)->Arg(5'000'000)->Arg(50'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNoteFloor)->Arg(500'000)->Arg(5'000'000)->Arg(50'000'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
