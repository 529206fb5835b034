#!/usr/bin/env bash
# Starts the real program under xfwm4 on a private Xvfb screen, waits for its frame to be
# decorated and to stay put, then checks that the frame, border included, is centred at the
# top of the screen and that the window manager offers no maximise for it.
# Usage: xfwm4_frame.sh PROGRAM WIDTHxHEIGHT
set -uo pipefail

program=$1
size=$2
screen_width=${size%x*}
skip=77

for tool in Xvfb dbus-daemon xfwm4 xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/install-deps)"; exit $skip; }
done

# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"

keep_off_user_session

start_xvfb "$size"

# xfwm4 reads its settings through xfconf, which needs a session bus; give it a private one.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
pids+=($!)
poll 10 grep -q . "$work/bus" || fail "the session bus did not start within 10 s"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")

wm_running() { xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
xfwm4 --compositor=off >"$work/xfwm4.log" 2>&1 &
pids+=($!)
poll 10 wm_running || fail "xfwm4 did not take over the screen within 10 s"

QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

alive() { kill -0 "$program_pid" 2>/dev/null || fail "the program ended early"; }

# The frame is the managed window that belongs to the program.
frame=
find_frame() {
  alive
  local id
  for id in $(xprop -root -notype _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'); do
    if xprop -id "$id" -notype _NET_WM_PID 2>/dev/null | grep -q "= $program_pid\$"; then
      frame=$id
      return 0
    fi
  done
  return 1
}
poll 20 find_frame || fail "xfwm4 managed no window of the program within 20 s"

# Outer geometry "left top width height" from the client's place and the border the window
# manager reports; empty until the frame is mapped and decorated.
outer_geometry() {
  local info extents
  info=$(xwininfo -id "$frame" 2>/dev/null) || return 1
  grep -q 'Map State: IsViewable' <<<"$info" || return 1
  extents=$(xprop -id "$frame" -notype _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*$') ||
    return 1
  local x y w h l r t b
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  IFS=', ' read -r l r t b <<<"$extents"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# Decorated, and unchanged for a second and a half: the program places it once more after
# the border arrives.
last= steady=0
settled() {
  local now
  alive
  now=$(outer_geometry) || { steady=0; return 1; }
  if [ "$now" = "$last" ]; then ((++steady)); else steady=0 last=$now; fi
  ((steady >= 15))
}
poll 20 settled || fail "the frame was not mapped, decorated and still within 20 s (last seen: ${last:-nothing})"

read -r left top width height <<<"$last"
echo "screen $size; frame with border: ${width}x${height} at x = $left, y = $top"

status=0
# Centred within 1 px: the room left of the frame against the room right of it (negative
# where the frame sticks out).
room_left=$left room_right=$((screen_width - left - width))
off=$((room_left - room_right))
if ((off < -2 || off > 2)); then
  echo "FAIL: not centred: $room_left px of screen left of the frame, $room_right px right of it;" \
    "its centre is $(awk -v off="$off" 'BEGIN { printf "%.1f", off / 2 }') px off the screen's"
  status=1
fi
if ((top != 0)); then
  echo "FAIL: the frame's top edge is at y = $top, not at the top of the screen"
  status=1
fi

actions=$(xprop -id "$frame" -notype _NET_WM_ALLOWED_ACTIONS)
echo "$actions"
for action in MAXIMIZE_HORZ MAXIMIZE_VERT; do
  grep -q "_NET_WM_ACTION_$action" <<<"$actions" && { echo "FAIL: xfwm4 offers $action"; status=1; }
done
for action in RESIZE MINIMIZE; do
  grep -q "_NET_WM_ACTION_$action" <<<"$actions" || { echo "FAIL: xfwm4 does not offer $action"; status=1; }
done
exit $status
