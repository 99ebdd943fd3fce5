#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ in their own clang build tree and runs each for a while:
#   bash scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
# The targets work in a folder of their own, so every path given to them is absolute.
# Each target starts from its seeds in fuzz/corpus/<target>/ (never written to); what it learns
# stays in build-fuzz/corpus/<target>/, and an input that breaks it is kept in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=${1:-60}
shift || true
build=${FUZZ_BUILD_DIR:-build-fuzz}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
jobs=${JOBS:-4}

if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLO_FUZZ=ON \
        -DQUILLO_BUILD_TESTS=OFF -DQUILLO_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target quillo_fuzzers -j "$jobs"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for exe in "$build"/fuzzers/fuzz_*; do
        targets+=("$(basename "$exe")")
    done
fi

failed=()
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings"
    echo "== $target: ${seconds}s"
    if ! "$build/fuzzers/$target" "$corpus" "$root/fuzz/corpus/$target" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
        >"$build/$target.log" 2>&1; then
        failed+=("$target")
        tail -n 40 "$build/$target.log"
    fi
    grep -E '^stat::number_of_executed_units|^Done' "$build/$target.log" || true
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz findings in: ${failed[*]} (inputs in $build/findings/)"
    exit 1
fi
echo "fuzz: ${#targets[@]} targets, no findings"
