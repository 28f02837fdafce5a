#!/usr/bin/env bash
# Copies an exported site (site/out, or the floor's export) to OUT and puts the start-up probe
# (tools/startup-probe.js) first in its home page, so that the real-window benchmark can time
# the page's start from inside:
#   scripts/bench/tools/startup-probe.sh site/out /tmp/probed
#   ZENDRAVA_BENCH_PARTS=startup ZENDRAVA_STARTUP_DIRS=probed=/tmp/probed \
#     ZENDRAVA_BENCH_TRACE=/tmp/trace.txt BARE_WINDOW_LOG=1 scripts/bench/realwindow.sh
#   node scripts/bench/tools/startup-trace.mjs /tmp/trace.txt
# The bare window serves the copy (no security policy there, so the inline probe runs).
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
[ $# -eq 2 ] || { echo "usage: startup-probe.sh EXPORT OUT" >&2; exit 2; }
rm -rf "$2"
cp -R "$1" "$2"
node -e '
const fs = require("fs");
const [page, probe] = process.argv.slice(1);
const html = fs.readFileSync(page, "utf8");
const at = html.indexOf("<head>") + "<head>".length;
// Each inline payload script also notes when it ran.
const marked = html.slice(at).replaceAll("<script>self.__next_f.push", "<script>__startupTrace.flight.push(Math.round(performance.now()));self.__next_f.push");
fs.writeFileSync(page, html.slice(0, at) + "<script>" + fs.readFileSync(probe, "utf8") + "</script>" + marked);
' "$2/index.html" "$root/scripts/bench/tools/startup-probe.js"
