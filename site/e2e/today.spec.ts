// The today page in the browser over seeded results and a fake clock: the streak card, the
// stage list, each of the four stages typed with physical keys to its report, "Next" going
// on, the streak after the routine, a reload mid-routine and the training wheels.
import type { Page } from "@playwright/test";
import { expect, expectNoErrors, test } from "./fixtures";
import { keyOrder } from "../content";
import { LAYOUTS, type LayoutId } from "../layouts";
import { keysForWord } from "./keys";
import { storedRows } from "./storeRows";
import { seedStore } from "./seedStore";
import { sheetWords } from "./sheet";

const NOW = new Date("2026-03-02T10:00:00");
const DAY = 86_400_000;
const at = (iso: string) => new Date(iso).getTime();

const stages = (page: Page) => page.locator(".today__stages > li");
const note = (page: Page) => page.locator(".report__note");
const streakLine = (page: Page) => page.locator(".today__streak .muted");

async function openToday(page: Page) {
  await page.clock.install({ time: NOW });
  await page.goto("/today");
  await expect(page.getByRole("button", { name: "Start today's session" })).toBeVisible();
}

/** Types `count` words of the sheet right, a second per word; the last one without its Space. */
async function typeWords(page: Page, count: number, lockLast: boolean, layout: LayoutId) {
  const words = await sheetWords(page);
  for (let i = 0; i < count; i++) {
    for (const k of keysForWord(layout, words[i])) await page.keyboard.press(k);
    if (i < count - 1 || lockLast) await page.keyboard.press("Space");
    await page.clock.runFor(1000);
  }
}

async function runStage(page: Page, index: number, layout: LayoutId = "english") {
  if (index === 0) {
    // One timed minute: a few words, then the clock runs out.
    await typeWords(page, 4, true, layout);
    await page.clock.runFor(60_000);
  } else {
    await typeWords(page, [0, 25, 20, 30][index], false, layout);
  }
  await expect(page.getByRole("region", { name: "Test result" })).toBeVisible();
}

test("a new learner: streak 0, the four stages and the start button", async ({ page, pageErrors }) => {
  await openToday(page);
  await expect(page.locator(".today__n")).toHaveText("0");
  await expect(page.locator(".today__streak img")).toHaveAttribute("src", "/brand/poses/sleep.webp");
  await expect(streakLine(page)).toHaveText("Start one today.");
  const week = page.getByRole("list", { name: "Last 7 days" }).locator("li");
  await expect(week).toHaveCount(7);
  await expect(week.first()).toHaveAttribute("title", "Tue Feb 24 2026");
  await expect(week.last()).toHaveAttribute("title", "Mon Mar 02 2026");
  await expect(week).toHaveText(["T", "W", "T", "F", "S", "S", "M"]);
  await expect(page.locator(".today__week li[data-on]")).toHaveCount(0);
  await expect(stages(page).locator("b")).toHaveText(["Warm-up", "New keys", "Weak keys", "Real sentences"]);
  await expect(stages(page).locator(".today__num")).toHaveText(["1", "2", "3", "4"]);
  await expect(stages(page).nth(1)).toContainText("Key path: 6 keys open.");
  await expect(page.locator(".today__stages > li[data-state]")).toHaveCount(0);
  await expect(page.getByText("About 10 minutes on Remington. Change the layout on the Practice page.")).toBeVisible();
  expectNoErrors(pageErrors);
});

test("results yesterday and the day before count on any layout; a gap resets", async ({ page, pageErrors }) => {
  await openToday(page);
  // 23:59 and 00:01 are two days; the English result counts for a Remington profile.
  await seedStore(page, {
    results: [
      { ts: at("2026-02-28T23:59:00"), layout: "remington" },
      { ts: at("2026-03-01T00:01:00"), layout: "english" },
    ],
  });
  await expect(page.locator(".today__n")).toHaveText("2");
  await expect(page.locator(".today__streak img")).toHaveAttribute("src", "/brand/poses/excited.webp");
  await expect(streakLine(page)).toHaveText("Practise today to keep it going.");
  await expect(page.locator(".today__week li[data-on]")).toHaveCount(2);
  await expect(page.locator(".today__week li[data-on]").first()).toHaveAttribute("title", "Sat Feb 28 2026");
  await expect(page.locator(".today__week li[data-on]").last()).toHaveAttribute("title", "Sun Mar 01 2026");

  await page.clock.setSystemTime(NOW.getTime() + DAY);
  await page.reload();
  await expect(page.locator(".today__n")).toHaveText("0");
  await expect(streakLine(page)).toHaveText("Start one today.");
  expectNoErrors(pageErrors);
});

test("a profile with every key open gets all the keys as its second stage", async ({ page, pageErrors }) => {
  await openToday(page);
  await seedStore(page, { profile: { keysOpen: { remington: 500 } } });
  await expect(stages(page).locator("b")).toHaveText(["Warm-up", "All the keys", "Weak keys", "Real sentences"]);
  await expect(stages(page).nth(1)).toContainText("Every key is open. Common words, with your weakest keys mixed in.");
  expectNoErrors(pageErrors);
});

test("the whole routine: each stage to its report, Next going on, the streak and progress after it", async ({ page, pageErrors }) => {
  test.setTimeout(120_000);
  await openToday(page);
  await seedStore(page, { profile: { layout: "english" }, results: [{ ts: NOW.getTime() - DAY, layout: "english" }] });
  await expect(page.locator(".today__n")).toHaveText("1");
  await expect(page.getByText("About 10 minutes on English.", { exact: false })).toBeVisible();
  await page.getByRole("button", { name: "Start today's session" }).click();
  await expect(page.getByRole("button", { name: "Start today's session" })).toHaveCount(0);
  await expect(stages(page).nth(0)).toHaveAttribute("data-state", "now");

  const titles = ["Warm-up", "New keys", "Weak keys", "Real sentences"];
  for (let i = 0; i < 4; i++) {
    await runStage(page, i);
    await expect(stages(page).nth(i)).toHaveAttribute("data-state", "done");
    await expect(stages(page).nth(i).locator(".today__num")).toHaveText("✓");
    if (i === 0) {
      // Today's first stored result: the streak runs on into today.
      await expect(page.locator(".today__n")).toHaveText("2");
      await expect(streakLine(page)).toHaveText("You practised today.");
    }
    if (i < 3) {
      await expect(note(page)).toHaveText(`${titles[i]} done. Next: ${titles[i + 1].toLowerCase()}.Next: ${titles[i + 1]}`);
      await page.getByRole("button", { name: `Next: ${titles[i + 1]}` }).click();
      await expect(page.getByRole("region", { name: "Test result" })).toHaveCount(0);
      await expect(stages(page).nth(i + 1)).toHaveAttribute("data-state", "now");
      await expect(stages(page).nth(i)).toHaveAttribute("data-state", "done");
      await expect.poll(() => page.evaluate(() => window.scrollY)).toBe(0);
    }
  }
  await expect(note(page)).toContainText("Done for today! Streak: 2 days. Come back tomorrow, ten minutes is enough.");
  await expect(note(page).locator("img")).toHaveAttribute("src", "/brand/poses/winner.webp");
  await note(page).getByRole("link", { name: "See progress" }).click();
  await expect(page).toHaveURL(/\/progress$/);
  await expect(page.locator(".stat-row .stat").first().locator("b")).toHaveText("5");
  const recent = page.getByRole("region", { name: "Recent tests" }).locator("tbody tr");
  await expect(recent).toHaveCount(5);
  await expect(recent.locator("td:nth-child(2)")).toHaveText([
    "words 30 · sentences",
    "words 20 · weak",
    "words 25 · path 1",
    "time 60 · lesson 1",
    "words 25 · words",
  ]);
  expectNoErrors(pageErrors);
});

test("a new-keys stage that opens the last key keeps its report, its note and its Next", async ({ page, pageErrors }) => {
  test.setTimeout(60_000);
  const order = keyOrder(LAYOUTS.english);
  await openToday(page);
  // Every open key is far past the target, so the stage's test opens the last closed key.
  await seedStore(page, {
    profile: { layout: "english", keysOpen: { english: order.length - 1 } },
    keystats: order.map((token) => ({ layout: "english", token, hit: 400, miss: 0, n: 400, ema: 60, acc: 1, last: 60, best: 60 })),
  });
  await expect(stages(page).nth(1).locator("b")).toHaveText("New keys");
  await page.getByRole("button", { name: "Start today's session" }).click();
  await runStage(page, 0);
  await page.getByRole("button", { name: "Next: New keys" }).click();
  await runStage(page, 1);
  await expect.poll(async () => ((await storedRows(page, "profiles"))[0].keysOpen as Record<string, number>).english).toBe(order.length);
  await page.waitForTimeout(500);
  await expect(page.getByRole("region", { name: "Test result" })).toBeVisible();
  await expect(note(page)).toHaveText("New keys done. Next: weak keys.Next: Weak keys");
  await expect(stages(page).nth(1).locator("b")).toHaveText("New keys");
  await page.getByRole("button", { name: "Next: Weak keys" }).click();
  await expect(stages(page).nth(2)).toHaveAttribute("data-state", "now");
  await expect(stages(page).nth(1).locator("b")).toHaveText("All the keys");
  expectNoErrors(pageErrors);
});

test("a reload mid-routine starts again before the first stage", async ({ page, pageErrors }) => {
  await openToday(page);
  await seedStore(page, { profile: { layout: "english" } });
  await page.getByRole("button", { name: "Start today's session" }).click();
  await runStage(page, 0);
  await expect(page.locator(".today__n")).toHaveText("1");
  await expect(streakLine(page)).toHaveText("You practised today.");
  await page.reload();
  await expect(page.getByRole("button", { name: "Start today's session" })).toBeVisible();
  await expect(page.locator(".today__stages > li[data-state]")).toHaveCount(0);
  await expect(page.locator(".today__n")).toHaveText("1");
  expectNoErrors(pageErrors);
});

test.describe("the practice page's training wheels reach every stage", () => {
  const cases: [string, unknown, { hints: "shown" | "wait" | "none"; keyboard: boolean; fingers: boolean }][] = [
    ["nothing stored", undefined, { hints: "shown", keyboard: true, fingers: true }],
    ["not JSON", "{oops", { hints: "shown", keyboard: true, fingers: true }],
    ["hints after a pause, speed colours", { hints: "pause", colours: "speed", keyboard: true, backspace: true }, { hints: "wait", keyboard: true, fingers: false }],
    ["hints off, no keyboard", { hints: "off", colours: "fingers", keyboard: false, backspace: true }, { hints: "none", keyboard: false, fingers: false }],
    ["only the older flag off", { fingers: false }, { hints: "shown", keyboard: true, fingers: false }],
    ["finger colours over the older flag", { colours: "fingers", fingers: false }, { hints: "shown", keyboard: true, fingers: true }],
  ];
  for (const [name, stored, want] of cases) {
    test(name, async ({ page, pageErrors }) => {
      await openToday(page);
      await page.evaluate((v) => {
        if (v === undefined) localStorage.removeItem("zv:wheels");
        else localStorage.setItem("zv:wheels", typeof v === "string" ? v : JSON.stringify(v));
      }, stored);
      await page.reload();
      await page.getByRole("button", { name: "Start today's session" }).click();
      await sheetWords(page);
      await expect(page.locator("#tt-hint")).toHaveCount(want.hints === "none" ? 0 : 1);
      await expect(page.locator(".hint-wait")).toHaveCount(want.hints === "wait" ? 1 : 0);
      await expect(page.locator(".bench .kb")).toHaveCount(want.keyboard ? 1 : 0);
      if (want.keyboard) await expect(page.locator(".bench .kb--fingers")).toHaveCount(want.fingers ? 1 : 0);
      expectNoErrors(pageErrors);
    });
  }

  test("Backspace switched off stays off in the stages", async ({ page, pageErrors }) => {
    await openToday(page);
    await seedStore(page, { profile: { layout: "english" } });
    await page.evaluate(() => localStorage.setItem("zv:wheels", JSON.stringify({ backspace: false })));
    await page.reload();
    await page.getByRole("button", { name: "Start today's session" }).click();
    const [first] = await sheetWords(page);
    const wrong = first.startsWith("q") ? "KeyZ" : "KeyQ";
    await page.keyboard.press(wrong);
    await page.keyboard.press("Backspace");
    // Off the word's path and still there: the Backspace was not taken.
    await expect(page.locator(".words .w--current")).toHaveClass(/w--off/);
    expectNoErrors(pageErrors);
  });
});

test("the header's Today and Progress links open their pages", async ({ page, pageErrors }) => {
  await page.goto("/practice");
  const primary = page.getByRole("navigation", { name: "Primary" });
  await primary.getByRole("link", { name: "Today", exact: true }).first().click();
  await expect(page.getByRole("heading", { name: "Today's 10 minutes" })).toBeVisible();
  await expect(primary.getByRole("link", { name: "Today", exact: true }).first()).toHaveAttribute("aria-current", "page");
  await primary.getByRole("link", { name: "Progress", exact: true }).first().click();
  await expect(page.getByRole("heading", { name: "Progress", exact: true })).toBeVisible();
  await expect(page).toHaveTitle(/^Your progress · Zendrava$/);
  await page.goto("/today");
  await expect(page).toHaveTitle(/^Today's 10 minutes: daily Hindi and English typing practice · Zendrava$/);
  expectNoErrors(pageErrors);
});

test("switching to a profile without practice shows its own streak, not the previous one's", async ({ page, pageErrors }) => {
  await openToday(page);
  await seedStore(page, { results: [{ ts: NOW.getTime() - DAY, layout: "remington" }] });
  await expect(page.locator(".today__n")).toHaveText("1");
  await page.evaluate(
    () =>
      new Promise<void>((resolve, reject) => {
        const open = indexedDB.open("zendrava");
        open.onsuccess = () => {
          const tx = open.result.transaction("profiles", "readwrite");
          tx.objectStore("profiles").add({ name: "Asha", exam: "general", layout: "english", createdAt: Date.now() });
          tx.oncomplete = () => {
            open.result.close();
            localStorage.setItem("zv:activeProfile", "2");
            window.dispatchEvent(new Event("zv:profile"));
            resolve();
          };
          tx.onerror = () => reject(tx.error);
        };
      }),
  );
  await expect(page.getByText("About 10 minutes on English.", { exact: false })).toBeVisible();
  await expect(page.locator(".today__n")).toHaveText("0");
  await expect(page.locator(".today__week li[data-on]")).toHaveCount(0);
  expectNoErrors(pageErrors);
});

test("without a database the routine still runs for the unsaved Guest, with streak 0", async ({ page }) => {
  await page.addInitScript(() => {
    IDBFactory.prototype.open = () => {
      throw new DOMException("blocked", "SecurityError");
    };
  });
  await openToday(page);
  await page.getByRole("button", { name: "Start today's session" }).click();
  await runStage(page, 0, "remington");
  await expect(note(page)).toContainText("Warm-up done.");
  await expect(page.locator(".today__n")).toHaveText("0");
  await page.goto("/progress");
  await expect(page.getByRole("heading", { name: "No tests on Remington yet" })).toBeVisible();
});
