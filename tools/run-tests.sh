#!/usr/bin/env bash
# Installs what is missing, builds every test suite and runs them all, each suite's tests in a shuffled
# order (GAME_TEST_SEED=N repeats an order). Ends with the time of each phase and the ten slowest suites.
# With CI=true the build uses AddressSanitizer and UndefinedBehaviorSanitizer and stops at any warning.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup-deps.sh"

jobs=$(nproc)
if [[ "${CI:-}" == "true" ]]; then
  build="$root/build/ci"
  config=(-DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=address,undefined -DGAME_WARNINGS_AS_ERRORS=ON
          -DGAME_UNITY_BUILD=ON -DGAME_SHARED_TEST_LIBRARY=ON)
  # Each allocation and each free keeps the ten innermost frames of its call, not the default thirty: the
  # allocated-by and freed-by stacks of a report and a leak's stack are shallower, no check is lost, and a
  # scenario costs about a tenth less CPU (home screen 24.7 → 23.0 s, arena 12.0 → 10.6 s; page faults
  # -6 %).
  export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1:strict_string_checks=1:malloc_context_size=10"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
else
  build="$root/build/tests"
  config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi

# A test that passes only after another one fails here, in some order, rather than later in someone
# else's change; the seed printed is the one to give back to see the same order.
seed=${GAME_TEST_SEED:-$(((RANDOM << 15 | RANDOM) % 99999 + 1))}
export GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$seed
echo "tests: shuffled with seed $seed (GAME_TEST_SEED=$seed repeats the order)"

phases=()
phase_start=$SECONDS
end_phase() {
  phases+=("$(printf '%-16s %5d s' "$1" $((SECONDS - phase_start)))")
  phase_start=$SECONDS
}
ctest_log=$(mktemp)
include_check_log=$(mktemp)
report() {
  local status=$?
  echo
  echo "time per phase (${jobs} cores, load $(cut -d' ' -f1-3 /proc/loadavg)):"
  printf '  %s\n' "${phases[@]}"
  echo "ten slowest suites:"
  # ctest's lines "n/N Test #k: name ....   Passed   1.23 sec"
  grep -E ' Test +#[0-9]+: ' "$ctest_log" | sed -E 's/.*#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/' |
    sort -rn | head -10 | awk '{printf "  %8.2f s  %s\n", $1, $2}'
  rm -f "$ctest_log"
  if grep -q 'does not compile on its own' "$include_check_log" 2>/dev/null; then
    echo "files that do not compile on their own (each source and header alone, tools/check-includes.sh):"
    grep 'does not compile on its own' "$include_check_log" | sed 's/^include check: /  /'
    [[ $status -ne 0 ]] || status=1
  fi
  rm -f "$include_check_log"
  exit $status
}
trap report EXIT

cmake -S "$root" -B "$build" -G Ninja -DGAME_BUILD_TESTS=ON "${config[@]}" >/dev/null
end_phase configure
cmake --build "$build" -j "$jobs"
end_phase build

# CI's build batches sources, so an include that one of them forgets can be made by a neighbour; each
# file that can have changed is parsed alone here (tools/check-includes.sh), in a tree configured the
# same way but unbatched. The tests still run when it fails; the run fails at the end, naming the files.
if [[ "${CI:-}" == "true" ]]; then
  cmake -S "$root" -B "$root/build/ci-includes" -G Ninja -DGAME_BUILD_TESTS=ON "${config[@]}" \
        -DGAME_UNITY_BUILD=OFF >/dev/null
  "$root/tools/check-includes.sh" "$root/build/ci-includes" 2>&1 | tee "$include_check_log" || true
  end_phase "include check"
fi
# Two entries more than the cores: the start-up suite's two roads run the client program in real time for
# a minute or more at little CPU, and ctest starts them first (their cost); other entries wait for the
# network between frames. On two cores, one extra entry left a core idle while both roads ran. The time
# limit stops a hung entry; a scenario under the sanitizers on a busy host may take minutes.
ctest --test-dir "$build" -j "$((jobs + 2))" --output-on-failure --timeout 600 "$@" | tee -a "$ctest_log"
end_phase tests

# In CI the network and update suites run once more under ThreadSanitizer: the connection to the game
# server and the update's downloader are the client's only threads beside the main one. Those suites link
# the game's network library alone, so this build compiles the engine and that library, not the game.
if [[ "${CI:-}" == "true" ]]; then
  tsan="$root/build/ci-tsan"
  cmake -S "$root" -B "$tsan" -G Ninja -DGAME_BUILD_TESTS=ON -DCMAKE_BUILD_TYPE=Debug \
        -DGAME_SANITIZE=thread -DGAME_WARNINGS_AS_ERRORS=ON -DGAME_UNITY_BUILD=ON >/dev/null
  cmake --build "$tsan" -j "$jobs" --target game_network_tests game_update_tests
  end_phase "TSan build"
  TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1" \
    ctest --test-dir "$tsan" -j "$jobs" -R '^game\.(network|update)(\.[0-9]+)?$' \
          --output-on-failure --timeout 300 | tee -a "$ctest_log"
  end_phase "TSan tests"
fi
