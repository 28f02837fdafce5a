// The key game in the real desktop window: a whole game played with real key events, and its
// best time still there after the window is closed and opened again.
import { expect, test } from "vitest";
import { LAYOUTS } from "../layouts";
import { poolFor, targetGlyph } from "../screens/learn/keyGame";
import { setUpWindow } from "./driver";

const win = setUpWindow({ open: false });

const hydrated = () => Object.keys(document).some((k) => k.startsWith("__reactContainer"));

test("a Remington home-row game is played to its end, and its best is kept across a restart", async () => {
  const layout = LAYOUTS.remington;
  const byGlyph = new Map(poolFor(layout, 0).map((t) => [targetGlyph(layout, t), t]));

  const first = await win.driver.open();
  await first.navigate("/keys");
  await first.waitFor(hydrated);
  // The profile has loaded once the bar names the layout; a fresh app has no best yet.
  await first.waitFor(() => document.querySelector(".keygame .bench__bar .muted")?.textContent === "Layout: Remington");
  await first.waitFor(() => document.activeElement?.textContent === "Start");
  await first.press("Enter");
  await first.waitFor(() => document.querySelector(".keygame__count")?.textContent === "1/30");

  // One wrong key first: counted, flashed, and the target stays.
  const glyphNow = () => document.querySelector(".keygame__target")?.textContent ?? "";
  const firstGlyph = await first.run(glyphNow);
  const wrong = [...byGlyph].find(([g]) => g !== firstGlyph)![1];
  await first.press(wrong);
  await first.waitFor(() => !!document.querySelector(".kb .key--wrong"));
  expect(await first.run(() => document.querySelector(".keygame__count")?.textContent)).toBe("1/30");

  for (let n = 1; n <= 30; n++) {
    const glyph = await first.run(glyphNow);
    const token = byGlyph.get(glyph);
    expect(token, `target ${n} shows ${glyph}`).toBeDefined();
    await first.press(token!);
    if (n < 30) await first.waitFor((next: string) => document.querySelector(".keygame__count")?.textContent === next, 5000, `${n + 1}/30`);
  }
  await first.waitFor(() => /^\d+ ms per key$/.test(document.querySelector(".keygame__stage h2")?.textContent ?? ""));
  const result = await first.run(() => ({
    heading: document.querySelector(".keygame__stage h2")?.textContent ?? "",
    line: document.querySelector(".keygame__stage p")?.textContent ?? "",
    bar: document.querySelector(".keygame .bench__bar .muted")?.textContent ?? "",
    stored: Object.entries(localStorage).filter(([k]) => k.startsWith("zv:keygame:")),
  }));
  const avg = result.heading.replace(" ms per key", "");
  expect(result.line).toBe("97% first-try accuracy");
  expect(result.bar).toBe(`Layout: Remington · best ${avg} ms`);
  expect(result.stored).toHaveLength(1);
  expect(result.stored[0][0]).toMatch(/^zv:keygame:\d+:remington:0$/);
  expect(result.stored[0][1]).toBe(avg);
  await first.close();

  const second = await win.driver.open();
  await second.navigate("/keys");
  await second.waitFor(hydrated);
  // The bar names the best once the profile has loaded from the database.
  // When it never does, the comparison below shows what the window holds instead.
  await second
    .waitFor(() => /best/.test(document.querySelector(".keygame .bench__bar .muted")?.textContent ?? ""), 30_000)
    .catch(() => {});
  const kept = await second.run(() => ({
    bar: document.querySelector(".keygame .bench__bar .muted")?.textContent ?? "",
    stored: Object.entries(localStorage).filter(([k]) => k.startsWith("zv:keygame:")),
  }));
  await second.close();
  expect(kept).toEqual({ bar: result.bar, stored: result.stored });
});
