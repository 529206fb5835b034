#!/usr/bin/env bash
# Runs the real program through one session (the entry page, a reading, the about box opened
# and closed, File > Exit) under a headless Weston at SCALE, driven from inside by the session
# driver plugin, which checks the window commands it offers; the program must end with status
# 0. It runs the same session on a private X server at the same scale and checks that the
# frame's inside, as each drew the entry page, is the same picture. The two pictures are left
# in KEEP.
# Usage: wayland_session.sh PROGRAM PLUGIN_FOLDER SCALE KEEP
set -uo pipefail

program=$1
plugins=$2
scale=$3
keep=$4
skip=77

for tool in weston Xvfb compare; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/install-deps)"; exit $skip; }
done

# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"

keep_off_user_session
mkdir -p "$keep"
rm -f "$keep"/*.png

# Runs the program under the driver with the given environment; it saves the entry page to
# PICTURE. Passes when the session got through and the program ended with status 0.
run_session() {
  local name=$1 picture=$2; shift 2
  env "$@" QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS="stavemere-session:$picture" \
    timeout 300 "$program" >"$work/$name.log" 2>&1
  local status=$?
  cat "$work/$name.log"
  ((status == 0)) || fail "the program under $name ended with status $status"
  grep -q '^session: done' "$work/$name.log" || fail "the session under $name did not get through"
}

weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --scale="$scale" \
  --socket=stavemere-test --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
poll 30 test -S "$XDG_RUNTIME_DIR/stavemere-test" || fail "Weston did not start within 30 s"
echo "== Wayland (Weston, scale $scale)"
run_session weston "$keep/wayland.png" WAYLAND_DISPLAY=stavemere-test QT_QPA_PLATFORM=wayland

start_xvfb 1280x1024
echo "== X11 (Xvfb, QT_SCALE_FACTOR=$scale)"
run_session x11 "$keep/x11.png" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale"

differing=$(compare -metric AE "$keep/x11.png" "$keep/wayland.png" null: 2>&1)
[ "$differing" = 0 ] || fail "the entry page differs between X11 and Wayland: $differing pixels" \
  "(see $keep/x11.png and $keep/wayland.png)"
echo "the entry page is the same picture on X11 and on Wayland ($(identify -format '%wx%h' "$keep/x11.png"))"
