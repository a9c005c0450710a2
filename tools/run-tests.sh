#!/usr/bin/env bash
# Installs what is missing, builds every test suite and runs them all.
# With CI=true the build uses AddressSanitizer and UndefinedBehaviorSanitizer and stops at any warning.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup-deps.sh"

jobs=$(nproc)
if [[ "${CI:-}" == "true" ]]; then
  build="$root/build/ci"
  config=(-DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=address,undefined -DGAME_WARNINGS_AS_ERRORS=ON)
  export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1:strict_string_checks=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
else
  build="$root/build/tests"
  config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi

cmake -S "$root" -B "$build" -G Ninja -DGAME_BUILD_TESTS=ON "${config[@]}" >/dev/null
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" -j "$jobs" --output-on-failure --timeout 300 "$@"

# In CI the network suites (and the start-up suite, which runs the network thread) run once more under
# ThreadSanitizer: they are the
# code where the main thread and the network thread meet.
if [[ "${CI:-}" == "true" ]]; then
  tsan="$root/build/ci-tsan"
  cmake -S "$root" -B "$tsan" -G Ninja -DGAME_BUILD_TESTS=ON -DCMAKE_BUILD_TYPE=Debug \
        -DGAME_SANITIZE=thread -DGAME_WARNINGS_AS_ERRORS=ON >/dev/null
  cmake --build "$tsan" -j "$jobs" --target game_network_tests game_update_tests game_startup_tests
  TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1" \
    ctest --test-dir "$tsan" -R '^game\.(network|update|startup)$' --output-on-failure --timeout 300
fi
