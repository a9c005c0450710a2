#!/usr/bin/env bash
# Installs what is missing (protobuf is the decoding baseline, used by the benchmarks only), builds the
# benchmarks in Release and runs them all. Prints one line per figure with its ratio to the baseline
# measured in the same run; Google Benchmark's full tables go to build/bench/results/.
# Extra arguments go to every Google Benchmark program, e.g. --benchmark_min_time=0.1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup-deps.sh" libprotobuf-dev

build="$root/build/bench"
results="$build/results"
jobs=$(( $(nproc) < 3 ? $(nproc) : 3 ))
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_BENCH=ON \
  -DGAME_BUILD_TESTS=OFF -DGAME_SANITIZE= >/dev/null
mkdir -p "$results"
if ! cmake --build "$build" -j "$jobs" --target bench_decode bench_loading bench_frame bench_render bench_memory \
  >"$results/build.log" 2>&1; then
  tail -n 40 "$results/build.log" >&2
  exit 1
fi

run() {
  local name=$1
  shift
  "$build/bench/bench_$name" "$@" 2>"$results/$name.txt"
}

# Medians of three repetitions, run interleaved in random order, so a busy moment of the machine does
# not decide a figure or its baseline alone.
repeat=(--benchmark_repetitions=3 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true)
echo "== decoding (bytes per second; ratio = speed / protobuf's, 1.00 or more is at least as fast)"
run decode "${repeat[@]}" "$@"
echo "== start-up loading (time; ratio = cost / raw parse of the same files)"
run loading "${repeat[@]}" "$@"
echo "== frame cost (time per frame; share of the 33.3 ms budget)"
run frame "${repeat[@]}" "$@"
echo "(the battle scene with 18 units and effects is measured here once the battle scene exists)"
echo "== off-screen render (time per screen; share of the 33.3 ms budget)"
run render "${repeat[@]}" "$@"
echo "== memory (peak resident size; ratio = bytes / bytes of the data loaded)"
run memory
"$build/bench/bench_memory" --rows=2000 2>>"$results/memory.txt"
echo "Full tables: $results/"
