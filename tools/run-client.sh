#!/usr/bin/env bash
# Installs what is missing and builds the client, the scripted game server and the scenario runner.
#
# Without arguments (or with --verbose alone), or with a scenario file first, it plays a scenario: the client runs on the shipped
# resources against the scripted game server, both in one process, step by step through the file
# (without arguments tests/e2e/2-first-login.scenario, a new player's first login to the main screen,
# then tests/e2e/4-stage-fight.scenario, a stage fight from the world map to its result board),
# logging what the player sees and writing the scenario's pictures to build/client/shots/. Arguments
# after the file go to the client (see its --help). The exit status is non-zero when a step failed.
#
# With client options only (e.g. --frames 300), it starts the stand-alone server on loopback and runs
# the client against it in real time; without --frames until interrupted (Ctrl-C), then both stop.
# --window shows the client in a window to play in with the mouse, until the window is closed.
# The player's tap on the login view's enter button comes 3 s in (frame 90, where the button is in the
# default 960x640 frame) unless the arguments bring taps of their own, or a window, whose player clicks.
# --world NAME (or GAME_WORLD=NAME) picks the stand-in world the server plays, as a scenario's "world"
# line does: default (the level-15 role), new-player, vip or grower (README, "Playing in a window").
# GAME_SERVER_SCRIPT=no-role gives an account without a role, which stops on the role creation board.
# The server keeps its world in a state file in the client's writable folder
# (build/client/writable/scripted-server/WORLD.json), so running the same command again continues the
# same role where it was left; --new-world removes that file first and starts the world afresh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup-deps.sh"

# GAME_CLIENT_BUILD names a build tree of one's own to build in instead (one configured with the tests),
# so a machine shared by several people keeps one tree each. A tree that is already configured is used
# as it is (its build type and flags kept); a new one is configured here. GAME_BUILD_JOBS caps the jobs.
build=${GAME_CLIENT_BUILD:-$root/build/client}
jobs=${GAME_BUILD_JOBS:-$(nproc)}
# The scripted server is the test-support library's, so the tests are configured (only these build).
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_BUILD_TESTS=ON >/dev/null
fi
cmake --build "$build" -j "$jobs" --target client scripted_game_server scenario_runner

# The whole log of a scenario run goes to the terminal and to client.log; at the end the pictures it
# wrote and the exit status are named.
log="$build/client.log"
shots="$build/shots"
: >"$log"
# Each run starts as a fresh install: a new player sees the opening battle again.
play() {
  rm -rf "$build/scenario-writable"
  local status=0
  "$build/tools/scenario_runner" --shots "$shots" "$@" --writable "$build/scenario-writable" 2>&1 | tee -a "$log" \
    || status=$?
  return $status
}
finish() {
  local status=$1
  {
    echo "run-client: the whole log is in $log"
    find "$shots" -name '*.png' -newer "$log.start" 2>/dev/null | sort | sed 's/^/run-client: picture /'
    echo "run-client: exit status $status"
  } | tee -a "$log"
  rm -f "$log.start"
  exit "$status"
}
touch "$log.start"
if [[ $# -eq 0 || "$*" == --verbose ]]; then
  # The first login to the main screen, then a stage fight to its result board and the backpack.
  status=0
  play "$root/tests/e2e/2-first-login.scenario" "$@" || status=$?
  if [[ $status -eq 0 ]]; then play "$root/tests/e2e/4-stage-fight.scenario" "$@" || status=$?; fi
  finish $status
fi
if [[ ${1:0:2} != -- ]]; then
  status=0
  play "$@" || status=$?
  finish $status
fi

# The world: --world NAME among the client options (taken out of them), or GAME_WORLD.
world=${GAME_WORLD:-default}
new_world=0
client_args=()
while [[ $# -gt 0 ]]; do
  if [[ $1 == --new-world ]]; then
    new_world=1
    shift
  elif [[ $1 == --world ]]; then
    if [[ $# -lt 2 ]]; then
      echo "run-client: --world needs a world's name (default, new-player, vip or grower)" >&2
      exit 2
    fi
    world=$2
    shift 2
  else
    client_args+=("$1")
    shift
  fi
done
set -- ${client_args[@]+"${client_args[@]}"}
worlds=(default new-player vip grower)
if [[ " ${worlds[*]} " != *" $world "* ]]; then
  echo "run-client: $world is not a world of the scripted server (default, new-player, vip or grower)" >&2
  exit 2
fi

# GAME_ROLE_LEVEL sets the role's level in place of the world's (1: a new player, through the opening
# battle); GAME_SERVER_SCRIPT=no-role gives an account without a role. A value the server cannot use is
# named.
level=${GAME_ROLE_LEVEL:-}
script=${GAME_SERVER_SCRIPT:-default}
if [[ -n $level && ! $level =~ ^[1-9][0-9]{0,2}$ ]]; then
  echo "run-client: GAME_ROLE_LEVEL=$level is not a role level (a whole number from 1)" >&2
  exit 2
fi
if [[ $script != default && $script != no-role ]]; then
  echo "run-client: GAME_SERVER_SCRIPT=$script is not a server script (default or no-role)" >&2
  exit 2
fi
if [[ $script == no-role && $world != default ]]; then
  echo "run-client: GAME_SERVER_SCRIPT=no-role is a world of its own; it takes no --world $world" >&2
  exit 2
fi
server_args=(--world "$world")
if [[ $script == no-role ]]; then server_args=(--script no-role); fi
if [[ -n $level ]]; then server_args+=(--role-level "$level"); fi

# The world's state file beside the client's own saved data; a level given applies to a new world only.
writable="$build/writable"
state_folder="$writable/scripted-server"
state="$state_folder/$([[ $script == no-role ]] && echo no-role || echo "$world").json"
mkdir -p "$state_folder"
if [[ $new_world -eq 1 ]]; then rm -f "$state"; fi
if [[ -f $state ]]; then
  echo "run-client: the world continues from $state (--new-world starts it afresh)" >&2
  if [[ -n $level ]]; then echo "run-client: GAME_ROLE_LEVEL=$level applies to a new world only" >&2; fi
fi
server_args+=(--state "$state")

# Any free port; the server names it on its first line and the version document's address on its
# second. The document offers the installed version, so the check finds no update.
version=$(sed -n '/<key>version<\/key>/{n;s/.*<string>\(.*\)<\/string>.*/\1/p}' "$root/Resources/data/usr/config.xml")
coproc SERVER { exec "$build/tools/scripted_game_server" 0 --version-document "$version" "${server_args[@]}"; }
server_pid=$SERVER_PID
read -r first <&"${SERVER[0]}"
read -r second <&"${SERVER[0]}"
port=${first##*:}
document=${second#version document at }
echo "server: $first" >&2
echo "server: $second" >&2
# Coprocess descriptors are closed in subshells: the reader of the rest gets a copy.
exec {server_out}<&"${SERVER[0]}"
sed -u 's/^/server: /' <&"$server_out" >&2 &
stop_server() {
  echo quit >&"${SERVER[1]}" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
}
trap stop_server EXIT

taps=(--tap 90:480,540)
for arg in "$@"; do
  if [[ $arg == --tap || $arg == --window ]]; then taps=(); fi
done

status=0
GAME_ACCOUNT_TOKEN=${GAME_ACCOUNT_TOKEN:-run-client-account} \
  "$build/platform/linux/client" --resources "$root/Resources" --writable "$writable" \
  --server "127.0.0.1:$port" --setting "OuterServerListUrl=$document" "${taps[@]}" "$@" || status=$?
exit $status
