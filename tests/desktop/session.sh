# What the desktop tests share: a private work folder, processes ended in reverse order when
# the script ends, failing with the logs' tails, and polling for a condition.
# Source it; add each background process's id to `pids`, and write logs as "$work"/NAME.log.

work=$(mktemp -d)
pids=()
# Each process gets five seconds to end on its own before it is killed: on a busy machine
# the window manager can take its time saying goodbye to its settings service.
cleanup() {
  local i tick
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || continue
    for ((tick = 0; tick < 50; tick++)); do
      kill -0 "${pids[i]}" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "${pids[i]}" 2>/dev/null
    wait "${pids[i]}" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Keeps everything off the user's own session (its bus, settings, runtime files and screens);
# nothing may steer the toolkit's platform.
keep_off_user_session() {
  export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime NO_AT_BRIDGE=1
  unset DISPLAY WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS XDG_SESSION_TYPE \
    XDG_CURRENT_DESKTOP QT_SCALE_FACTOR QT_QPA_PLATFORMTHEME
  mkdir -m 700 "$work/runtime"
}

fail() {
  echo "FAIL: $*"
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 20 "$log"; }
  done
  exit 1
}

# Polls COMMAND every tenth of a second until it succeeds or SECONDS pass.
poll() {
  local seconds=$1; shift
  for ((tick = 0; tick < seconds * 10; tick++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# shellcheck source=../../scripts/on-private-xvfb
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/on-private-xvfb"

# Starts a private Xvfb screen of SIZE (WIDTHxHEIGHT) and exports its DISPLAY.
start_xvfb() {
  local started=0
  start_private_xvfb "$1x24" "$work" || started=$?
  pids+=("$private_xvfb_pid")
  [ "$started" -eq 0 ] || fail "Xvfb did not start"
}
