// The practice page in the browser: tests typed with physical keys over a fake clock, the report
// against the formulas, the saved rows, Backspace, timing, focus mode, settings and page updates.
import type { Page } from "@playwright/test";
import { expect, expectNoErrors, test } from "./fixtures";
import { keysForWord } from "./keys";
import { sheet, sheetWords } from "./sheet";
import { storedRows as rows } from "./storeRows";

const GAP = 200;

async function press(page: Page, key: string) {
  await page.keyboard.press(key);
  await page.clock.runFor(GAP);
}

const group = (page: Page, name: string) => page.getByRole("group", { name, exact: true });
const pick = (page: Page, groupName: string, button: string) =>
  group(page, groupName).getByRole("button", { name: button, exact: true }).click();
const stat = (page: Page, label: string) =>
  page.locator(".report .stat").filter({ has: page.locator(`span:text-is("${label}")`) }).locator("b");
const bigNum = (page: Page, label: string) =>
  page.locator(".report .big-num").filter({ has: page.locator(`span:text-is("${label}")`) }).locator("b");

async function openPractice(page: Page, layout: "English" | "Remington", path = "/practice") {
  await page.clock.install({ time: new Date("2026-03-02T10:00:00") });
  await page.goto(path);
  await expect(sheet(page)).toBeVisible();
  // From here on time moves only when a test moves it.
  await page.clock.pauseAt(new Date("2026-03-02T10:00:30"));
  await pick(page, "Keyboard layout", layout);
  await expect(page.locator(".bench[data-lang]")).toHaveAttribute("data-lang", layout === "English" ? "en" : "hi");
}

test.describe("a words test", () => {
  test("typed right and with mistakes gives the figures of the formulas and saves its rows", async ({ page, pageErrors }) => {
    await openPractice(page, "English");
    await page.getByRole("tab", { name: "words", exact: true }).click();
    await pick(page, "Test length", "10");
    const words = await sheetWords(page);
    expect(words).toHaveLength(10);

    // The plan: word 1 gets a stray letter and is locked wrong; word 2 starts with a slip undone by Backspace.
    let presses = 0;
    let keystrokes = 0;
    let right = 0;
    const slip = (w: string) => (w.startsWith("q") ? "KeyZ" : "KeyQ");
    for (const [i, word] of words.entries()) {
      const keys = keysForWord("english", word);
      if (i === 2) {
        await press(page, slip(word));
        await press(page, "Backspace");
        presses += 2;
        keystrokes += 2;
      }
      for (const k of keys) await press(page, k);
      presses += keys.length;
      keystrokes += keys.length;
      right += keys.length;
      if (i === 1) {
        await press(page, "KeyX");
        presses++;
        keystrokes++;
      }
      if (i < words.length - 1) {
        await press(page, "Space");
        presses++;
        keystrokes++;
        if (i !== 1) right++;
      }
    }
    await expect(page.getByRole("region", { name: "Test result" })).toBeVisible();

    const S = ((presses - 1) * GAP) / 1000;
    const M = Math.max(S, 1) / 60;
    const want = {
      netWpm: Math.round(9 / M),
      grossWpm: Math.round(keystrokes / 5 / M),
      accuracy: Math.round((right / keystrokes) * 1000) / 10,
      kdph: Math.round((keystrokes / Math.max(S, 1)) * 3600),
      secs: Math.round(S),
    };
    await expect(bigNum(page, "net speed")).toHaveText(String(want.netWpm));
    await expect(bigNum(page, "accuracy")).toHaveText(String(want.accuracy));
    await expect(stat(page, "raw speed")).toHaveText(String(want.grossWpm));
    await expect(stat(page, "words")).toHaveText("9/10");
    await expect(stat(page, "KDPH")).toHaveText(want.kdph.toLocaleString("en-IN"));
    await expect(stat(page, "time")).toHaveText(`${want.secs}s`);
    await expect(stat(page, "test")).toHaveText("words 10 · words");
    await expect(page.locator(".word-review .got")).toHaveText([`${words[1]}x`]);

    await expect.poll(async () => (await rows(page, "results")).length).toBe(1);
    const [result] = await rows(page, "results");
    expect(result).toMatchObject({
      layout: "english",
      kind: "practice",
      source: "words",
      test: "words 10 · words",
      lesson: null,
      words: 10,
      correctWords: 9,
      keystrokes,
      errors: 3,
      marks: null,
      ...want,
    });
    expect(result).not.toHaveProperty("preset");
    const stats = await rows(page, "keystats");
    const byToken = Object.fromEntries(stats.map((s) => [s.token, s]));
    // The stray x after a complete word is booked on x; the slip is a miss of the key the word wanted.
    expect(byToken.x).toMatchObject({ miss: 1 });
    const wanted = keysForWord("english", words[2])[0];
    const token = wanted.startsWith("Shift+") ? wanted.slice(-1) : wanted.slice(-1).toLowerCase();
    expect(byToken[token]?.miss).toBeGreaterThanOrEqual(1);
    expect(stats.every((s) => s.layout === "english")).toBe(true);
    expectNoErrors(pageErrors);
  });

  test("a Remington word typed by its keys composes the Hindi on screen", async ({ page, pageErrors }) => {
    await openPractice(page, "Remington");
    await page.getByRole("tab", { name: "words", exact: true }).click();
    await pick(page, "Screen layout", "split");
    const [first] = await sheetWords(page);
    for (const k of keysForWord("remington", first)) await press(page, k);
    await expect(page.locator(".exam-input .t-cur")).toHaveText(first);
    await expect(page.locator(".exam-input .t-bad")).toHaveCount(0);
    await expect(page.locator(".hint-note")).toHaveText("Word done. Press space.");
    await press(page, "Space");
    await expect(page.locator(".exam-passage .exam-word").first()).toHaveClass(/exam-word--done/);
    await expect(page.locator(".sheet__meta")).toContainText("no mistakes yet");
    expectNoErrors(pageErrors);
  });

  test("Backspace undoes a key, steps back into a wrong word and clears with Alt", async ({ page, pageErrors }) => {
    await openPractice(page, "English");
    await page.getByRole("tab", { name: "words", exact: true }).click();
    const words = await sheetWords(page);
    const current = page.locator(".words .w--current");
    const keys0 = keysForWord("english", words[0]);

    await press(page, keys0[0]);
    await press(page, "KeyQ");
    await expect(current).toHaveClass(/w--off/);
    await expect(page.locator(".hint-note")).toHaveText("Not quite. Press ⌫ backspace to undo, then try again.");
    await expect(page.locator(".kb .key--next")).toHaveAttribute("data-code", "Backspace");
    await press(page, "Backspace");
    await expect(current).not.toHaveClass(/w--off/);

    await press(page, "Space"); // locks the partly typed first word: wrong
    await expect(page.locator(".words .w").first()).toHaveClass(/w--wrong/);
    await expect(current).toHaveText(words[1]);
    await press(page, "Backspace"); // back into the wrong word, its text whole
    await expect(page.locator(".words .w").first()).toHaveClass(/w--current/);
    await expect(page.locator(".words .w--current .g--ok")).toHaveCount(1);
    await press(page, "Alt+Backspace");
    await expect(page.locator(".words .w--current [class^='g--']")).toHaveCount(0);
    await expect(page.locator(".sheet__meta")).toContainText("0/25 words");
    expectNoErrors(pageErrors);
  });

  test("with Backspace switched off a slip stays and the hints point at space", async ({ page, pageErrors }) => {
    await openPractice(page, "English");
    await page.getByRole("tab", { name: "words", exact: true }).click();
    await page.locator(".settings summary").click();
    await page.getByRole("button", { name: "backspace", exact: true }).click();
    await page.locator(".settings summary").click();
    const words = await sheetWords(page);
    await press(page, words[0].startsWith("q") ? "KeyZ" : "KeyQ");
    await press(page, "Backspace");
    await expect(page.locator(".words .w--current")).toHaveClass(/w--off/);
    await expect(page.locator(".hint-note")).toHaveText("Not quite. Backspace is off: press space and keep going.");
    await expect(page.locator(".kb .key--next")).toHaveAttribute("data-code", "Space");
    expectNoErrors(pageErrors);
  });
});

test.describe("a save that fails", () => {
  test("keeps the report, says the result was not saved, and stores it when tried again", async ({ page, pageErrors }) => {
    await openPractice(page, "English");
    await page.getByRole("tab", { name: "words", exact: true }).click();
    await pick(page, "Test length", "10");
    const words = await sheetWords(page);
    // Storage refuses new results, as a full disk or a blocked database does.
    await page.evaluate(() => {
      const add = IDBObjectStore.prototype.add;
      const w = window as unknown as { refuseResults: boolean };
      w.refuseResults = true;
      IDBObjectStore.prototype.add = function (this: IDBObjectStore, ...args: Parameters<IDBObjectStore["add"]>) {
        if (w.refuseResults && this.name === "results") throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
        return add.apply(this, args);
      };
    });
    for (const [i, word] of words.entries()) {
      for (const k of keysForWord("english", word)) await press(page, k);
      if (i < words.length - 1) await press(page, "Space");
    }
    const report = page.getByRole("region", { name: "Test result" });
    await expect(report).toBeVisible();
    const notice = report.getByRole("alert");
    await expect(notice).toHaveText(/This result could not be saved\./);
    await expect(bigNum(page, "net speed")).not.toHaveText("");
    expect(await rows(page, "results")).toHaveLength(0);

    await page.evaluate(() => void ((window as unknown as { refuseResults: boolean }).refuseResults = false));
    await notice.getByRole("button", { name: "Try again" }).click();
    await expect(notice).toBeHidden();
    await expect(report).toBeVisible();
    await expect.poll(async () => (await rows(page, "results")).length).toBe(1);
    const [result] = await rows(page, "results");
    expect(result).toMatchObject({ test: "words 10 · words", words: 10, correctWords: 10 });
    expectNoErrors(pageErrors);
  });
});

test.describe("hints on pause", () => {
  test("hide while keys come fast, show after a pause, and at once off the path", async ({ page, pageErrors }) => {
    await openPractice(page, "English");
    await page.getByRole("tab", { name: "words", exact: true }).click();
    await page.locator(".settings summary").click();
    await pick(page, "Key hints", "on pause");
    await page.locator(".settings summary").click();
    const words = await sheetWords(page);
    const main = page.locator(".hints__main");
    const keys = keysForWord("english", words[0]);
    await page.keyboard.press(keys[0]);
    await page.clock.runFor(500);
    await expect(main).toHaveAttribute("data-hidden", "");
    await expect(page.locator(".hint-wait")).toHaveText("Hints show when you pause. Trust your fingers.");
    await expect(page.locator(".kb .key--next")).toHaveCount(0);
    await page.clock.runFor(800);
    await expect(main).not.toHaveAttribute("data-hidden");
    await page.clock.runFor(50);
    await expect(page.locator(".kb .key--next")).toHaveCount(1);
    // A key the word does not want next takes it off its path.
    await page.keyboard.press(["KeyQ", "KeyZ"].find((k) => k !== keys[1]) ?? "KeyQ");
    await expect(main).not.toHaveAttribute("data-hidden");
    // The keyboard draws its marks in the frame after the sheet's.
    await page.clock.runFor(50);
    await expect(page.locator(".kb .key--next")).toHaveAttribute("data-code", "Backspace");
    expectNoErrors(pageErrors);
  });
});

test.describe("a timed test", () => {
  test("ends at its limit, then the key strip and the daily meter redraw without a reload", async ({ page, pageErrors }) => {
    await openPractice(page, "English");
    await page.getByRole("tab", { name: "words", exact: true }).click();
    await pick(page, "Test length type", "time");
    await expect(group(page, "Test length").locator("[aria-pressed=true]")).toHaveText("1 min");
    await pick(page, "Test length", "30s");
    await expect(page.locator(".live-timer")).toHaveText("0:30 left");
    await expect(page.locator(".keyprog")).toContainText("Type a test to see how fast and accurate each key is.");
    await expect(page.locator(".keyprog__goal")).toContainText("Today 0/10 min");

    const words = await sheetWords(page);
    for (const word of words.slice(0, 3)) {
      for (const k of keysForWord("english", word)) await press(page, k);
      await press(page, "Space");
    }
    await page.clock.runFor(10_000);
    await expect(page.locator(".live-timer")).toContainText("left");
    await expect(page.getByRole("region", { name: "Test result" })).toHaveCount(0);
    await page.clock.runFor(20_000);
    await expect(page.getByRole("region", { name: "Test result" })).toBeVisible();
    await expect(stat(page, "time")).toHaveText("30s");
    await expect(stat(page, "words")).toHaveText("3/3");
    await expect(page.locator(".report .chart polyline.s1")).toHaveCount(1);

    // The live queries pick the saved result up (their change signal rides on a timer).
    await page.clock.runFor(1000);
    await expect(page.locator(".keyprog .keychip").first()).toBeVisible();
    await expect(page.locator(".keyprog__goal")).toContainText("Today 1/10 min");
    const [result] = await rows(page, "results");
    expect(result).toMatchObject({ test: "time 30 · words", secs: 30, words: 3, correctWords: 3 });
    expectNoErrors(pageErrors);
  });
});

test.describe("page settings", () => {
  test("focus mode follows Escape, survives a reload, and an open settings panel takes Escape first", async ({ page, pageErrors }) => {
    await openPractice(page, "English");
    const body = page.locator("body");
    await sheet(page).focus();
    await page.keyboard.press("Escape");
    await expect(body).toHaveAttribute("data-focus", "");
    await expect(page.locator(".practice-options")).toBeHidden();
    await page.reload();
    await expect(sheet(page)).toBeVisible();
    await expect(body).toHaveAttribute("data-focus", "");
    await page.getByRole("button", { name: /Exit focus/ }).click();
    await expect(body).not.toHaveAttribute("data-focus");

    await page.locator(".settings summary").click();
    await expect(page.locator(".settings__panel")).toBeVisible();
    await page.keyboard.press("Escape");
    await expect(page.locator(".settings__panel")).toBeHidden();
    await expect(body).not.toHaveAttribute("data-focus");
    await page.keyboard.press("Escape");
    await expect(body).toHaveAttribute("data-focus", "");

    // Two quick presses: the first closes the panel, the second is focus mode's even before the panel's toggle event.
    await page.keyboard.press("Escape");
    await expect(body).not.toHaveAttribute("data-focus");
    await page.locator(".settings summary").click();
    await expect(page.locator(".settings__panel")).toBeVisible();
    await page.keyboard.press("Escape");
    await page.keyboard.press("Escape");
    await expect(page.locator(".settings__panel")).toBeHidden();
    await expect(body).toHaveAttribute("data-focus", "");
    expectNoErrors(pageErrors);
  });

  test("choices survive a reload", async ({ page, pageErrors }) => {
    await openPractice(page, "English");
    await page.getByRole("tab", { name: "sentences" }).click();
    await pick(page, "Test length type", "time");
    await pick(page, "Test length", "2 min");
    await pick(page, "Screen layout", "split");
    await page.locator(".settings summary").click();
    await pick(page, "Key hints", "on pause");
    await pick(page, "Key colours", "plain");
    await page.reload();
    await expect(sheet(page)).toBeVisible();
    await page.locator(".settings summary").click();
    await expect(page.getByRole("tab", { name: "sentences" })).toHaveAttribute("aria-selected", "true");
    await expect(group(page, "Test length").locator("[aria-pressed=true]")).toHaveText("2 min");
    await expect(group(page, "Screen layout").locator("[aria-pressed=true]")).toHaveText("split");
    await expect(group(page, "Key hints").locator("[aria-pressed=true]")).toHaveText("on pause");
    await expect(group(page, "Key colours").locator("[aria-pressed=true]")).toHaveText("plain");
    await expect(page.locator(".bench--split")).toBeVisible();
    await expect(page.locator(".live-timer")).toHaveText("2:00 left");
    expectNoErrors(pageErrors);
  });

  test("?source=weak opens the weak-keys tab for this visit only; a damaged store falls back", async ({ page, pageErrors }) => {
    await openPractice(page, "English", "/practice?source=weak");
    await expect(page.getByRole("tab", { name: "weak keys" })).toHaveAttribute("aria-selected", "true");
    await expect(page.locator(".mode-panel__info")).toContainText("Words packed with your weakest keys on English");
    await page.goto("/practice");
    await expect(page.getByRole("tab", { name: "key path" })).toHaveAttribute("aria-selected", "true");
    await page.goto("/practice?source=nonsense");
    await expect(page.getByRole("tab", { name: "key path" })).toHaveAttribute("aria-selected", "true");

    await page.evaluate(() => {
      localStorage.setItem("zv:practice", JSON.stringify({ source: "lesson", lesson: 42, mode: "time", limit: 7 }));
      localStorage.setItem("zv:wheels", "{not json");
    });
    await page.reload();
    await expect(page.getByRole("tab", { name: "lessons" })).toHaveAttribute("aria-selected", "true");
    await expect(group(page, "Lessons").locator("[aria-pressed=true]")).toHaveText(/^1\. /);
    await expect(group(page, "Test length").locator("[aria-pressed=true]")).toHaveText("1 min");
    await expect(page.locator(".live-timer")).toHaveText("1:00 left");
    expectNoErrors(pageErrors);
  });
});

test.describe("key handling on a long sheet", () => {
  test("a key press changes only the current word, caret, figures, hints and keyboard, and touches no storage", async ({ page, pageErrors }) => {
    await openPractice(page, "English");
    await page.getByRole("tab", { name: "words", exact: true }).click();
    await pick(page, "Test length type", "time");
    await pick(page, "Test length", "5 min");
    const words = await sheetWords(page);
    expect(words.length).toBeGreaterThanOrEqual(150);
    for (const k of keysForWord("english", words[0])) await press(page, k);
    await press(page, "Space");
    const second = keysForWord("english", words[1]);
    await press(page, second[0]);
    // The start of the test scrolls the sheet into view; the footer band's visibility follows that
    // scroll a moment later. Watch only once the page stands still.
    for (let last = -1, now = await page.evaluate(() => window.scrollY); now !== last; ) {
      await page.waitForTimeout(300);
      [last, now] = [now, await page.evaluate(() => window.scrollY)];
    }
    await page.waitForTimeout(200);

    await page.evaluate(() => {
      const w = window as unknown as { __changed: string[]; __storage: number };
      w.__changed = [];
      w.__storage = 0;
      const allowed = ".w--current, .caret, .sheet__meta, #tt-hint, .kb, .hands";
      new MutationObserver((list) => {
        for (const m of list) {
          const el = m.target instanceof Element ? m.target : m.target.parentElement;
          if (el === document.body && m.attributeName === "data-typing") continue;
          if (!el?.closest(allowed)) w.__changed.push(`${el?.tagName}.${el?.className} ${m.type} ${m.attributeName ?? ""}`);
        }
      }).observe(document.body, { subtree: true, childList: true, attributes: true, characterData: true });
      const count = () => void w.__storage++;
      const tx = IDBDatabase.prototype.transaction;
      IDBDatabase.prototype.transaction = function (...args: Parameters<typeof tx>) {
        count();
        return tx.apply(this, args);
      };
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (k: string, v: string) {
        count();
        return setItem.call(this, k, v);
      };
      const getItem = Storage.prototype.getItem;
      Storage.prototype.getItem = function (k: string) {
        count();
        return getItem.call(this, k);
      };
    });
    for (const k of second.slice(1)) await page.keyboard.press(k);
    await page.keyboard.press("KeyQ");
    await page.keyboard.press("Backspace");
    const seen = await page.evaluate(() => {
      const w = window as unknown as { __changed: string[]; __storage: number };
      return { changed: w.__changed, storage: w.__storage };
    });
    expect(seen.changed).toEqual([]);
    expect(seen.storage).toBe(0);
    expectNoErrors(pageErrors);
  });
});
