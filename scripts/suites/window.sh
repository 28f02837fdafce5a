#!/usr/bin/env bash
# The real desktop window: WebKitWebDriver drives build/shell/zendrava-automation under Xvfb.
# Writes "PASSED FAILED" into $1; exits non-zero when a test fails.
set -uo pipefail
out=${1:?usage: window.sh COUNTS_FILE}
root=$(cd "$(dirname "$0")/../.." && pwd)
binary=${ZENDRAVA_AUTOMATION_BINARY:-$root/build/shell/zendrava-automation}
report=$root/build/reports/window.json
mkdir -p "$root/build/reports"
echo "0 0" > "$out"

for tool in Xvfb WebKitWebDriver dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "window: $tool is missing (run scripts/setup.sh)" >&2; echo "0 1" > "$out"; exit 1; }
done
[ -x "$binary" ] || { echo "window: $binary is not built (run make shell)" >&2; echo "0 1" > "$out"; exit 1; }

# A display of our own, large enough to show that the window is centred.
display=""
for n in $(seq 90 140); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
done
[ -n "$display" ] || { echo "window: no free X display number" >&2; echo "0 1" > "$out"; exit 1; }
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

rm -f "$report"
# Each test file gives the app its own HOME and XDG folders (see site/window-tests/driver.ts).
(cd "$root/site" && DISPLAY="$display" WAYLAND_DISPLAY= ZENDRAVA_AUTOMATION_BINARY="$binary" \
  dbus-run-session -- npx vitest run -c vitest.window.config.ts --reporter=default --reporter=json --outputFile="$report")
rc=$?

counts=$(node -e 'const r=require(process.argv[1]);console.log((r.numPassedTests??0)+" "+(r.numFailedTests??0))' "$report" 2>/dev/null || echo "0 1")
echo "$counts" > "$out"
exit $rc
