// Prints the real-window benchmark's figures from the JSON that realwindow.measure.ts writes.
import { readFileSync } from "node:fs";

const r = JSON.parse(readFileSync(process.argv[2], "utf8"));
const sorted = (xs) => [...xs].sort((a, b) => a - b);
const quantile = (xs, q) => {
  const s = sorted(xs);
  return s.length ? s[Math.min(s.length - 1, Math.floor(q * s.length))] : NaN;
};
const median = (xs) => {
  const s = sorted(xs);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
};
const ms = (x) => `${x.toFixed(1)} ms`;

if (r.keys) {
  const { zendrava: z, klavaro: k, bare: f = [] } = r.keys;
  console.log(`Key press to first changed pixel of the typed words (${r.sheetWords}-word sheet, ${r.keys.settleMs} ms between keys):`);
  if (r.bareFont) console.log(`  (the words in ${r.zendravaFont}, the bare page's line in ${r.bareFont})`);
  for (const [name, xs, missed] of [
    ["Zendrava", z, r.keys.zMissed],
    ["Klavaro", k, r.keys.kMissed],
    ["bare page", f, r.keys.fMissed],
  ])
    if (xs.length) console.log(
      `  ${name.padEnd(9)} ${String(xs.length).padStart(4)} keys  median ${ms(median(xs))}  p90 ${ms(quantile(xs, 0.9))}  p99 ${ms(quantile(xs, 0.99))}  max ${ms(Math.max(...xs))}${missed ? `  (${missed} without a change in 2 s)` : ""}`,
    );
  const ratio = (peer, xs) =>
    `  ratio Zendrava / ${peer}: median ${(median(z) / median(xs)).toFixed(2)}x, p99 ${(quantile(z, 0.99) / quantile(xs, 0.99)).toFixed(2)}x`;
  console.log(ratio("Klavaro", k));
  // The bare page is the floor: one line in a bare WebKitGTK window, each key appending a character.
  if (f.length) console.log(ratio("bare page", f));
  const bareCpu = r.cpuPerKey.bareWeb === undefined ? "" : `; bare page's web process ${ms(r.cpuPerKey.bareWeb)}`;
  console.log(`Web process CPU per key: ${ms(r.cpuPerKey.web)} (UI process ${ms(r.cpuPerKey.ui)}), over ${r.cpuPerKey.keys} keys${bareCpu}`);
}
if (r.pace) {
  console.log(`A 25-word test typed at ${(1000 / r.pace.gapMs).toFixed(0)} keys a second (${r.pace.runs.length} runs):`);
  for (const run of r.pace.runs)
    console.log(
      `  net ${run.net} wpm (pace gives ${run.pacedNet.toFixed(1)}), raw ${run.raw} (pace ${run.pacedRaw.toFixed(1)}), report on screen ${ms(run.reportMs)} after the last key`,
    );
}
if (r.idle)
  for (const page of Object.keys(r.idle).filter((k) => k !== "seconds"))
    console.log(`Idle ${r.idle.seconds} s on ${page}: web process ${r.idle[page].web.toFixed(2)} % of a core, UI process ${r.idle[page].ui.toFixed(2)} %`);
const s = r.startup;
if (s) {
  const list = (xs) => xs.map((x) => x.toFixed(0)).join(", ");
  const names = { zendrava: "Zendrava", bare: "bare window", next: "minimal Next page", "next+dexie": "minimal Next + Dexie" };
  const peers = Object.keys(s);
  const width = Math.max(...peers.map((p) => (names[p] ?? p).length));
  const label = (p) => (names[p] ?? p).padEnd(width);
  console.log(`Start-up (${s.bare.ready.length} runs each, interleaved, from the session request that starts the process):`);
  console.log(`  first paint: ${peers.map((p) => `${names[p] ?? p} ${ms(median(s[p].paint))}`).join(", ")}`);
  // Counted from the page's own time origin, run by run.
  const sinceOrigin = (p, key) => median(s[p][key].map((x, i) => x - s[p].origin[i]));
  for (const p of peers) {
    const after = s[p].origin ? `  (time origin ${ms(median(s[p].origin))}; after it: load event ${ms(sinceOrigin(p, "loaded"))}, ready ${ms(sinceOrigin(p, "ready"))})` : "";
    console.log(`  interactive: ${label(p)} ${ms(median(s[p].ready))} [${list(s[p].ready)}]${after}`);
  }
  const ratio = (p) => (median(s[p].ready) / median(s.bare.ready)).toFixed(2);
  console.log(`  ratio to the bare window: ${peers.filter((p) => p !== "bare").map((p) => `${names[p] ?? p} ${ratio(p)}x`).join(", ")}`);
  const floors = ["next", "next+dexie"].filter((p) => s[p]);
  if (s.zendrava && floors.length)
    console.log(`  Zendrava over the ${floors.map((p) => `${names[p]} ${(median(s.zendrava.ready) / median(s[p].ready)).toFixed(2)}x`).join(", ")}`);
}
