#!/usr/bin/env bash
# Runs the real program with each case's arguments and environment, none with a display unless
# the case gives one, and checks its status (never a signal: no abort, no core dump), its
# standard output and its standard error.
# The reference page option is seen to open the page by the first-paint probe.
# Usage: command_line.sh PROGRAM FIRST_PAINT_PLUGINS
set -uo pipefail

program=$1
probe_plugins=$2

# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
export HOME=$work XDG_RUNTIME_DIR=$work/runtime
unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP QT_QPA_PLATFORM
mkdir -m 700 "$work/runtime"
# A private X screen for the case that opens a window; the others run with no display.
start_xvfb 1280x1024
x_display=$DISPLAY
unset DISPLAY

# A kept reading, and a file that holds none.
cat >"$work/kept.stavemere" <<'READING'
{
    "format": "stavemere-reading",
    "version": 1,
    "name": "Ann",
    "birthDate": "1 January 1990",
    "question": "Which way?",
    "stoneType": "Gold",
    "spread": "Single",
    "stones": [{"slot": 4, "rune": "Wunjo", "facing": "Merkstave"}],
    "castAt": "2026-12-14T10:30:00Z",
    "programVersion": "1.0"
}
READING
echo "Dear diary" >"$work/diary.stavemere"
paint_probe="DISPLAY=$x_display QT_PLUGIN_PATH=$probe_plugins QT_QPA_GENERIC_PLUGINS=stavemere-firstpaint"

# name | environment (VAR=value ...) | arguments | status | stdout pattern | stderr pattern
# Patterns are extended regular expressions over the whole stream, where [[:cntrl:]] matches a
# line's end; "-" means the stream is empty, "any" that anything goes.
cases=(
  "help|-|--help|0|^Usage: stavemere \[options\].*--runes.*-platform.*QT_SCALE_FACTOR|-"
  "version|-|--version|0|^Stavemere 1\.0[[:cntrl:]]$|-"
  "unknown option|-|--bogus|2|-|^stavemere: Unknown option 'bogus'\..*Usage: stavemere"
  "no display|-|-|1|-|^stavemere: cannot open a window: there is no display [^[:cntrl:]]*desktop session[^[:cntrl:]]*[[:cntrl:]]$"
  "no compositor|WAYLAND_DISPLAY=wayland-gone|-|1|-|^stavemere: cannot open a window: no Wayland compositor answers at WAYLAND_DISPLAY=wayland-gone[^[:cntrl:]]*[[:cntrl:]]$"
  "the reference page|$paint_probe:frmAll|--runes -platform xcb|0|first paint: frmAll|any"
  "a kept reading|$paint_probe:frmResult|$work/kept.stavemere -platform xcb|0|first paint: frmResult|-"
  "a file that is no reading|$paint_probe:frmEntry|$work/diary.stavemere -platform xcb|0|first paint: frmEntry|^Stavemere could not open “diary\.stavemere”: [^[:cntrl:]]+\.[[:cntrl:]]$"
  "a file that is not there|$paint_probe:frmEntry|$work/gone.stavemere -platform xcb|0|first paint: frmEntry|^Stavemere could not open “gone\.stavemere”: [^[:cntrl:]]+\.[[:cntrl:]]$"
  "two files|-|$work/kept.stavemere $work/diary.stavemere|2|-|^stavemere: Unexpected argument '[^']*diary\.stavemere': one reading at a time\..*Usage: stavemere"
)

matches() {
  case $1 in
    -) [ ! -s "$2" ] ;;
    any) true ;;
    *) grep -Ezq -- "$1" "$2" ;;
  esac
}

status=0
for case in "${cases[@]}"; do
  IFS='|' read -r name environment arguments want_status want_out want_err <<<"$case"
  [ "$environment" = - ] && environment=
  [ "$arguments" = - ] && arguments=
  # shellcheck disable=SC2086 # the table's fields are word lists
  env $environment timeout 120 "$program" $arguments >"$work/out" 2>"$work/err"
  got=$?
  problems=()
  ((got == want_status)) || problems+=("status $got, not $want_status")
  matches "$want_out" "$work/out" || problems+=("standard output does not match $want_out")
  matches "$want_err" "$work/err" || problems+=("standard error does not match $want_err")
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok: $name"
  else
    echo "FAIL: $name: ${problems[*]}"
    echo "--- stdout"; cat "$work/out"; echo "--- stderr"; cat "$work/err"
    status=1
  fi
done
exit $status
