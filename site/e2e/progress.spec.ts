// The progress page in the browser over seeded results and key statistics: totals, charts,
// layout switch, the empty state, the miss-rate heat map with its tooltips and the table.
import type { Page } from "@playwright/test";
import { expect, expectNoErrors, test } from "./fixtures";
import { seedStore, type SeedResult } from "./seedStore";

const NOW = new Date("2026-03-02T10:00:00");
const MIN = 60_000;

const figure = (page: Page, caption: string) =>
  page.locator(".stat-row .stat").filter({ has: page.locator(`span:text-is("${caption}")`) }).locator("b");
const layoutButton = (page: Page, name: string) =>
  page.getByRole("group", { name: "Layout", exact: true }).getByRole("button", { name, exact: true });
const table = (page: Page) => page.getByRole("region", { name: "Recent tests" }).locator("table");
const key = (page: Page, code: string) => page.locator(`.kb--big [data-code="${code}"]`);

async function openProgress(page: Page) {
  await page.clock.install({ time: NOW });
  await page.goto("/progress");
}

test("a profile with results on two layouts: figures, charts, switch, heat map and table", async ({ page, pageErrors }) => {
  await openProgress(page);
  // 45 English tests a minute apart, oldest first; the newest ten average 96.5% accuracy.
  const english: SeedResult[] = Array.from({ length: 45 }, (_, i) => ({
    ts: NOW.getTime() - (45 - i) * MIN,
    layout: "english",
    netWpm: i === 3 ? 88 : 20 + (i % 7),
    accuracy: i >= 35 ? (i % 2 ? 99 : 94) : 80,
    secs: 45,
    kdph: 123456,
    marks: i === 44 ? 12.5 : null,
    test: `words 25 · #${i + 1}`,
  }));
  await seedStore(page, {
    results: [{ ts: NOW.getTime() - 90 * MIN, layout: "remington", netWpm: 17, accuracy: 91.5, secs: 70, test: "Lesson 1" }, ...english],
    keystats: [
      { layout: "english", token: "!", hit: 15, miss: 5 },
      { layout: "english", token: "A", hit: 9, miss: 1 },
      { layout: "english", token: "a", hit: 99, miss: 1 },
      { layout: "english", token: "j", hit: 0, miss: 2 },
      { layout: "english", token: "k", hit: 30, miss: 0 },
      { layout: "remington", token: "k", hit: 5, miss: 5 },
    ],
  });

  // The profile's own layout first: one Remington test.
  await expect(layoutButton(page, "Remington")).toHaveAttribute("aria-pressed", "true");
  await expect(page.getByText("Showing Guest on Remington")).toBeVisible();
  await expect(figure(page, "tests")).toHaveText("1");
  await expect(figure(page, "best net speed")).toHaveText("17 wpm");
  await expect(figure(page, "accuracy, last 10")).toHaveText("92%");
  await expect(figure(page, "time typed")).toHaveText("1 min");
  await expect(page.getByRole("heading", { name: "Net speed, last 1 tests" })).toBeVisible();
  await expect(table(page).locator("tbody tr")).toHaveCount(1);
  await expect(key(page, "KeyK")).toHaveAttribute("title", /: 50% missed of 10$/);

  await layoutButton(page, "English").click();
  await expect(layoutButton(page, "English")).toHaveAttribute("aria-pressed", "true");
  await expect(figure(page, "tests")).toHaveText("45");
  await expect(figure(page, "best net speed")).toHaveText("88 wpm");
  await expect(figure(page, "accuracy, last 10")).toHaveText("97%");
  await expect(figure(page, "time typed")).toHaveText("34 min"); // 45 × 45 s = 33.75 min
  await expect(page.getByRole("heading", { name: "Net speed, last 30 tests" })).toBeVisible();
  await expect(page.getByRole("heading", { name: "Accuracy, last 30 tests" })).toBeVisible();
  const ticks = page.locator(".spec-pair svg").first().locator("text");
  await expect(ticks.filter({ hasText: "#16" })).toHaveCount(1);
  await expect(ticks.filter({ hasText: "#45" })).toHaveCount(1);
  await expect(ticks.filter({ hasText: "#15" })).toHaveCount(0);

  // Heat map: A (1 in 10, step 3) outranks a (1 in 100) on the key a; ! folds onto 1; j has 2 presses only.
  await expect(key(page, "KeyA")).toHaveAttribute("title", "A (⇧ a): 10% missed of 10");
  await expect(key(page, "KeyA")).toHaveAttribute("style", /--heat-3/);
  await expect(key(page, "Digit1")).toHaveAttribute("title", "! (⇧ 1): 25% missed of 20");
  await expect(key(page, "Digit1")).toHaveAttribute("style", /--heat-4/);
  await expect(key(page, "KeyK")).toHaveAttribute("style", /--heat-0/);
  await expect(key(page, "KeyJ")).not.toHaveAttribute("title", /./);
  await expect(page.locator(".kb-legend .kb-legend__item")).toHaveText([
    "under 2% missed", "2–5%", "5–10%", "10–20%", "20% or more",
  ]);
  await expect(page.locator(".worst__key")).toHaveText(["!⇧ 125%", "A⇧ a10%", "aa1%", "kk0%"]);
  await expect(page.getByRole("link", { name: "Drill these" })).toHaveAttribute("href", "/practice?source=weak");

  // Table: the newest 25, newest first.
  const rows = table(page).locator("tbody tr");
  await expect(rows).toHaveCount(25);
  await expect(table(page).locator("thead th")).toHaveText(["When", "Test", "Net wpm", "Raw", "Accuracy", "KDPH", "Marks"]);
  await expect(rows.first().locator("td")).toHaveText([/^2 Mar,? 09:59/, "words 25 · #45", "22", "22", "94%", "1,23,456", "12.50"]);
  await expect(rows.last().locator("td").nth(1)).toHaveText("words 25 · #21");
  await expect(rows.nth(1).locator("td").last()).toHaveText("–");

  // Another layout with nothing on it: the empty card; the pick stays until the page is left.
  await layoutButton(page, "InScript").click();
  await expect(page.getByRole("heading", { name: "No tests on InScript yet" })).toBeVisible();
  await expect(page.getByRole("region", { name: "Recent tests" })).toHaveCount(0);
  expectNoErrors(pageErrors);
});

test("switching layouts goes straight from one layout's page to the other's, never through the loading block", async ({ page, pageErrors }) => {
  await openProgress(page);
  await seedStore(page, {
    results: [
      { ts: NOW.getTime() - 2 * MIN, layout: "remington", test: "Lesson 1" },
      { ts: NOW.getTime() - MIN, layout: "english", test: "words 25 · words" },
    ],
    keystats: [
      { layout: "remington", token: "k", hit: 5, miss: 5 },
      { layout: "english", token: "k", hit: 9, miss: 1 },
    ],
  });
  await expect(key(page, "KeyK")).toHaveAttribute("title", /: 50% missed of 10$/);
  // Every state the page passes through, as the learner's screen would show it.
  await page.evaluate(() => {
    const w = window as unknown as { busySeen: boolean };
    w.busySeen = false;
    new MutationObserver(() => {
      if (document.querySelector('[aria-busy="true"]')) w.busySeen = true;
    }).observe(document.body, { subtree: true, childList: true, attributes: true });
  });
  for (const [name, title] of [["English", /: 10% missed of 10$/], ["InScript", null], ["Remington", /: 50% missed of 10$/]] as const) {
    await layoutButton(page, name).click();
    await expect(layoutButton(page, name)).toHaveAttribute("aria-pressed", "true");
    if (title) await expect(key(page, "KeyK")).toHaveAttribute("title", title);
    else await expect(page.getByRole("heading", { name: `No tests on ${name} yet` })).toBeVisible();
  }
  expect(await page.evaluate(() => (window as unknown as { busySeen: boolean }).busySeen)).toBe(false);
  expectNoErrors(pageErrors);
});

test("a new learner sees the empty card and an unshaded keyboard", async ({ page, pageErrors }) => {
  await openProgress(page);
  await expect(page.getByRole("heading", { name: "No tests on Remington yet" })).toBeVisible();
  await expect(page.getByText("Finish one practice test and your speed, accuracy and weak keys start showing up here.")).toBeVisible();
  await expect(page.getByRole("link", { name: "Start practising" })).toHaveAttribute("href", "/practice");
  await expect(page.locator(".kb--big .key[title]")).toHaveCount(0);
  await expect(page.locator(".stat-row, .worst")).toHaveCount(0);
  await expect(page.getByRole("region", { name: "Recent tests" })).toHaveCount(0);
  await expect(page.getByRole("heading", { name: "Where your fingers slip" })).toBeVisible();
  expectNoErrors(pageErrors);
});

test("a damaged stored layout reads as Remington", async ({ page, pageErrors }) => {
  await openProgress(page);
  await seedStore(page, { profile: { layout: "dvorak" }, results: [{ ts: NOW.getTime() - MIN, layout: "remington" }] });
  await expect(layoutButton(page, "Remington")).toHaveAttribute("aria-pressed", "true");
  await expect(figure(page, "tests")).toHaveText("1");
  expectNoErrors(pageErrors);
});

test("the pre-rendered page holds the busy block until the store has answered", async ({ request }) => {
  const html = await (await request.get("/progress")).text();
  expect(html).toContain('aria-busy="true"');
  expect(html).toContain("Every finished test, saved in this browser. Nothing leaves your computer.");
  expect(html).not.toContain("Where your fingers slip");
  expect(html).toContain('<meta name="robots" content="noindex"/>');
});
