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

# A display of our own, large enough to show that the window is centred. Xvfb picks a free
# number itself, so suites running side by side never share one.
displayfile=$(mktemp)
Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp >"$displayfile" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$displayfile"' EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
[ -s "$displayfile" ] || { echo "window: Xvfb did not start" >&2; echo "0 1" > "$out"; exit 1; }
display=":$(head -n1 "$displayfile")"

rm -f "$report"
# Each test file gives the app its own HOME and XDG folders (see site/window-tests/driver.ts).
(cd "$root/site" && DISPLAY="$display" WAYLAND_DISPLAY= ZENDRAVA_AUTOMATION_BINARY="$binary" \
  dbus-run-session -- npx vitest run -c vitest.window.config.ts --reporter=default --reporter=json --outputFile="$report")
rc=$?

counts=$(node -e 'const r=require(process.argv[1]);console.log((r.numPassedTests??0)+" "+(r.numFailedTests??0))' "$report" 2>/dev/null || echo "0 1")
echo "$counts" > "$out"
exit $rc
