#!/usr/bin/env bash
# Runs a command on an X display of its own (Xvfb, 1920x1080, large enough to show that the
# window is centred) inside a D-Bus session of its own, and ends both with it. Xvfb picks a free
# display number itself, so suites running side by side never share one.
# Usage: with-display.sh COMMAND [ARG...]; exits with the command's status (125 when no display).
set -uo pipefail
(($#)) || { echo "usage: with-display.sh COMMAND [ARG...]" >&2; exit 2; }
for tool in Xvfb dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "with-display: $tool is missing (run scripts/setup.sh)" >&2; exit 125; }
done

displayfile=$(mktemp)
Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp >"$displayfile" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$displayfile"' EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
[ -s "$displayfile" ] || { echo "with-display: Xvfb did not start" >&2; exit 125; }

DISPLAY=":$(head -n1 "$displayfile")" WAYLAND_DISPLAY= dbus-run-session -- "$@"
