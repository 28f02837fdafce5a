#!/usr/bin/env bash
# The real-window benchmark: key press to first changed pixel of the words area beside Debian's
# Klavaro, web-process CPU per key, idle CPU, start-up beside a bare WebKitGTK window.
# the same window serving a minimal page of the site's architecture (scripts/bench/tools/floor.sh).
# Runs site/window-tests/realwindow.measure.ts under Xvfb with a small window manager.
# Figures in docs/benchmarks.md under "Real window".
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
binary=${ZENDRAVA_AUTOMATION_BINARY:-$root/build/shell/zendrava-automation}
[ -x "$binary" ] || { echo "realwindow: $binary is not built (run make shell)" >&2; exit 1; }

# What the benchmark needs besides the build's packages: the program to compare with, a window
# manager, X tools, and the headers of the two small tools below.
packages=(klavaro matchbox-window-manager xdotool libx11-dev libxtst-dev libxdamage-dev)
# shellcheck source=../lib/debian-packages.sh
source "$root/scripts/lib/debian-packages.sh"
install_missing realwindow "${packages[@]}"

tools=$root/build/bench
mkdir -p "$tools"
cc -O2 -Wall -o "$tools/keylat" "$root/scripts/bench/tools/keylat.c" -lX11 -lXtst
cc -O2 -Wall -o "$tools/keypace" "$root/scripts/bench/tools/keypace.c" -lX11 -lXtst
cc -O2 -Wall -o "$tools/damage" "$root/scripts/bench/tools/damage.c" -lX11 -lXdamage
cc -O2 -Wall -o "$tools/bare-window" "$root/scripts/bench/tools/bare-window.c" $(pkg-config --cflags --libs webkit2gtk-4.1 gtk+-3.0)

# The start-up floor of the site's architecture, built with the site's installed packages.
floor=
case ",${ZENDRAVA_BENCH_PARTS:-startup}," in
  *,startup,*) floor=$(bash "$root/scripts/bench/tools/floor.sh") ;;
esac

# ZENDRAVA_BENCH_ACCEL=1: the pages come from the test server into the bare window with
# accelerated compositing always on, to compare the drawing policies.
server=
origin=
if [ "${ZENDRAVA_BENCH_ACCEL:-}" = 1 ]; then
  serverlog=$(mktemp)
  "$root/build/shell/zendrava-testserver" 0 >"$serverlog" 2>&1 &
  server=$!
  for _ in $(seq 100); do grep -q "listening on" "$serverlog" && break; sleep 0.1; done
  origin=$(grep -o 'http://127.0.0.1:[0-9]*' "$serverlog" | head -1)
  rm -f "$serverlog"
  [ -n "$origin" ] || { echo "realwindow: the test server did not start" >&2; exit 1; }
fi

result=$(mktemp)
displayfile=$(mktemp)
Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp >"$displayfile" 2>/dev/null &
xvfb=$!
wm=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -f "$displayfile" "$result" "$result.log"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
[ -s "$displayfile" ] || { echo "realwindow: Xvfb did not start" >&2; exit 1; }
display=":$(head -n1 "$displayfile")"
DISPLAY=$display matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &
wm=$!
sleep 0.5

(cd "$root/site" && DISPLAY="$display" WAYLAND_DISPLAY= ZENDRAVA_AUTOMATION_BINARY="$binary" \
  ZENDRAVA_WINDOW_MEASURE="$result.unused" ZENDRAVA_REALWINDOW_OUT="$result" \
  ZENDRAVA_KEYLAT="$tools/keylat" ZENDRAVA_DAMAGE="$tools/damage" ZENDRAVA_BARE_WINDOW="$tools/bare-window" ZENDRAVA_FLOOR_DIR="$floor" ZENDRAVA_BENCH_ACCEL_ORIGIN="$origin" \
  dbus-run-session -- npx vitest run -c vitest.window.config.ts --reporter=dot realwindow 2>&1 | tee "$result.log" | grep --line-buffered "^realwindow" >&2; exit "${PIPESTATUS[0]}") ||
  { tail -40 "$result.log" >&2; echo "realwindow: the measurement run failed" >&2; exit 1; }

# ZENDRAVA_BENCH_JSON=FILE keeps the raw figures (every key's time, block by block).
[ -n "${ZENDRAVA_BENCH_JSON:-}" ] && cp "$result" "$ZENDRAVA_BENCH_JSON"
node "$root/scripts/bench/realwindow-report.mjs" "$result"
