#!/usr/bin/env bash
# The account page in the browser with 20 profiles and 10,000 results: how soon the list is drawn
# after its two queries deliver, and how long a backup of a profile with 5,000 results takes to
# download and to restore. Figures in docs/benchmarks.md under "Account page".
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bench_name=account
# shellcheck source=../lib/testserver.sh
source "$root/scripts/lib/testserver.sh"
backup="$(mktemp --suffix=.json)"
script="$root/site/.account-bench.mjs"
cleanup_files+=("$backup" "$script")

# The measuring script sits beside the site's packages so that it finds Playwright.
cat >"$script" <<'JS'
import { chromium } from "playwright-core";
import { asOnboarded, launchChromium } from "../scripts/lib/browser.mjs";

const PROFILES = 20;
const RESULTS = 10_000;
const BIG = 5_000; // results of profile 2, the one backed up
const RUNS = 5;

const browser = await launchChromium(chromium);
const page = await browser.newPage({ viewport: { width: 1280, height: 800 }, acceptDownloads: true });
await asOnboarded(page);

// Page-side clocks: when the list has all its rows, when every row shows its count of tests, every
// animation frame, and when a backup's object URL is made or a restore's status line appears.
await page.addInitScript(() => {
  const w = window;
  w.__bench = { frames: [], rows: 0, counts: 0, url: 0, change: 0, status: 0 };
  const frame = (t) => {
    w.__bench.frames.push(t);
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
  const make = URL.createObjectURL;
  URL.createObjectURL = (blob) => ((w.__bench.url = performance.now()), make(blob));
  document.addEventListener("change", () => (w.__bench.change = performance.now()), true);
  new MutationObserver(() => {
    const b = w.__bench;
    const rows = document.querySelectorAll(".profile-row");
    if (!b.rows && rows.length >= 20) b.rows = performance.now();
    if (!b.counts && rows.length >= 20 && document.querySelector(".profile-row:nth-of-type(2) .profile-row__meta")?.textContent?.includes("5000 tests")) {
      b.counts = performance.now();
    }
    if (b.change && !b.status && document.querySelector('[role="status"]')?.textContent === "Backup restored as a new profile.") {
      b.status = performance.now();
    }
  }).observe(document, { subtree: true, childList: true, characterData: true });
});

await page.goto(`${process.env.BASE}/account`);
await page.locator(".profile-row").first().waitFor();
await page.evaluate(
  ({ PROFILES, RESULTS, BIG }) =>
    new Promise((resolve, reject) => {
      const open = indexedDB.open("zendrava");
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const idb = open.result;
        const tx = idb.transaction(["profiles", "results", "keystats"], "readwrite");
        for (let p = 2; p <= PROFILES; p++) {
          tx.objectStore("profiles").add({ name: `Learner ${p}`, exam: "rssb-ldc-typing-test", layout: "remington", createdAt: 1 });
        }
        for (let i = 0; i < RESULTS; i++) {
          const profileId = i < BIG ? 2 : 3 + (i % (PROFILES - 2));
          tx.objectStore("results").add({
            profileId, ts: 1_772_000_000_000 + i * 60_000, layout: "remington", kind: "practice", source: "words", test: "Words",
            lesson: null, secs: 60, netWpm: 20 + (i % 30), grossWpm: 25 + (i % 30), accuracy: 95.5, kdph: 9000, words: 30,
            correctWords: 28, keystrokes: 160, errors: 6, marks: null, consistency: 80,
          });
        }
        for (const token of "abcdefghijklmnopqrstuvwxyz;,./ABCDEFGHIJKLMNOPQRSTUVWXYZ") {
          tx.objectStore("keystats").put({ id: `2|remington|${token}`, profileId: 2, layout: "remington", token, hit: 500, miss: 20, n: 480, ema: 210.5, last: 200, best: 180, acc: 0.96 });
        }
        tx.oncomplete = () => (idb.close(), resolve());
        tx.onerror = () => reject(tx.error);
      };
    }),
  { PROFILES, RESULTS, BIG },
);

/** The same two reads the page's live queries make, straight on IndexedDB: when the data can be there at the earliest. */
const rawQueries = () =>
  page.evaluate(
    () =>
      new Promise((resolve) => {
        const t0 = performance.now();
        const open = indexedDB.open("zendrava");
        open.onsuccess = () => {
          const tx = open.result.transaction(["profiles", "results"]);
          const ids = tx.objectStore("profiles").getAllKeys();
          ids.onsuccess = () => {
            for (const id of ids.result) tx.objectStore("results").index("profileId").count(IDBKeyRange.only(id));
          };
          tx.oncomplete = () => (open.result.close(), resolve(performance.now() - t0));
        };
      }),
  );

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const loads = [];
for (let run = 0; run < RUNS; run++) {
  await page.reload();
  await page.waitForFunction(() => window.__bench.counts > 0, null, { timeout: 30_000 });
  await page.waitForTimeout(300);
  const b = await page.evaluate(() => window.__bench);
  const nav = await page.evaluate(() => performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd);
  const framesBetween = b.frames.filter((t) => t > b.rows && t <= b.counts).length;
  const gaps = b.frames.slice(1).map((t, i) => t - b.frames[i]).filter((_, i) => b.frames[i + 1] > nav);
  loads.push({ rows: b.rows - nav, counts: b.counts - nav, framesBetween, longestFrame: Math.max(...gaps), raw: await rawQueries() });
}
const pick = (key) => median(loads.map((l) => l[key])).toFixed(1);
console.log(`Account page, ${PROFILES} profiles and ${RESULTS} results, median of ${RUNS} loads (ms after DOMContentLoaded):`);
console.table({
  "all 20 rows drawn": pick("rows"),
  "every count drawn": pick("counts"),
  "the two reads straight on IndexedDB": pick("raw"),
  "animation frames from rows to counts": pick("framesBetween"),
  "longest frame after DOMContentLoaded": pick("longestFrame"),
});

// Backup of profile 2 (5,000 results): from the click to the object URL of the file.
const downloads = [];
const restores = [];
for (let run = 0; run < RUNS; run++) {
  await page.reload();
  await page.waitForFunction(() => window.__bench.counts > 0, null, { timeout: 30_000 });
  const button = page.locator(".profile-row:nth-of-type(2)").getByRole("button", { name: "Download backup" });
  const [download] = await Promise.all([
    page.waitForEvent("download"),
    button.evaluate((el) => ((window.__bench.click = performance.now()), el.click())),
  ]);
  downloads.push(await page.evaluate(() => window.__bench.url - window.__bench.click));
  await download.saveAs(process.env.BACKUP);

  // Restore: from the file input's change to the status line.
  await page.evaluate(() => ((window.__bench.change = 0), (window.__bench.status = 0)));
  await page.locator('input[type="file"]').setInputFiles(process.env.BACKUP);
  await page.waitForFunction(() => window.__bench.status > 0, null, { timeout: 30_000 });
  restores.push(await page.evaluate(() => window.__bench.status - window.__bench.change));
}
const { size } = await import("node:fs").then((fs) => fs.statSync(process.env.BACKUP));
console.log(`Backup of a profile with ${BIG} results (${(size / 1024).toFixed(0)} KiB), median of ${RUNS}:`);
console.table({ "download: click to file ready (ms)": median(downloads).toFixed(1), "restore: file chosen to status line (ms)": median(restores).toFixed(1) });
console.log(`downloads ${downloads.map((d) => d.toFixed(0)).join(", ")}; restores ${restores.map((d) => d.toFixed(0)).join(", ")}`);
await browser.close();
JS
(cd "$root/site" && BASE="$base" BACKUP="$backup" node "$script")
