#!/usr/bin/env bash
# Every benchmark figure in README with one command: makes the corpus, builds
# the benchmarks (Release, in build-bench) and runs each one offscreen.
# Usage: bench/run.sh [BUILD_FOLDER]   (from the repository's top folder)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

benches=()
for source in bench/bench_*.cpp; do
    benches+=("$(basename "$source" .cpp)")
done

bench/make-corpus.sh "$build/corpus" > /dev/null
cmake -S . -B "$build" -G Ninja -DVORNIC_BENCH=ON -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" --target "${benches[@]}" -- -j2 > /dev/null

export QT_QPA_PLATFORM=offscreen
VORNIC_BENCH_CORPUS=$(cd "$build/corpus" && pwd)
export VORNIC_BENCH_CORPUS
status=0
for bench in "${benches[@]}"; do
    echo "== $bench"
    "$build/bench/$bench" || status=1
done
exit $status
