// Medians of the start-up probe's timelines (ZENDRAVA_BENCH_TRACE of realwindow.sh with pages made
// by startup-probe.sh), per peer, in ms from the page's time origin: DOMContentLoaded, first
// paint, the first of the page's scripts to run, the load event (every script has run), the main
// thread's busy time between the load event and ready (hydration and the database's work in the
// page, the rest of that stretch being a wait), ready; and the re-fetch and compile times the
// probe takes after ready.
import { readFileSync } from "node:fs";

const median = (xs) => {
  const s = xs.filter((x) => Number.isFinite(x)).sort((a, b) => a - b);
  const m = s.length >> 1;
  return s.length ? (s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2) : NaN;
};
const peers = new Map();
for (const line of readFileSync(process.argv[2], "utf8").split("\n")) {
  const m = /^startup (\S+) (.*)$/.exec(line);
  if (!m) continue;
  const d = JSON.parse(m[2]);
  const p = d.probe;
  if (!p) continue;
  const runs = p.t.filter((x) => x[0] === "run" && x[1]).map((x) => x[2]);
  const busyAfterLoad = (p.busy ?? []).filter((b) => b[0] >= d.loaded - 1 && b[1] <= d.ready + 1).reduce((n, b) => n + b[1] - b[0], 0);
  const row = {
    dcl: p.t.find((x) => x[0] === "dcl")?.[2],
    paint: d.paint,
    "first script": Math.min(...runs),
    "scripts run": d.loaded,
    "busy after it": busyAfterLoad,
    ready: d.ready,
    "fetch scripts again": p.fetchAll,
    "compile them": p.compileAll,
  };
  if (!peers.has(m[1])) peers.set(m[1], []);
  peers.get(m[1]).push(row);
}
for (const [name, rows] of peers)
  console.log(`${name.padEnd(12)} ${rows.length} runs: ${Object.keys(rows[0]).map((k) => `${k} ${median(rows.map((r) => r[k])).toFixed(0)}`).join(", ")}`);
