#!/usr/bin/env bash
# The real desktop window: WebKitWebDriver drives build/shell/zendrava-automation under Xvfb.
# Writes "PASSED FAILED" into $1; exits non-zero when a test fails. Further arguments go to
# Vitest, e.g. a file filter: window.sh /tmp/counts window-tests/store.test.ts
set -uo pipefail
out=${1:?usage: window.sh COUNTS_FILE [VITEST ARGS...]}
shift
root=$(cd "$(dirname "$0")/../.." && pwd)
binary=${ZENDRAVA_AUTOMATION_BINARY:-$root/build/shell/zendrava-automation}
report=$root/build/reports/window.json
mkdir -p "$root/build/reports"
echo "0 0" > "$out"

command -v WebKitWebDriver >/dev/null || { echo "window: WebKitWebDriver is missing (run scripts/setup.sh)" >&2; echo "0 1" > "$out"; exit 1; }
[ -x "$binary" ] || { echo "window: $binary is not built (run make shell)" >&2; echo "0 1" > "$out"; exit 1; }

rm -f "$report"
# Each test file gives the app its own HOME and XDG folders (see site/window-tests/driver.ts).
(cd "$root/site" && ZENDRAVA_AUTOMATION_BINARY="$binary" bash "$root/scripts/lib/with-display.sh" \
  npx vitest run -c vitest.window.config.ts --reporter=default --reporter=json --outputFile="$report" "$@")
rc=$?

counts=$(node -e 'const r=require(process.argv[1]);console.log((r.numPassedTests??0)+" "+(r.numFailedTests??0))' "$report" 2>/dev/null || echo "0 1")
echo "$counts" > "$out"
exit $rc
