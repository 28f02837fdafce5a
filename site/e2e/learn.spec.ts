// The learn pages and the key game in the browser: the hub without scripts, the first-steps
// keyboard over a fake clock, the letter finder on each chart, and whole key games played with
// physical keys, their figures, the best time kept under its storage key and the window's key
// listener present only while a game runs.
import type { CDPSession, Page } from "@playwright/test";
import { LAYOUTS } from "../layouts";
import { meanMs, poolFor, targetGlyph } from "../screens/learn/keyGame";
import { expect, expectNoErrors, test } from "./fixtures";
import { keyForToken } from "./keys";

test.describe("learn hub without JavaScript", () => {
  test.use({ javaScriptEnabled: false });

  test("lists the five cards with the encoder's samples, and the header leads to it", async ({ page }) => {
    await page.goto("/");
    await page.getByRole("navigation").getByRole("link", { name: "Learn", exact: true }).first().click();
    await expect(page).toHaveURL(/\/learn$/);
    await expect(page.getByRole("heading", { level: 1 })).toHaveText("Learn a Hindi layout");
    const cards = page.locator(".layout-rows a.layout-row");
    await expect(cards).toHaveCount(5);
    expect(await cards.evaluateAll((as) => as.map((a) => a.getAttribute("href")))).toEqual([
      "/learn/start",
      "/keys",
      "/learn/remington",
      "/learn/inscript",
      "/learn/macqwerty",
    ]);
    await expect(page.locator(".layout-rows .sample")).toHaveText([
      "2 minutes",
      "game",
      "भारत = H k k j r",
      "भारत = Y e j l",
      "भारत = B a r t",
    ]);
    await expect(cards.locator(".link-arrow")).toHaveText(["Start here", "Play", "Open chart", "Open chart", "Open chart"]);
    await cards.nth(3).click();
    await expect(page.getByRole("heading", { level: 1 })).toHaveText("InScript key chart");
  });
});

const litKey = (page: Page) => page.locator(".kb .key--next");

test.describe("first steps", () => {
  test("lights the home keys in turn, the space bar ninth and 'a' again tenth", async ({ page, pageErrors }) => {
    await page.clock.install();
    await page.goto("/learn/start");
    await expect(page.getByRole("heading", { level: 1 })).toHaveText("Before your first lesson");
    await expect(litKey(page)).toHaveAttribute("data-code", "KeyA");
    await expect(page.locator(".hands figcaption")).toHaveText(/left little finger/i);
    const codes = ["KeyS", "KeyD", "KeyF", "KeyJ", "KeyK", "KeyL", "Semicolon", "Space", "KeyA"];
    for (const [i, code] of codes.entries()) {
      // The learner is at the window: the walk goes on past the ten seconds after which it rests.
      await page.mouse.move(100 + i, 100);
      await page.clock.runFor(1100);
      await expect(litKey(page)).toHaveAttribute("data-code", code);
    }
    await expect(page.getByRole("link", { name: "Start step 1 of the key path" })).toHaveAttribute("href", "/practice?source=path");
    await expect(page.getByRole("link", { name: "Play find-the-key" })).toHaveAttribute("href", "/keys");
    expectNoErrors(pageErrors);
  });

  test("the walk waits while the learner is away or the keyboard is out of view, and goes on from the same key", async ({ page }) => {
    await page.setViewportSize({ width: 1280, height: 700 });
    await page.clock.install();
    await page.goto("/learn/start");
    const walk = page.locator(":has(> .kb-scroll)");
    await expect(walk).toHaveAttribute("data-state", "running");
    await page.clock.runFor(1100);
    await expect(litKey(page)).toHaveAttribute("data-code", "KeyS");
    // Ten seconds without input: the walk stops where it is.
    await page.clock.runFor(8900);
    await expect(walk).toHaveAttribute("data-state", "paused");
    const stoppedAt = await litKey(page).getAttribute("data-code");
    await page.clock.runFor(5500);
    await expect(litKey(page)).toHaveAttribute("data-code", stoppedAt!);
    // Out of view it waits too, whatever the learner does.
    await page.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
    await expect(walk).toHaveAttribute("data-state", "paused");
    await page.mouse.move(100, 100);
    await page.clock.runFor(3300);
    await expect(litKey(page)).toHaveAttribute("data-code", stoppedAt!);
    await page.evaluate(() => window.scrollTo(0, 0));
    await expect(walk).toHaveAttribute("data-state", "running");
    await page.clock.runFor(1100);
    await expect(litKey(page)).not.toHaveAttribute("data-code", stoppedAt!);
  });

  test("keeps 'a' lit when reduced motion is preferred", async ({ page }) => {
    await page.emulateMedia({ reducedMotion: "reduce" });
    await page.clock.install();
    await page.goto("/learn/start");
    await expect(litKey(page)).toHaveAttribute("data-code", "KeyA");
    await page.clock.runFor(12_000);
    await expect(litKey(page)).toHaveAttribute("data-code", "KeyA");
    await expect(page.locator(".hands figcaption")).toHaveText(/left little finger/i);
  });
});

test.describe("letter finder", () => {
  const finder = (page: Page, letter: string) => page.locator(".finder button").getByText(letter, { exact: true });
  const out = (page: Page) => page.locator(".finder-out");

  const cases = [
    ["remington", "ि", "◌ि", [], true],
    ["remington", "क्ष", "क्ष", ["⇧ [", "k"], false],
    ["remington", "ज़", "ज़", ["t", "⇧ ="], false],
    ["inscript", "क्ष", "क्ष", ["⇧ 7"], false],
    ["macqwerty", "ज्ञ", "ज्ञ", ["AltGr j"], false],
    ["macqwerty", "ः", "◌ः", ["⇧ h"], false],
  ] as const;
  for (const [id, letter, glyph, caps, missing] of cases) test(`${id}: picking ${letter} shows its keys`, async ({ page, pageErrors }) => {
    await page.goto(`/learn/${id}`);
    await expect(out(page)).toHaveText("");
    const button = finder(page, glyph);
    await button.click();
    await expect(button).toHaveAttribute("aria-pressed", "true");
    await expect(out(page).locator(".hi")).toHaveText(glyph);
    if (missing) await expect(out(page)).toContainText("not on this layout");
    await expect(out(page).locator("kbd")).toHaveText([...caps]);
    // Pressing it again keeps it picked.
    await button.click();
    await expect(button).toHaveAttribute("aria-pressed", "true");
    expectNoErrors(pageErrors);
  });

  test("the Remington rules show ं on one key cap and the half letter on a Shift key", async ({ page }) => {
    await page.goto("/learn/remington");
    const card = (heading: string) => page.locator(".rule-card").filter({ has: page.getByRole("heading", { name: heading }) });
    await expect(page.locator(".rule-card")).toHaveCount(8);
    await expect(card("Dots").locator("kbd").first()).toHaveText("a");
    await expect(card("Joining letters")).toContainText("Shift gives the half letter (स् ⇧ l). ्र under a letter is z.");
  });
});

/** The token the game is asking for, read from the target the learner sees. */
async function targetToken(page: Page, byGlyph: Map<string, string>): Promise<string> {
  const glyph = await page.locator(".keygame__target").textContent();
  const token = byGlyph.get(glyph ?? "");
  if (!token) throw new Error(`no key shows ${glyph}`);
  return token;
}

/** Window key-down listeners, counted through the browser's debugger. */
async function windowKeyListeners(cdp: CDPSession): Promise<number> {
  const { result } = await cdp.send("Runtime.evaluate", { expression: "window" });
  const { listeners } = await cdp.send("DOMDebugger.getEventListeners", { objectId: result.objectId! });
  return listeners.filter((l) => l.type === "keydown").length;
}

test.describe("key game", () => {
  const layout = LAYOUTS.remington;
  const byGlyph = new Map(poolFor(layout, 0).map((t) => [targetGlyph(layout, t), t]));

  async function openGame(page: Page) {
    await page.clock.install({ time: new Date("2026-03-02T10:00:00") });
    await page.goto("/keys");
    await expect(page.getByRole("button", { name: "Start" })).toBeFocused();
    // From here on time moves only when a test moves it.
    await page.clock.pauseAt(new Date("2026-03-02T10:00:30"));
    await expect(page.locator(".keygame .muted").first()).toHaveText("Layout: Remington");
    // Every key-down reaching the window last records whether the page prevented it.
    await page.evaluate(() => {
      const w = window as unknown as { presses: [string, boolean][] };
      w.presses = [];
      document.addEventListener("keydown", () => {
        window.addEventListener("keydown", (e) => w.presses.push([e.code, e.defaultPrevented]), { once: true });
      });
    });
  }

  /** The presses recorded since the last call, modifier keys left out. */
  const presses = async (page: Page) =>
    (await page.evaluate(() => (window as unknown as { presses: [string, boolean][] }).presses.splice(0))).filter(
      ([code]) => !/^(Alt|Control|Shift|Meta)/.test(code),
    );

  /** Answers the targets still to come, each after `gap` ms; gives the tokens answered. */
  async function answer(page: Page, from: number, gap: number): Promise<string[]> {
    const answered: string[] = [];
    for (let n = from; n <= 30; n++) {
      await expect(page.locator(".keygame__count")).toHaveText(`${n}/30`);
      const token = await targetToken(page, byGlyph);
      expect(token, "the same key twice in a row").not.toBe(answered.at(-1));
      answered.push(token);
      await page.clock.runFor(gap);
      await page.keyboard.press(keyForToken(token));
    }
    return answered;
  }

  test("a whole game with wrong presses, Escape, AltGr as Ctrl+Alt, Play again and a new best", async ({ page, pageErrors }) => {
    expect(byGlyph.size).toBe(11);
    await openGame(page);
    const cdp = await page.context().newCDPSession(page);
    const idle = await windowKeyListeners(cdp);

    // Keys before a game do nothing and are left alone.
    await page.keyboard.press("KeyD");
    expect(await presses(page)).toEqual([["KeyD", false]]);

    await page.keyboard.press("Enter");
    await expect(page.locator(".keygame__count")).toHaveText("1/30");
    expect(await windowKeyListeners(cdp)).toBe(idle + 1);
    // The stage holds the focus while the game runs (a key that falls to the body is drawn a frame tick later in the window).
    await expect(page.locator(".keygame__stage")).toBeFocused();
    await presses(page);

    // The hint: a no-break space, then after two seconds the chord and finger, and the key lit.
    const first = await targetToken(page, byGlyph);
    await expect(page.locator(".keygame__hint")).toHaveText("\u00A0");
    await expect(page.locator(".kb .key--next")).toHaveCount(0);
    await page.clock.runFor(2000);
    await expect(page.locator(".keygame__hint")).toContainText(" · ");
    await expect(page.locator(".kb .key--next")).toHaveCount(1);

    // Two wrong keys, an Alt chord (always wrong), then presses that are not counted:
    // AltGr arriving as Ctrl+Alt, Control, and Space.
    const wrongKey = [...byGlyph.values()].find((t) => t !== first)!;
    await page.keyboard.press(keyForToken(wrongKey));
    await expect(page.locator(`.kb [data-code="${keyForToken(wrongKey)}"]`)).toHaveClass(/key--wrong/);
    await page.clock.runFor(220);
    await expect(page.locator(".kb .key--wrong")).toHaveCount(0);
    await page.keyboard.press(keyForToken(wrongKey));
    await page.keyboard.press(`Alt+${keyForToken(first)}`);
    await page.keyboard.press(`Control+Alt+${keyForToken(first)}`);
    await page.keyboard.press(`Control+${keyForToken(first)}`);
    await page.keyboard.press("Space");
    await page.clock.runFor(280);
    expect(await presses(page)).toEqual([
      [keyForToken(wrongKey), true],
      [keyForToken(wrongKey), true],
      [keyForToken(first), true],
      [keyForToken(first), false],
      [keyForToken(first), false],
      ["Space", false],
    ]);
    await expect(page.locator(".keygame__count")).toHaveText("1/30");
    // 2000 + 220 + 280 ms in all: the first answer takes 2.5 s.
    await page.keyboard.press(keyForToken(first));
    const rest = await answer(page, 2, 500);
    const again = rest.filter((t) => t === first).length;
    const firstMean = meanMs([2500, ...Array(again).fill(500)]);

    // (2500 + 29 × 500) / 30 = 566.67; 30 of 33 presses right is 90.9%.
    await expect(page.getByRole("heading", { name: "567 ms per key" })).toBeVisible();
    await expect(page.locator(".keygame__stage p").first()).toHaveText("91% first-try accuracy");
    await expect(page.locator(".keygame__stage img")).toHaveAttribute("src", "/brand/poses/winner.webp");
    await expect(page.locator(".keygame__stage .muted")).toHaveText(new RegExp(`^Slowest: ${layout.map[first]} \\(${firstMean} ms\\), `));
    await expect(page.locator(".bench__bar .muted")).toHaveText("Layout: Remington · best 567 ms");
    await expect(page.locator(`.kb [data-code="${keyForToken(first)}"]`)).toHaveAttribute("title", new RegExp(`: ${firstMean} ms$`));
    const stored = () => page.evaluate(() => Object.entries(localStorage).filter(([k]) => k.startsWith("zv:keygame:")));
    const [[key, value]] = await stored();
    expect(key).toMatch(/^zv:keygame:\d+:remington:0$/);
    expect(value).toBe("567");
    expect(await windowKeyListeners(cdp)).toBe(idle);
    await presses(page);
    await page.keyboard.press("KeyD");
    expect(await presses(page)).toEqual([["KeyD", false]]);

    // Play again, then Escape part-way: the dropped game stores nothing.
    await expect(page.getByRole("button", { name: "Play again" })).toBeFocused();
    await page.keyboard.press("Enter");
    await expect(page.locator(".keygame__count")).toHaveText("1/30");
    await page.keyboard.press(keyForToken(await targetToken(page, byGlyph)));
    await expect(page.locator(".keygame__count")).toHaveText("2/30");
    await page.keyboard.press("Escape");
    await expect(page.getByRole("button", { name: "Start" })).toBeFocused();
    expect(await stored()).toEqual([[key, "567"]]);
    expect(await windowKeyListeners(cdp)).toBe(idle);

    // A faster game, no slips: a new best, shown at once and stored.
    await page.keyboard.press("Enter");
    await answer(page, 1, 400);
    await expect(page.getByRole("heading", { name: "400 ms per key" })).toBeVisible();
    await expect(page.locator(".keygame__stage p").first()).toHaveText("100% first-try accuracy · new best (was 567 ms)");
    await expect(page.locator(".bench__bar .muted")).toHaveText("Layout: Remington · best 400 ms");
    expect(await stored()).toEqual([[key, "400"]]);
    expectNoErrors(pageErrors);
  });

  test("an equal time keeps the best; another set has its own best and picking it drops the game", async ({ page }) => {
    await openGame(page);
    await page.evaluate(() => {
      localStorage.setItem("zv:keygame:1:remington:0", "500");
      localStorage.setItem("zv:keygame:1:remington:1", "777");
    });
    await page.reload();
    await expect(page.locator(".bench__bar .muted")).toHaveText("Layout: Remington · best 500 ms");
    await page.getByRole("button", { name: "Start" }).click();
    await answer(page, 1, 500);
    await expect(page.locator(".keygame__stage p").first()).toHaveText("100% first-try accuracy · best 500 ms");
    await expect(page.locator(".keygame__stage img")).toHaveAttribute("src", "/brand/poses/winner.webp");

    await page.getByRole("button", { name: "Play again" }).click();
    await expect(page.locator(".keygame__count")).toHaveText("1/30");
    await page.getByRole("group", { name: "Keys to practise" }).getByRole("button", { name: "all letters" }).click();
    await expect(page.getByRole("button", { name: "Start" })).toBeVisible();
    await expect(page.locator(".bench__bar .muted")).toHaveText("Layout: Remington · best 777 ms");
    expect(await page.evaluate(() => localStorage.getItem("zv:keygame:1:remington:0"))).toBe("500");

    const toggle = page.getByRole("button", { name: "keyboard", exact: true });
    await expect(page.locator(".keygame .kb")).toHaveCount(1);
    await toggle.click();
    await expect(toggle).toHaveAttribute("aria-pressed", "false");
    await expect(page.locator(".keygame .kb")).toHaveCount(0);
  });
});
