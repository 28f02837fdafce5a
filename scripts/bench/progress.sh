#!/usr/bin/env bash
# The progress and today pages over a large record: 10,000 results and 300 key statistics (and
# 1,000 results, to show how the cost grows). Times the progress page's first draw after its two
# live queries deliver, its redraw after a test saved in another tab, and the today page's open.
# Figures in docs/benchmarks.md under "Progress and today pages".
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bench_name=progress
# shellcheck source=../lib/testserver.sh
source "$root/scripts/lib/testserver.sh"
script="$root/site/.progress-bench.mjs"
cleanup_files+=("$script")

# The measuring script sits beside the site's packages so that it finds Playwright.
cat >"$script" <<'JS'
import { chromium } from "playwright-core";
import { asOnboarded, launchChromium } from "../scripts/lib/browser.mjs";

const BASE = process.env.BASE;
const RUNS = 5;
const browser = await launchChromium(chromium);

// Every IndexedDB read that hands over a list is stamped when its rows arrive; every change to the
// page is stamped by a mutation observer, with the next frame after it as the time it was painted.
function instrument() {
  const w = window;
  w.__deliveries = [];
  w.__marks = {};
  // Stamped before any handler of the request runs, whichever way the store listens.
  const stamp = (req) => {
    if (req.__store && !req.__stamped) {
      req.__stamped = true;
      w.__deliveries.push({ store: req.__store, n: req.result.length, t: performance.now() });
    }
  };
  for (const proto of [IDBObjectStore.prototype, IDBIndex.prototype]) {
    const getAll = proto.getAll;
    proto.getAll = function (...args) {
      const req = getAll.apply(this, args);
      req.__store = this instanceof IDBIndex ? this.objectStore.name : this.name;
      req.addEventListener("success", () => stamp(req));
      return req;
    };
  }
  const onsuccess = Object.getOwnPropertyDescriptor(IDBRequest.prototype, "onsuccess");
  Object.defineProperty(IDBRequest.prototype, "onsuccess", {
    ...onsuccess,
    set(fn) {
      onsuccess.set.call(this, fn && function (e) {
        stamp(this);
        return fn.call(this, e);
      });
    },
  });
  w.__watch = (name, test) => {
    const check = () => {
      if (w.__marks[name] || !test()) return;
      const t = performance.now();
      w.__marks[name] = { t };
      requestAnimationFrame(() => setTimeout(() => (w.__marks[name].painted = performance.now())));
    };
    new MutationObserver(check).observe(document, { subtree: true, childList: true, characterData: true, attributes: true });
    check();
  };
}

async function seed(page, n, stats) {
  await page.waitForFunction(() => localStorage.getItem("zv:activeProfile") === "1");
  await page.evaluate(
    ({ n, stats }) =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open("zendrava");
        open.onsuccess = () => {
          const idb = open.result;
          const tx = idb.transaction(["profiles", "results", "keystats"], "readwrite");
          const profiles = tx.objectStore("profiles");
          profiles.get(1).onsuccess = (e) => profiles.put({ ...e.target.result, layout: "english" });
          const now = Date.now();
          const results = tx.objectStore("results");
          for (let i = 0; i < n; i++) {
            // Spread over the last 60 days, oldest first; a few on another layout.
            const ts = now - Math.floor(((n - i) / n) * 60 * 86_400_000);
            results.add({
              profileId: 1, ts, layout: i % 10 === 0 ? "remington" : "english", kind: "practice", source: "words",
              test: "words 25 · words", lesson: null, secs: 40 + (i % 30), netWpm: 20 + (i % 25), grossWpm: 24 + (i % 25),
              accuracy: 90 + (i % 10) + 0.5, kdph: 9000 + i, words: 25, correctWords: 24, keystrokes: 130, errors: 3,
              marks: i % 3 ? null : 12.5, consistency: 80,
            });
          }
          const keystats = tx.objectStore("keystats");
          const layouts = ["english", "remington", "inscript"];
          const chars = "`1234567890-=qwertyuiop[]\\asdfghjkl;'zxcvbnm,./~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:\"ZXCVBNM<>? ";
          for (let i = 0; i < stats; i++) {
            const layout = layouts[i % 3];
            const token = i < chars.length * 3 ? chars[Math.floor(i / 3)] : `⌥${chars[i % chars.length]}`;
            keystats.put({ id: `1|${layout}|${token}`, profileId: 1, layout, token, hit: 50 + (i % 40), miss: i % 9, n: 40 });
          }
          tx.oncomplete = () => {
            idb.close();
            resolve();
          };
          tx.onerror = () => reject(tx.error);
        };
        open.onerror = () => reject(open.error);
      }),
    { n, stats },
  );
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ms = (x) => x.toFixed(1);

async function firstDraw(page, n) {
  const english = n - Math.ceil(n / 10);
  const times = [];
  for (let run = 0; run < RUNS; run++) {
    await page.goto(`${BASE}/progress`);
    await page.evaluate((english) => {
      window.__watch("drawn", () => document.querySelector(".stat-row .stat b")?.textContent === String(english));
    }, english);
    await page.waitForFunction(() => window.__marks.drawn?.painted);
    const r = await page.evaluate(() => {
      const drawn = window.__marks.drawn;
      const last = (store) => window.__deliveries.filter((d) => d.store === store && d.t <= drawn.t).at(-1);
      const delivered = Math.max(last("results").t, last("keystats").t);
      return { commit: drawn.t - delivered, painted: drawn.painted - delivered };
    });
    times.push(r);
  }
  return { commit: median(times.map((t) => t.commit)), painted: median(times.map((t) => t.painted)) };
}

// A 10-word English test typed in a second tab; the progress tab redraws through its live query.
async function redraw(context, page, n) {
  const practice = await context.newPage();
  await practice.goto(`${BASE}/practice`);
  await practice.getByRole("textbox").first().waitFor();
  await practice.getByRole("tab", { name: "words", exact: true }).click();
  await practice.getByRole("group", { name: "Test length", exact: true }).getByRole("button", { name: "10", exact: true }).click();
  const english = n - Math.ceil(n / 10);
  const times = [];
  for (let run = 0; run < 3; run++) {
    await practice.waitForTimeout(400);
    const words = await practice.locator(".words .w").allTextContents();
    await practice.getByRole("textbox").first().focus();
    const want = english + run + 1;
    await page.evaluate((want) => {
      window.__deliveries.length = 0;
      delete window.__marks.redrawn;
      window.__watch("redrawn", () => document.querySelector(".stat-row .stat b")?.textContent === String(want));
    }, want);
    const keys = new Map();
    for (const c of "abcdefghijklmnopqrstuvwxyz") keys.set(c, `Key${c.toUpperCase()}`).set(c.toUpperCase(), `Shift+Key${c.toUpperCase()}`);
    for (const [i, w] of words.slice(0, 10).entries()) {
      for (const c of w) await practice.keyboard.press(keys.get(c) ?? c);
      if (i < 9) await practice.keyboard.press("Space");
    }
    await practice.getByRole("region", { name: "Test result" }).waitFor();
    await page.waitForFunction(() => window.__marks.redrawn?.painted, null, { timeout: 15_000 });
    times.push(
      await page.evaluate(() => {
        const m = window.__marks.redrawn;
        const d = window.__deliveries.filter((x) => x.store === "results" && x.t <= m.t).at(-1);
        return { commit: m.t - d.t, painted: m.painted - d.t };
      }),
    );
    await practice.getByRole("button", { name: /^Next test/ }).click();
    await practice.getByRole("textbox").first().waitFor();
  }
  await practice.close();
  return { commit: median(times.map((t) => t.commit)), painted: median(times.map((t) => t.painted)) };
}

async function todayOpen(page) {
  const times = [];
  for (let run = 0; run < RUNS; run++) {
    await page.goto(`${BASE}/today`);
    await page.evaluate(() => window.__watch("streak", () => Number(document.querySelector(".today__n")?.textContent) > 0));
    await page.waitForFunction(() => window.__marks.streak?.painted);
    times.push(
      await page.evaluate(() => {
        const m = window.__marks.streak;
        const d = window.__deliveries.filter((x) => x.store === "results" && x.t <= m.t).at(-1);
        return { fromOpen: m.painted, painted: m.painted - d.t };
      }),
    );
  }
  return { fromOpen: median(times.map((t) => t.fromOpen)), painted: median(times.map((t) => t.painted)) };
}

const rows = [];
for (const n of [1000, 10000]) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  await asOnboarded(context);
  await context.addInitScript(instrument);
  const page = await context.newPage();
  await page.goto(`${BASE}/progress`);
  await seed(page, n, 300);
  const first = await firstDraw(page, n);
  const again = await redraw(context, page, n);
  const today = await todayOpen(page);
  rows.push({
    results: n,
    "progress first draw (commit / painted)": `${ms(first.commit)} / ${ms(first.painted)} ms`,
    "progress redraw after a save (commit / painted)": `${ms(again.commit)} / ${ms(again.painted)} ms`,
    "today: rows to streak painted / page open to streak": `${ms(today.painted)} / ${ms(today.fromOpen)} ms`,
  });
  await context.close();
}
await browser.close();
console.log("Progress and today pages: 300 key statistics, times after the store's rows arrive (median)");
console.table(rows);
JS
BASE="$base" node "$script"
