#!/usr/bin/env bash
# Start-up benchmark: process start to the home page's first paint in the real window, median
# of several runs (ZENDRAVA_STARTUP_RUNS, default 7), under Xvfb with an empty profile each time.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
binary=${ZENDRAVA_AUTOMATION_BINARY:-$root/build/shell/zendrava-automation}
[ -x "$binary" ] || { echo "startup: $binary is not built (run make shell)" >&2; exit 1; }
result=$(mktemp)

trap 'rm -f "$result" "$result.log"' EXIT

(cd "$root/site" && ZENDRAVA_AUTOMATION_BINARY="$binary" ZENDRAVA_WINDOW_MEASURE="$result" \
  bash "$root/scripts/lib/with-display.sh" npx vitest run -c vitest.window.config.ts --reporter=dot >"$result.log" 2>&1) ||
  { tail -30 "$result.log" >&2; echo "startup: the measurement run failed" >&2; exit 1; }

node -e '
const r = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); const m = s.length >> 1; return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2; };
const fmt = (xs) => xs.map((x) => x.toFixed(0)).join(", ");
console.log(`start-up (${r.firstPaint.length} runs): process start to first contentful paint, median ${median(r.firstPaint).toFixed(0)} ms [${fmt(r.firstPaint)}]`);
console.log(`start-up: process start to DOMContentLoaded end, median ${median(r.domReady).toFixed(0)} ms`);
' "$result"
