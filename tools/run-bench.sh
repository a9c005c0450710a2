#!/usr/bin/env bash
# Installs what is missing (protobuf is the decoding baseline, used by the benchmarks only), builds the
# benchmarks in Release and runs them all. Prints one line per figure: the median, the baseline measured
# in the same run, and the ratio as median [min .. max] n=repetitions with the goal it is held to.
# Google Benchmark's full tables go to build/bench/results/. Extra arguments go to every Google
# Benchmark program, e.g. --benchmark_repetitions=5. BENCH_CPU picks the core the runs are pinned to
# (the last one by default; empty to not pin).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup-deps.sh" libprotobuf-dev

build="$root/build/bench"
results="$build/results"
jobs=$(( $(nproc) < 3 ? $(nproc) : 3 ))
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_BENCH=ON \
  -DGAME_BUILD_TESTS=OFF -DGAME_SANITIZE= >/dev/null
mkdir -p "$results"
if ! cmake --build "$build" -j "$jobs" --target bench_decode bench_loading bench_frame bench_render bench_memory bench_chatflood \
  bench_process bench_parse_only bench_network bench_idle bench_homeframe client >"$results/build.log" 2>&1; then
  tail -n 40 "$results/build.log" >&2
  exit 1
fi
# The idle client logs in at the scripted game server, which comes with a test build: the one
# tools/run-client.sh uses (GAME_CLIENT_BUILD, or build/client), or the program GAME_SCRIPTED_SERVER names
# (a test build already at hand; only the client's CPU is measured).
server=${GAME_SCRIPTED_SERVER:-}
if [[ -z "$server" ]]; then
  server_build=${GAME_CLIENT_BUILD:-$root/build/client}
  cmake -S "$root" -B "$server_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_BUILD_TESTS=ON >/dev/null
  if ! cmake --build "$server_build" -j "$jobs" --target scripted_game_server >>"$results/build.log" 2>&1; then
    tail -n 40 "$results/build.log" >&2
    exit 1
  fi
  server=$server_build/tools/scripted_game_server
fi

# One core for every run, so that moving between cores and their caches does not decide a figure.
pin=()
cpu=${BENCH_CPU-$(( $(nproc) - 1 ))}
if [[ -n "$cpu" ]] && command -v taskset >/dev/null && taskset -c "$cpu" true 2>/dev/null; then
  pin=(taskset -c "$cpu")
  echo "(pinned to CPU $cpu; load average $(cut -d' ' -f1-3 /proc/loadavg))"
else
  echo "(not pinned; load average $(cut -d' ' -f1-3 /proc/loadavg))"
fi

run() {
  local name=$1
  shift
  "${pin[@]}" "$build/bench/bench_$name" "$@" 2>"$results/$name.txt"
}

# Fifteen repetitions run interleaved in random order, so a busy moment of the machine falls on a
# figure and its baseline alike; each ratio pairs repetition i of both.
repeat=(--benchmark_repetitions=15 --benchmark_min_time=0.2 --benchmark_enable_random_interleaving=true)
echo "== decoding (bytes per second; ratio = speed / protobuf's, 1.00 or more is at least as fast)"
run decode "${repeat[@]}" "$@"
echo "== start-up loading in process (time, cold, teardown counted; ratio = cost / reading and parsing the same files)"
run loading "${repeat[@]}" "$@"
echo "== start-up as a whole process (CPU time of the child; ratio = client / reading and parsing the same files)"
run process --runs=15
echo "== frame cost (time per frame; share of the 33.3 ms budget)"
run frame "${repeat[@]}" "$@"
echo "== off-screen render (time per screen; share of the 33.3 ms budget)"
# The windowed frame is measured on a display without a screen, so every machine measures the same copy.
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 960x640x24 -nolisten tcp" "${pin[@]}" "$build/bench/bench_render" "${repeat[@]}" "$@" \
    2>"$results/render.txt"
else
  run render "${repeat[@]}" "$@"
fi
echo "== idle home screen (CPU per frame of the client in a window and headless, real time)"
version=$(sed -n '/<key>version<\/key>/{n;s/.*<string>\(.*\)<\/string>.*/\1/p}' "$root/Resources/data/usr/config.xml")
idle=("${pin[@]}" "$build/bench/bench_idle" --server "$server" --version "$version")
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 960x640x24 -nolisten tcp" "${idle[@]}" 2>"$results/idle.txt"
else
  "${idle[@]}" 2>"$results/idle.txt"
fi
echo "== login -> home screen (CPU of each frame on the main thread, real time; the worst frame of the change)"
homeframe=("${pin[@]}" "$build/bench/bench_homeframe" --server "$server" --version "$version")
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 960x640x24 -nolisten tcp" "${homeframe[@]}" 2>"$results/homeframe.txt"
else
  "${homeframe[@]}" 2>"$results/homeframe.txt"
fi
echo "== requests (wall time from a request to its listener, the main thread resting as between frames)"
run network
echo "== memory (resident size, each start-up in a process of its own)"
run memory
"${pin[@]}" "$build/bench/bench_memory" --rows=2000 2>>"$results/memory.txt"
echo "== chat flood (resident size and frame time while other players flood the chat, each flood in a process of its own)"
run chatflood
echo "Full tables: $results/"
