#!/usr/bin/env bash
# Saving a finished test with many stored results: time from the last key of a ten-word test to
# its report on the page (the save, its previous-best read included, comes in between), with
# 1,000, 10,000 and 100,000 results of the profile stored. Figures in docs/benchmarks.md under
# "Saving a test".
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bench_name=save
# shellcheck source=../lib/testserver.sh
source "$root/scripts/lib/testserver.sh"

# The measuring script sits beside the site's packages so that it finds Playwright.
script="$root/site/.save-bench.mjs"
cleanup_files+=("$script")
cat >"$script" <<'JS'
import { chromium } from "playwright-core";
import { asOnboarded, launchChromium } from "../scripts/lib/browser.mjs";
import { keysOf } from "../scripts/lib/qwerty.mjs";

const SIZES = (process.env.SIZES ?? "1000,10000,100000").split(",").map(Number);
// The stored results spread over this many test labels; one of them is the label of the test typed.
const LABELS = 50;
const RUNS = 5;

const browser = await launchChromium(chromium);

// Adds `count` results of profile 1 in one transaction, as earlier tests would have stored them.
function seed({ count, labels }) {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open("zendrava");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const idb = open.result;
      const tx = idb.transaction("results", "readwrite");
      const store = tx.objectStore("results");
      for (let i = 0; i < count; i++) {
        const n = i % labels;
        store.add({
          profileId: 1, ts: 1_700_000_000_000 + i * 60_000, layout: "english", kind: "practice", source: "words",
          test: n === 0 ? "words 10 · words" : `words ${n} · words`, lesson: null, secs: 30, netWpm: 20 + (i % 30),
          grossWpm: 25, accuracy: 95, kdph: 9000, words: 10, correctWords: 10, keystrokes: 60, errors: 1, marks: null,
          consistency: 80,
        });
      }
      tx.oncomplete = () => {
        idb.close();
        resolve();
      };
      tx.onerror = () => reject(tx.error);
    };
  });
}

// What reading every result of the profile costs, as saving did before it read only its label's results.
function readAll() {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open("zendrava");
    open.onsuccess = () => {
      const idb = open.result;
      const t0 = performance.now();
      const all = idb.transaction("results").objectStore("results").index("profileId").getAll(1);
      all.onsuccess = () => {
        const ms = performance.now() - t0;
        idb.close();
        resolve(ms);
      };
      all.onerror = () => reject(all.error);
    };
    open.onerror = () => reject(open.error);
  });
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const rows = [];
for (const size of SIZES) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  await asOnboarded(context);
  const page = await context.newPage();
  // The last key-down of a test, and the moment its report is in the page.
  await page.addInitScript(() => {
    const w = window;
    w.__lastKey = 0;
    w.__reports = [];
    window.addEventListener("keydown", () => void (w.__lastKey = performance.now()), true);
    new MutationObserver(() => {
      const shown = !!document.querySelector(".report");
      if (shown && !w.__shown) w.__reports.push(performance.now() - w.__lastKey);
      w.__shown = shown;
    }).observe(document, { childList: true, subtree: true });
  });
  await page.goto(`${process.env.BASE}/practice`);
  await page.getByRole("textbox").first().waitFor();
  await page.getByRole("group", { name: "Keyboard layout" }).getByRole("button", { name: "English", exact: true }).click();
  await page.locator('.bench[data-lang="en"]').waitFor();
  await page.getByRole("tab", { name: "words", exact: true }).click();
  await page.getByRole("group", { name: "Test length", exact: true }).getByRole("button", { name: "10", exact: true }).click();
  await page.evaluate(seed, { count: size, labels: LABELS });
  const fullRead = await page.evaluate(readAll);

  for (let run = 0; run < RUNS; run++) {
    await page.waitForTimeout(400);
    await page.getByRole("textbox").first().focus();
    const words = await page.locator(".words .w").allTextContents();
    for (const [i, word] of words.entries()) {
      for (const k of keysOf(word)) if (k) await page.keyboard.press(k);
      if (i < words.length - 1) await page.keyboard.press("Space");
    }
    await page.locator(".report").waitFor();
    await page.waitForTimeout(700);
    await page.keyboard.press("Tab");
    await page.locator(".words .w").first().waitFor();
  }
  const times = await page.evaluate(() => window.__reports);
  rows.push({
    "stored results": size,
    "of the test's label": Math.ceil(size / LABELS),
    "last key → report, median ms": median(times).toFixed(1),
    "slowest ms": Math.max(...times).toFixed(1),
    "reading every result, ms": fullRead.toFixed(1),
  });
  await context.close();
}
await browser.close();
console.log(`Saving a test: last key to report, ${RUNS} tests at each size`);
console.table(rows);
JS
BASE="$base" node "$script"
