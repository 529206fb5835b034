#!/usr/bin/env bash
# Runs the real program through one session under a desktop's own compositor, nested on a
# private Xvfb screen: KDE's KWin (kwin_wayland on its X11 backend) or GNOME's mutter (--wayland
# --nested), natively (PLATFORM wayland) or through the compositor's XWayland (xcb), at SCALE
# (QT_SCALE_FACTOR). The session driver takes turns with this script. On the entry page the
# script sends the desktop's maximise commands: its keys, and on X11 also the _NET_WM_STATE
# request and a double click on the title bar; after each it sends F12 twice, each time waiting
# for the program to get it, so that the desktop has handled the command before the next one. The
# frame must end each time at its size, and on X11 never be maximised at all. With the about box
# open it reads, on X11, the commands the window manager offers for it and where it stands. The
# entry page must be the same picture as on a bare X server; screenshots of the whole screen
# (entry page, after each maximise command, about box) are left in KEEP.
# Usage: nested_session.sh PROGRAM PLUGIN_FOLDER kwin|mutter wayland|xcb SCALE KEEP
set -uo pipefail

program=$1
plugins=$2
desktop=$3
platform=$4
scale=$5
keep=$6
skip=77

# The program hears which desktop it is on where that changes what it does (under KDE it draws
# its own title bars). Under GNOME that would only bring in GTK's theme, whose fonts come from
# GSettings on Wayland and from a settings daemon on X11, which neither this session nor a bare
# server has; so the pictures would differ for want of the daemon.
case $desktop in
  kwin) compositor=kwin_wayland desktop_name=KDE keys=(super+Page_Up) ;;
  mutter) compositor=mutter desktop_name= keys=(super+Up alt+F10) ;;
  *) echo "unknown desktop $desktop"; exit 2 ;;
esac
for tool in "$compositor" Xvfb Xwayland dbus-daemon xdotool wmctrl xprop xwininfo import compare; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/install-deps)"; exit $skip; }
done

# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"

keep_off_user_session
mkdir "$work/handshake"
mkdir -p "$keep"
rm -f "$keep"/*.png

# The screen grows with the scale, so that the frame fits at 2x as it does at 1x.
width=$((1280 * scale)) height=$((1024 * scale))
start_xvfb "${width}x$height"
host=$DISPLAY
shoot() { import -display "$host" -window root "$keep/$1.png" || fail "cannot take a screenshot"; }
# A screenshot once the screen has stayed the same for two seconds (a compositor may map a new
# window a while after the program has shown it), or after twenty.
steady=0
unchanged() {
  import -display "$host" -window root "$work/now.png" || return 1
  if [ -f "$work/last.png" ] && [ "$(compare -metric AE "$work/last.png" "$work/now.png" null: 2>&1)" = 0 ]; then
    ((++steady))
  else
    steady=0
    mv "$work/now.png" "$work/last.png"
  fi
  ((steady >= 4))
}
shoot_steady() {
  steady=0
  rm -f "$work/last.png"
  poll 20 eval 'sleep 0.5; unchanged' || true
  mv "$work/last.png" "$keep/$1.png"
}

# Both compositors want a session bus; give them a private one.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
pids+=($!)
poll 10 grep -q . "$work/bus" || fail "the session bus did not start within 10 s"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")

# Each compositor starts a command of its own once its XWayland is up, with its DISPLAY; the
# command writes it down. (KWin runs it as a line of words, so a script of its own.) mutter ends
# with its command, so the command stays until mutter goes.
socket=stavemere-$desktop
printf '#!/bin/sh\nprintf "%%s\\n" "$XAUTHORITY" "$DISPLAY" >"%s"\nexec tail -f /dev/null --pid=$PPID\n' \
  "$work/xwayland" >"$work/note-display"
chmod +x "$work/note-display"
case $desktop in
  kwin)
    # Debian's kwin_wayland carries a file capability (cap_sys_resource) that a container's
    # bounding set refuses: exec fails. A copy carries none.
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    QT_QUICK_BACKEND=software LIBGL_ALWAYS_SOFTWARE=1 "$work/kwin_wayland" --x11-display "$host" \
      --width "$width" --height "$height" --socket "$socket" --xwayland "$work/note-display" \
      >"$work/kwin.log" 2>&1 &
    ;;
  mutter)
    GSETTINGS_BACKEND=memory MUTTER_DEBUG_DUMMY_MODE_SPECS="${width}x$height" LIBGL_ALWAYS_SOFTWARE=1 \
      mutter --wayland --nested --wayland-display="$socket" -- "$work/note-display" \
      >"$work/mutter.log" 2>&1 &
    ;;
esac
pids+=($!)
poll 60 test -S "$XDG_RUNTIME_DIR/$socket" || fail "$compositor did not open its socket within 60 s"
poll 60 test -s "$work/xwayland" || fail "$compositor did not start XWayland within 60 s"
# mutter's XWayland asks for its cookie.
poll 10 eval '[ "$(wc -l <"$work/xwayland")" -ge 2 ]' || fail "no DISPLAY from $compositor"
{ read -r cookie; read -r xwayland; } <"$work/xwayland"
[ -n "$cookie" ] && export XAUTHORITY=$cookie
echo "== $desktop ($compositor, XWayland on $xwayland), the program on $platform at ${scale}x"

# mutter reads the Motif hints on X11: there the frame must never be maximised, and the window
# manager must offer neither maximise for it nor minimise for the about box. KWin offers both
# for every window whose size is not fixed; the program draws its own title bars there.
reads_hints=0
[ "$platform" = xcb ] && [ "$desktop" = mutter ] && reads_hints=1
env QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS="stavemere-session:$keep/session.png" \
  STAVEMERE_SESSION_HANDSHAKE="$work/handshake" STAVEMERE_SESSION_NEVER_MAXIMISED=$reads_hints \
  QT_QPA_PLATFORM="$platform" QT_SCALE_FACTOR="$scale" WAYLAND_DISPLAY="$socket" DISPLAY="$xwayland" \
  XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP="$desktop_name" \
  "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

# Waits until the program has printed a line with TEXT; fails at once when it ended instead.
said() {
  grep -qF -- "$1" "$work/program.log" && return 0
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended before saying '$1'"
  return 1
}
await() { poll 90 said "$1" || fail "the program did not say '$1' within 90 s"; }

# On X11: the managed window of the program of _NET_WM_WINDOW_TYPE TYPE.
x11_window() {
  local id
  for id in $(DISPLAY=$xwayland xprop -root -notype _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'); do
    DISPLAY=$xwayland xprop -id "$id" -notype _NET_WM_PID 2>/dev/null | grep -q "= $program_pid\$" || continue
    DISPLAY=$xwayland xprop -id "$id" -notype _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_NET_WM_WINDOW_TYPE_$1" || continue
    echo "$id"
    return 0
  done
  return 1
}
# Outer geometry "left top width height" and the top border, once the window is managed (the
# window manager has told what it offers for it); a window without its title bar has no border.
outer_geometry() {
  local info extents x y w h l r t b
  info=$(DISPLAY=$xwayland xwininfo -id "$1" 2>/dev/null) || return 1
  grep -q 'Map State: IsViewable' <<<"$info" || return 1
  DISPLAY=$xwayland xprop -id "$1" -notype _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -q ACTION || return 1
  extents=$(DISPLAY=$xwayland xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null |
    grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*$') || extents="0, 0, 0, 0"
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  IFS=', ' read -r l r t b <<<"$extents"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b)) $t"
}
# The window manager's allowed actions for window ID: OFFERED must all be there, WITHHELD none.
check_actions() {
  local id=$1 what=$2 offered=$3 withheld=$4 actions action
  actions=$(DISPLAY=$xwayland xprop -id "$id" -notype _NET_WM_ALLOWED_ACTIONS)
  echo "$what: $actions"
  for action in $offered; do
    grep -q "_NET_WM_ACTION_$action" <<<"$actions" || fail "$compositor does not offer $action for $what"
  done
  for action in $withheld; do
    grep -q "_NET_WM_ACTION_$action" <<<"$actions" && fail "$compositor offers $action for $what"
  done
}

await "ready for maximise attempts"
shoot entry
frame=
if [ "$platform" = xcb ]; then
  poll 30 x11_window NORMAL >/dev/null || fail "$compositor manages no frame of the program"
  frame=$(x11_window NORMAL)
  poll 30 outer_geometry "$frame" >/dev/null || fail "the frame was not managed within 30 s"
  if ((reads_hints)); then
    check_actions "$frame" "the frame" "RESIZE MINIMIZE CLOSE" "MAXIMIZE_HORZ MAXIMIZE_VERT"
  else
    check_actions "$frame" "the frame" "RESIZE MINIMIZE CLOSE" ""
  fi
fi

markers=0
# F12 twice, each time waiting for the program to get it: the desktop has handled what came
# before, and whatever it sent the program has arrived.
handled() {
  local round
  for round in 1 2; do
    DISPLAY=$host xdotool key F12
    await "session: F12 $((++markers))"
  done
}
attempt() {
  local name=$1
  handled
  shoot "maximise-$name"
  if [ -n "$frame" ] && ((reads_hints)); then
    DISPLAY=$xwayland xprop -id "$frame" -notype _NET_WM_STATE | grep -q MAXIMIZED &&
      fail "the frame is maximised after $name"
  fi
  echo "$name: sent"
}

# The pointer rests off the windows, where the compositor's window gets the keys.
DISPLAY=$host xdotool mousemove 1 $((height - 4))
for key in "${keys[@]}"; do
  DISPLAY=$host xdotool key "$key"
  attempt "$key"
done
if [ -n "$frame" ]; then
  DISPLAY=$xwayland wmctrl -i -r "$frame" -b add,maximized_vert,maximized_horz
  attempt _NET_WM_STATE
  # On the window manager's title bar, or where there is none (KWin) on the program's own.
  read -r left top width _ border <<<"$(outer_geometry "$frame")"
  ((border > 0)) || border=$((2 * 14 * scale))
  DISPLAY=$host xdotool mousemove $((left + width / 2)) $((top + border / 2)) click --repeat 2 --delay 100 1
  DISPLAY=$host xdotool mousemove 1 $((height - 4))
  attempt double-click
fi
touch "$work/handshake/attempts-done"

await "about box waiting"
if [ "$platform" = xcb ]; then
  poll 30 x11_window DIALOG >/dev/null || fail "$compositor manages no about box of the program"
  about=$(x11_window DIALOG)
  poll 30 outer_geometry "$about" >/dev/null || fail "the about box was not managed within 30 s"
  if ((reads_hints)); then
    check_actions "$about" "the about box" "CLOSE MOVE" "MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT FULLSCREEN"
  else
    check_actions "$about" "the about box" "CLOSE MOVE" "MAXIMIZE_HORZ MAXIMIZE_VERT"
  fi
  if ((!reads_hints)); then
    # KWin offers minimise for it all the same, and takes the frame along: both come back.
    viewable() { DISPLAY=$xwayland xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
    DISPLAY=$xwayland xdotool windowminimize "$about"
    await "about box minimised"
    poll 30 eval 'viewable "$about" && viewable "$frame"' ||
      fail "the about box and the frame did not come back within 30 s of minimising the about box"
    echo "the about box minimised: it and the frame came back"
  fi
  # Over its owner: its middle within the frame.
  read -r fl ft fw fh _ <<<"$(outer_geometry "$frame")"
  read -r al at aw ah _ <<<"$(outer_geometry "$about")"
  mx=$((al + aw / 2)) my=$((at + ah / 2))
  ((mx > fl && mx < fl + fw && my > ft && my < ft + fh)) ||
    fail "the about box (${aw}x$ah at $al,$at) is not over the frame (${fw}x$fh at $fl,$ft)"
fi
shoot_steady about
touch "$work/handshake/about-checked"

poll 90 eval '! kill -0 "$program_pid" 2>/dev/null' || fail "the program did not end within 90 s"
wait "$program_pid"
status=$?
cat "$work/program.log"
((status == 0)) || fail "the program under $compositor ended with status $status"
grep -q '^session: done' "$work/program.log" || fail "the session under $compositor did not get through"

# The same entry page on a bare X server at the same scale.
rm -f "$work/display"
start_xvfb "${width}x$height"
env QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS="stavemere-session:$keep/bare.png" \
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" XDG_CURRENT_DESKTOP="$desktop_name" \
  timeout 300 "$program" >"$work/bare.log" 2>&1 ||
  fail "the program on a bare X server ended with status $?"
differing=$(compare -metric AE "$keep/bare.png" "$keep/session.png" null: 2>&1)
[ "$differing" = 0 ] || fail "the entry page differs from a bare X server's: $differing pixels" \
  "(see $keep/session.png and $keep/bare.png)"
echo "the entry page is the same picture as on a bare X server ($(identify -format '%wx%h' "$keep/session.png"))"
