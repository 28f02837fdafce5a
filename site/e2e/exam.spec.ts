// Exam mode in the browser: the chooser and its preset, the exam's own rules (Enter locks a
// word), and every exam sat to its end, scored by the exam formulas and saved under its label.
import type { Page } from "@playwright/test";
import { EXAMS, examBySlug, type ExamProfile } from "../exams";
import { expect, expectNoErrors, test } from "./fixtures";
import { keysForWord } from "./keys";
import { storedRows } from "./storeRows";

const pressed = (page: Page) => page.getByRole("group", { name: "Exam" }).locator('button[aria-pressed="true"]');

async function startExam(page: Page, exam: ExamProfile) {
  await page.goto(`/exam?preset=${exam.slug}`);
  await expect(pressed(page)).toHaveText(exam.short);
  await page.getByRole("button", { name: `Start the ${exam.minutes}-minute test` }).click();
  await expect(page.locator(".exam-passage .exam-word").first()).toBeVisible();
  return page.locator(".exam-passage .exam-word").allTextContents();
}

async function typeWord(page: Page, exam: ExamProfile, word: string) {
  const keys = keysForWord(exam.layout, word);
  for (const key of keys) await page.keyboard.press(key);
  return keys.length;
}

const stat = (page: Page, label: string) =>
  page.locator(".report .stat").filter({ has: page.locator(`span:text-is("${label}")`) }).locator("b");

// The desktop window freezes Object.prototype before any page script runs.
test.beforeEach(async ({ page }) => {
  await page.addInitScript(() => Object.freeze(Object.prototype));
});

test.describe("choosing an exam", () => {
  test("?preset= selects the exam; an unknown preset keeps the first", async ({ page, pageErrors }) => {
    await page.goto("/exam?preset=rajasthan-high-court-ldc-typing-test");
    await expect(pressed(page)).toHaveText("High Court Hindi");
    const card = page.locator(".card");
    await expect(card).toContainText("5-minute Hindi passage on the Remington layout.");
    await expect(card).toContainText("Scored on net speed (correct words per minute), accuracy and KDPH.");
    await expect(card).not.toContainText("plus estimated marks");
    await expect(page.getByRole("button", { name: "Start the 5-minute test" })).toBeVisible();

    await page.goto("/exam?preset=no-such-exam");
    await expect(pressed(page)).toHaveText("RSSB Hindi");
    await page.getByRole("button", { name: "RSSB English" }).click();
    await expect(pressed(page)).toHaveText("RSSB English");
    await expect(card).toContainText("with capitals and punctuation checked.");
    // The aids start off, as in the exam hall.
    for (const box of await page.getByRole("checkbox").all()) await expect(box).not.toBeChecked();
    expectNoErrors(pageErrors);
  });

  test("an information page's practice button opens exam mode on its exam", async ({ page, pageErrors }) => {
    await page.goto("/exams/rssb-ldc-english-typing-test");
    await page.getByRole("link", { name: "Take a 10-minute practice test" }).click();
    await expect(page).toHaveURL(/\/exam\?preset=rssb-ldc-english-typing-test$/);
    await expect(pressed(page)).toHaveText("RSSB English");
    expectNoErrors(pageErrors);
  });

  test("Change exam goes back to the chooser with the exam and aids as they were", async ({ page }) => {
    await page.goto("/exam?preset=rssb-ldc-english-typing-test");
    await page.getByRole("checkbox", { name: "Show keyboard" }).check();
    await page.getByRole("button", { name: "Start the 10-minute test" }).click();
    await expect(page.locator(".kb")).toBeVisible();
    const exam = examBySlug("rssb-ldc-english-typing-test")!;
    const [first] = await page.locator(".exam-passage .exam-word").allTextContents();
    await typeWord(page, exam, first.trim());
    await page.keyboard.press("Space");
    await expect(page.locator(".exam-passage .exam-word--done")).toHaveCount(1);

    await page.getByRole("button", { name: "← Change exam" }).click();
    await expect(pressed(page)).toHaveText("RSSB English");
    await expect(page.getByRole("checkbox", { name: "Show keyboard" })).toBeChecked();
    await expect(page.getByRole("checkbox", { name: "Show key hints" })).not.toBeChecked();

    // Starting again begins a fresh test: nothing typed, the keyboard still shown.
    await page.getByRole("button", { name: "Start the 10-minute test" }).click();
    await expect(page.locator(".exam-passage .exam-word--cur")).toBeVisible();
    await expect(page.locator(".exam-passage .exam-word--done")).toHaveCount(0);
    await expect(page.locator(".exam-input")).toHaveText("");
    await expect(page.locator(".kb")).toBeVisible();
  });
});

test("the chooser's column and card are spaced apart; the running bar keeps its button and exam name on one row", async ({
  page,
  pageErrors,
}) => {
  const style = (selector: string, prop: string) =>
    page.locator(selector).first().evaluate((el, p) => getComputedStyle(el).getPropertyValue(p), prop);
  await page.goto("/exam");
  // Polled: the pre-rendered chooser is swapped for the live one as the page hydrates.
  await expect.poll(() => style(".exam-chooser", "row-gap")).toBe("24px");
  await expect.poll(() => style(".exam-chooser > .card", "padding")).toBe("40px");

  await page.getByRole("button", { name: /^Start the \d+-minute test$/ }).click();
  const back = page.getByRole("button", { name: "← Change exam" });
  const name = page.locator(".bench__bar .muted").first();
  await expect(name).toHaveText(EXAMS[0].name);
  const [b, n] = [(await back.boundingBox())!, (await name.boundingBox())!];
  expect(Math.abs(b.y + b.height / 2 - (n.y + n.height / 2)), "button and name share a row").toBeLessThan(2);
  expect(n.x).toBeGreaterThan(b.x + b.width);

  // The group adds no box, but focus mode still takes its contents away.
  await page.evaluate(() => document.body.setAttribute("data-focus", ""));
  await expect(back).toBeHidden();
  await expect(name).toBeHidden();
  expectNoErrors(pageErrors);
});

test("Enter locks a word in an exam, like Space", async ({ page, pageErrors }) => {
  const exam = examBySlug("rssb-ldc-english-typing-test")!;
  const words = await startExam(page, exam);
  await typeWord(page, exam, words[0]);
  await page.keyboard.press("Enter");
  await expect(page.locator(".exam-passage .exam-word--cur")).toHaveText(words[1]);
  await expect(page.locator(".exam-input")).toContainText(words[0]);
  await typeWord(page, exam, words[1]);
  await page.keyboard.press("Space");
  await expect(page.locator(".exam-passage .exam-word--cur")).toHaveText(words[2]);
  expectNoErrors(pageErrors);
});

test("Backspace works inside the current word only; a locked word stays locked", async ({ page, pageErrors }) => {
  const exam = examBySlug("rssb-ldc-english-typing-test")!;
  const words = await startExam(page, exam);
  const current = page.locator(".exam-passage .exam-word--cur");
  const answer = page.locator(".exam-input .t-cur");
  let i = 0;
  while (keysForWord(exam.layout, words[i + 1]).length < 2) {
    await typeWord(page, exam, words[i]);
    await page.keyboard.press("Space");
    i++;
  }
  // A slip: only the first key of the word, locked with Space.
  await page.keyboard.press(keysForWord(exam.layout, words[i])[0]);
  await page.keyboard.press("Space");
  await expect(current).toHaveText(words[i + 1]);

  // Backspace at the start of a word does not reopen the wrong word before it.
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Backspace");
  await expect(current).toHaveText(words[i + 1]);
  await expect(answer).toHaveText("");

  // Inside the current word it undoes one key, and Ctrl+Backspace clears the word.
  const keys = keysForWord(exam.layout, words[i + 1]);
  await page.keyboard.press(keys[0]);
  await page.keyboard.press(keys[1]);
  await page.keyboard.press("Backspace");
  await expect(answer).toHaveText(Array.from(words[i + 1])[0]);
  await page.keyboard.press("Control+Backspace");
  await expect(answer).toHaveText("");
  await expect(current).toHaveText(words[i + 1]);

  await typeWord(page, exam, words[i + 1]);
  await page.keyboard.press("Space");
  await expect(current).toHaveText(words[i + 2]);
  expectNoErrors(pageErrors);
});

for (const exam of EXAMS) {
  test(`${exam.short}: typed to its end, scored by the formulas and saved under its label`, async ({
    page,
    pageErrors,
  }) => {
    test.setTimeout(120_000);
    await page.clock.install();
    const words = await startExam(page, exam);

    // At least 24 right words (every fourth locked with Enter), then one wrong word (its first
    // key, then Space) and one right word left unlocked when the time runs out.
    let keystrokes = 0;
    let i = 0;
    while (i < 24 || keysForWord(exam.layout, words[i]).length < 2) {
      keystrokes += await typeWord(page, exam, words[i]);
      await page.keyboard.press(i % 4 === 3 ? "Enter" : "Space");
      keystrokes += 1;
      i++;
    }
    await page.keyboard.press(keysForWord(exam.layout, words[i])[0]);
    await page.keyboard.press("Space");
    keystrokes += 2;
    keystrokes += await typeWord(page, exam, words[i + 1]);
    const typedWords = i + 2;
    const correctWords = i + 1;
    const wrongKeys = 1; // the lock of the wrong word; its first key was right

    await page.clock.runFor(exam.minutes * 60_000 + 1000);
    const report = page.getByRole("region", { name: "Test result" });
    await expect(report).toBeVisible();

    const secs = exam.minutes * 60;
    const minutes = secs / 60;
    const expected = {
      net: Math.round(correctWords / minutes),
      gross: Math.round(keystrokes / 5 / minutes),
      accuracy: Math.round(((keystrokes - wrongKeys) / keystrokes) * 1000) / 10,
      kdph: Math.round((keystrokes / secs) * 3600),
      marks: exam.marksPerWord ? Math.min(exam.maxMarks ?? 25, correctWords * exam.marksPerWord) : null,
    };
    await expect(report.locator(".big-num b").nth(0)).toHaveText(String(expected.net));
    await expect(report.locator(".big-num b").nth(1)).toHaveText(String(expected.accuracy));
    await expect(stat(page, "raw speed")).toHaveText(String(expected.gross));
    await expect(stat(page, "KDPH")).toHaveText(expected.kdph.toLocaleString("en-IN"));
    await expect(stat(page, "words")).toHaveText(`${correctWords}/${typedWords}`);
    await expect(stat(page, "test")).toHaveText(`exam · ${exam.short} · ${exam.minutes} min`);
    if (expected.marks === null) {
      await expect(report.locator(".report__marks")).toHaveCount(0);
    } else {
      await expect(report.locator(".report__marks b")).toHaveText(expected.marks.toFixed(2));
      await expect(report.locator(".report__marks")).toContainText("below the qualifying 9");
    }

    await expect.poll(async () => (await storedRows(page, "results")).length).toBe(1);
    const [saved] = await storedRows(page, "results");
    expect(saved).toMatchObject({
      kind: "exam",
      source: "passage",
      test: `exam · ${exam.short} · ${exam.minutes} min`,
      preset: exam.slug,
      layout: exam.layout,
      lesson: null,
      secs,
      netWpm: expected.net,
      grossWpm: expected.gross,
      accuracy: expected.accuracy,
      kdph: expected.kdph,
      words: typedWords,
      correctWords,
      keystrokes,
      errors: wrongKeys,
      marks: expected.marks,
    });
    // The exam ran on its own layout; the learner's profile keeps the one it had.
    expect((await storedRows(page, "profiles")).map((p) => p.layout)).toEqual(["remington"]);
    expectNoErrors(pageErrors);
  });
}
