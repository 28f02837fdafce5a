#!/usr/bin/env bash
# The key game in the browser: time from a right key's key-down to the paint of the next target,
# over whole games of 30 targets. Figures in docs/benchmarks.md under "Key game".
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bench_name=keygame
# shellcheck source=../lib/testserver.sh
source "$root/scripts/lib/testserver.sh"
# The measuring script sits beside the site's packages so that it finds Playwright.
script="$root/site/.keygame-bench.mjs"
cleanup_files+=("$script")

cat >"$script" <<'JS'
import { chromium } from "playwright-core";
import { asOnboarded, launchChromium } from "../scripts/lib/browser.mjs";

const GAMES = Number(process.env.GAMES ?? 10);
const browser = await launchChromium(chromium);
const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
await asOnboarded(page);

// Each key-down is timed from the first listener of the window (capture phase) to the moment the
// new target is in the page, and to the end of the frame that paints it: a message posted from
// the next animation frame's callback arrives once that frame has been drawn.
await page.addInitScript(() => {
  const w = window;
  w.__times = { dom: [], paint: [], endDom: [], endPaint: [], controlDom: [], controlPaint: [] };
  let t0 = -1;
  window.addEventListener("keydown", () => void (t0 = performance.now()), true);
  const watch = () => {
    const stage = document.querySelector(".keygame__stage");
    if (!stage) return void requestAnimationFrame(watch);
    new MutationObserver(() => {
      if (t0 < 0) return;
      const start = t0;
      t0 = -1;
      // The 30th right key draws the result and the shaded keyboard instead of a target.
      const end = !document.querySelector(".keygame__target");
      if (w.__control) {
        w.__times.controlDom.push(performance.now() - start);
        return void requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => w.__times.controlPaint.push(performance.now() - start);
          channel.port2.postMessage(0);
        });
      }
      (end ? w.__times.endDom : w.__times.dom).push(performance.now() - start);
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => (end ? w.__times.endPaint : w.__times.paint).push(performance.now() - start);
        channel.port2.postMessage(0);
      });
    }).observe(stage, { subtree: true, childList: true, characterData: true });
  };
  document.addEventListener("DOMContentLoaded", watch);
});

// English, so that each target is the character of its own key.
await page.goto(`${process.env.BASE}/practice`);
await page.getByRole("textbox").first().waitFor();
await page.getByRole("group", { name: "Keyboard layout" }).getByRole("button", { name: "English", exact: true }).click();
await page.locator('.bench[data-lang="en"]').waitFor();

await page.goto(`${process.env.BASE}/keys`);
await page.getByText(/^Layout: English/).waitFor();
await page.getByRole("group", { name: "Keys to practise" }).getByRole("button", { name: "all letters" }).click();
const KEY = { ";": "Semicolon", "'": "Quote", "[": "BracketLeft", "]": "BracketRight", ",": "Comma", ".": "Period", "/": "Slash" };
const keyOf = (ch) => KEY[ch] ?? `Key${ch.toUpperCase()}`;

for (let g = 0; g < GAMES; g++) {
  await page.getByRole("button", { name: g === 0 ? "Start" : "Play again" }).click();
  for (let n = 1; n <= 30; n++) {
    const target = page.locator(".keygame__target");
    const ch = await target.textContent();
    await page.keyboard.press(keyOf(ch));
    if (n < 30) await page.locator(".keygame__count").getByText(`${n + 1}/30`, { exact: true }).waitFor();
  }
  await page.getByRole("heading", { name: /ms per key$/ }).waitFor();
  await page.waitForTimeout(100);
}

// The floor on this machine: a key-down whose own listener changes one letter inside the stage
// (the game is back at "ready" and listens to nothing), measured the same way.
await page.getByRole("group", { name: "Keys to practise" }).getByRole("button", { name: "all letters" }).click();
await page.evaluate(() => {
  window.__control = true;
  const stage = document.querySelector(".keygame__stage");
  const span = stage.appendChild(document.createElement("span"));
  let n = 0;
  window.addEventListener("keydown", () => void (span.textContent = String(n++ % 10)));
});
for (let n = 0; n < 150; n++) {
  await page.keyboard.press("KeyQ");
  await page.waitForTimeout(20);
}
await page.waitForTimeout(100);
const times = await page.evaluate(() => window.__times);
await browser.close();
function figures(list) {
  const s = [...list].sort((a, b) => a - b);
  const at = (q) => s[Math.min(s.length - 1, Math.floor(q * s.length))];
  return { presses: s.length, median: at(0.5).toFixed(2), p99: at(0.99).toFixed(2), max: s[s.length - 1].toFixed(2) };
}
console.log(`Key game: right key-down to the next target, milliseconds (${GAMES} games of 30, keyboard shown)`);
console.table([
  { step: "next target in the page", ...figures(times.dom) },
  { step: "next target painted", ...figures(times.paint) },
  { step: "30th key: result in the page", ...figures(times.endDom) },
  { step: "30th key: result painted", ...figures(times.endPaint) },
  { step: "control: one letter in the page", ...figures(times.controlDom) },
  { step: "control: one letter painted", ...figures(times.controlPaint) },
]);
JS
BASE="$base" node "$script"
