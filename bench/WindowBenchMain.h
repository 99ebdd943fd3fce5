#pragma once

// The main() of a benchmark that drives windows: an application on the offscreen platform, so it
// runs without a display.

#include <QApplication>

#include <benchmark/benchmark.h>

namespace quillo::bench {

inline int runWindowBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace quillo::bench
