#!/usr/bin/env bash
# Browser tests: Playwright on Debian's Chromium against build/shell/zendrava-testserver.
# Writes "PASSED FAILED" into $1; exits non-zero when a test fails.
set -uo pipefail
out=${1:?usage: playwright.sh COUNTS_FILE}
root=$(cd "$(dirname "$0")/../.." && pwd)
report=$root/build/reports/playwright.json
mkdir -p "$root/build/reports"
echo "0 0" > "$out"

[ -x /usr/bin/chromium ] || { echo "playwright: /usr/bin/chromium is missing (run scripts/setup.sh)" >&2; echo "0 1" > "$out"; exit 1; }
[ -x "$root/build/shell/zendrava-testserver" ] || { echo "playwright: build/shell/zendrava-testserver is not built (run make shell)" >&2; echo "0 1" > "$out"; exit 1; }

rm -f "$report"
(cd "$root/site" && PLAYWRIGHT_JSON_OUTPUT_NAME="$report" npx playwright test --reporter=list,json)
rc=$?

# Flaky tests passed on a retry; count them as passed.
counts=$(node -e 'const s=require(process.argv[1]).stats;console.log((s.expected+s.flaky)+" "+s.unexpected)' "$report" 2>/dev/null || echo "0 1")
echo "$counts" > "$out"
exit $rc
