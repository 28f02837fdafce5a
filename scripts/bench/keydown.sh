#!/usr/bin/env bash
# Key handling in the browser: time from a key-down event to the end of its processing (the
# engine step, React's render and the caret placement) on sheets of 500 words and more.
# Figures in docs/benchmarks.md under "Key handling".
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bench_name=keydown
# shellcheck source=../lib/testserver.sh
source "$root/scripts/lib/testserver.sh"

# The measuring script sits beside the site's packages so that it finds Playwright.
script="$root/site/.keydown-bench.mjs"
cleanup_files+=("$script")
cat >"$script" <<'JS'
import { chromium } from "playwright-core";
import { asOnboarded, launchChromium } from "../scripts/lib/browser.mjs";
import { keysOf } from "../scripts/lib/qwerty.mjs";

const browser = await launchChromium(chromium);
const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
await asOnboarded(page);

// Each key-down is timed from the first listener of the window to a microtask queued by the last
// one, which runs after React has rendered, committed and placed the caret for it.
await page.addInitScript(() => {
  const w = window;
  w.__keyTimes = [];
  let t0 = 0;
  window.addEventListener("keydown", () => void (t0 = performance.now()), true);
  window.addEventListener("keydown", () => queueMicrotask(() => w.__keyTimes.push(performance.now() - t0)));
});

const wordsOn = (selector) => page.locator(selector).allTextContents();
async function typeWords(words, from, count) {
  let typed = 0;
  for (let i = from; i < words.length && typed < count; i++) {
    const keys = keysOf(words[i]);
    if (keys.includes(null)) {
      await page.keyboard.press("Space");
      continue;
    }
    for (const k of keys) await page.keyboard.press(k);
    await page.keyboard.press("Space");
    typed++;
  }
}
function figures(times) {
  const s = [...times].sort((a, b) => a - b);
  const at = (q) => s[Math.min(s.length - 1, Math.floor(q * s.length))];
  return { presses: s.length, median: at(0.5).toFixed(2), p99: at(0.99).toFixed(2), max: s[s.length - 1].toFixed(2) };
}
const results = [];

// Practice, inline view: a five-minute English test typed on until refills put 500 words on the sheet.
await page.goto(`${process.env.BASE}/practice`);
// The test is drawn once the profile has loaded; a layout chosen before that would not stick.
await page.getByRole("textbox").first().waitFor();
await page.getByRole("group", { name: "Keyboard layout" }).getByRole("button", { name: "English", exact: true }).click();
await page.locator('.bench[data-lang="en"]').waitFor();
await page.getByRole("tab", { name: "words", exact: true }).click();
await page.getByRole("group", { name: "Test length type" }).getByRole("button", { name: "time" }).click();
await page.getByRole("group", { name: "Test length", exact: true }).getByRole("button", { name: "5 min" }).click();
await page.waitForTimeout(500);
await page.getByRole("textbox").first().focus();
let words = await wordsOn(".words .w");
let idx = 0;
while (words.length < 500) {
  await typeWords(words, idx, 40);
  const now = await page.locator(".words .w--current").evaluate((el) => [...el.parentElement.children].indexOf(el));
  if (now <= idx) throw new Error(`typing does not move on (word ${idx}: ${words[idx]})`);
  idx = now;
  await page.waitForTimeout(50);
  words = await wordsOn(".words .w");
}
await page.evaluate(() => (window.__keyTimes.length = 0));
await typeWords(words, idx, 60);
results.push({ sheet: `practice, inline view, ${(await wordsOn(".words .w")).length} words`, ...figures(await page.evaluate(() => window.__keyTimes)) });

// Exam, split view: every built-in English passage on the sheet at once.
await page.goto(`${process.env.BASE}/exam?preset=rssb-ldc-english-typing-test`);
await page.getByRole("button", { name: /^Start the/ }).click();
await page.locator(".exam-passage .exam-word").first().waitFor();
await page.getByRole("textbox").first().focus();
words = await wordsOn(".exam-passage .exam-word");
await page.evaluate(() => (window.__keyTimes.length = 0));
await typeWords(words, 0, 60);
results.push({ sheet: `exam, split view, ${words.length} words`, ...figures(await page.evaluate(() => window.__keyTimes)) });

await browser.close();
console.log("Key handling: key-down to end of processing, milliseconds");
console.table(results);
JS
BASE="$base" DEBUG="${DEBUG:-}" node "$script"
