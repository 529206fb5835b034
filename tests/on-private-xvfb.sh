#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb -displayfd picks a free display number as it
# binds it, so suites started together, here or in another checkout on the same machine, never
# share a screen. (xvfb-run -a looks for a free number first and starts the server after, and two
# runs can end up on one server, one of them losing it when the other ends.)
# Usage: on-private-xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]
set -uo pipefail
screen=$1
shift
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT

# A loaded machine can take a while to start the server.
for ((tick = 0; tick < 600; tick++)); do
  grep -q . "$work/display" && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q . "$work/display"; then
  echo "on-private-xvfb: Xvfb did not start:"
  cat "$work/xvfb.log"
  exit 1
fi
DISPLAY=:$(head -n 1 "$work/display") "$@"
