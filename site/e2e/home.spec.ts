// The welcome dialog, the home page with its live demo and sticky call to exam mode, the legal
// pages and the not-found view, as a learner meets them in the browser.
import type { Page } from "@playwright/test";
import { expect, expectNoErrors, test } from "./fixtures";
import { keysForWord } from "./keys";
import { storedRows } from "./storeRows";

// The desktop window freezes Object.prototype before any page script runs.
test.beforeEach(async ({ page }) => {
  await page.addInitScript(() => Object.freeze(Object.prototype));
});

const dialog = (page: Page) => page.locator("dialog.onboard");
const onboarded = (page: Page) => page.evaluate(() => localStorage.getItem("zv:onboarded"));
const storedProfile = async (page: Page) => {
  const [profile, ...more] = await storedRows(page, "profiles");
  expect(more).toEqual([]);
  return { name: profile.name, exam: profile.exam, layout: profile.layout };
};
const layoutButton = (page: Page, label: string) =>
  dialog(page).getByRole("group", { name: "Keyboard layout" }).getByRole("button", { name: label, exact: true });

// A new installation's profile, as the store makes it.
const GUEST = { name: "Guest", exam: "general", layout: "remington" };

test.describe("welcome dialog", () => {
  test.use({ welcome: true });

  test("a first visit opens it over the home page once the Guest exists, focused on its first button", async ({
    page,
    pageErrors,
  }) => {
    await page.goto("/");
    await expect(page.getByRole("dialog", { name: "Namaste! I’m Yappu." })).toBeVisible();
    expect(await storedRows(page, "profiles")).toHaveLength(1);
    await expect(page.getByRole("button", { name: "Let’s set you up" })).toBeFocused();
    await expect(dialog(page).getByRole("img")).toHaveAttribute("src", "/brand/yappu-standing.jpg");
    await expect(dialog(page).locator("p[lang=hi]")).toHaveText("टाइपिंग का याप्पू, आपका अभ्यास साथी।");
    // Modal: the page under it cannot be reached.
    expect(await page.evaluate(() => document.querySelector("dialog.onboard")?.matches(":modal"))).toBe(true);
    await page.getByRole("button", { name: "Let’s set you up" }).click();
    await expect(page.getByRole("dialog", { name: "What are you practising for?" })).toBeVisible();
    await expect(page.getByLabel("Your name")).toBeFocused();
    expectNoErrors(pageErrors);
  });

  type Flow = {
    name: string;
    steps: (page: Page) => Promise<void>;
    profile: { name: string; exam: string | null; layout: string };
  };
  const toForm = (page: Page) => page.getByRole("button", { name: "Let’s set you up" }).click();
  const start = (page: Page) => page.getByRole("button", { name: "Start typing" }).click();
  const flows: Flow[] = [
    { name: "Skip for now", steps: (p) => p.getByRole("button", { name: "Skip for now" }).click(), profile: GUEST },
    { name: "Escape on the introduction", steps: (p) => p.keyboard.press("Escape"), profile: GUEST },
    {
      name: "Escape on the form saves nothing of it",
      steps: async (p) => {
        await toForm(p);
        await p.keyboard.type("Asha");
        await p.getByLabel("Exam", { exact: true }).selectOption("rssb-ldc-english-typing-test");
        await p.keyboard.press("Escape");
      },
      profile: GUEST,
    },
    {
      name: "a blank name keeps the profile's name; the defaults are saved",
      steps: async (p) => {
        await toForm(p);
        await p.keyboard.type("   ");
        await start(p);
      },
      profile: { name: "Guest", exam: "rssb-ldc-typing-test", layout: "remington" },
    },
    {
      name: "RSSB English sets English; Just learning to type keeps it",
      steps: async (p) => {
        await toForm(p);
        await p.keyboard.type("  Asha Meena ");
        await p.getByLabel("Exam", { exact: true }).selectOption("rssb-ldc-english-typing-test");
        await expect(layoutButton(p, "English")).toHaveAttribute("aria-pressed", "true");
        await p.getByLabel("Exam", { exact: true }).selectOption("general");
        await expect(layoutButton(p, "English")).toHaveAttribute("aria-pressed", "true");
        await start(p);
      },
      profile: { name: "Asha Meena", exam: "general", layout: "english" },
    },
    {
      name: "High Court Hindi, then InScript",
      steps: async (p) => {
        await toForm(p);
        await p.getByLabel("Exam", { exact: true }).selectOption("rajasthan-high-court-ldc-typing-test");
        await expect(layoutButton(p, "Remington")).toHaveAttribute("aria-pressed", "true");
        await layoutButton(p, "InScript").click();
        await expect(dialog(p).locator("fieldset p")).toHaveText(/Hindi Traditional/);
        await start(p);
      },
      profile: { name: "Guest", exam: "rajasthan-high-court-ldc-typing-test", layout: "inscript" },
    },
    {
      name: "the 41st character is refused",
      steps: async (p) => {
        await toForm(p);
        await p.keyboard.type("abcdefghij".repeat(4) + "XYZ");
        await expect(p.getByLabel("Your name")).toHaveValue("abcdefghij".repeat(4));
        await p.keyboard.press("Enter"); // submits the form
      },
      profile: { name: "abcdefghij".repeat(4), exam: "rssb-ldc-typing-test", layout: "remington" },
    },
    {
      name: "Back and forward keep what was entered",
      steps: async (p) => {
        await toForm(p);
        await p.keyboard.type("Ravi");
        await p.getByLabel("Exam", { exact: true }).selectOption("rssb-ldc-english-typing-test");
        await layoutButton(p, "Mac phonetic").click();
        await p.getByRole("button", { name: "Back" }).click();
        await expect(p.getByRole("button", { name: "Let’s set you up" })).toBeFocused();
        await toForm(p);
        await expect(p.getByLabel("Your name")).toHaveValue("Ravi");
        await expect(p.getByLabel("Exam", { exact: true })).toHaveValue("rssb-ldc-english-typing-test");
        await expect(layoutButton(p, "Mac phonetic")).toHaveAttribute("aria-pressed", "true");
        await start(p);
      },
      profile: { name: "Ravi", exam: "rssb-ldc-english-typing-test", layout: "macqwerty" },
    },
  ];

  for (const flow of flows) {
    test(`${flow.name}: closes, is done, and the profile holds the choice`, async ({ page, pageErrors }) => {
      await page.goto("/");
      await expect(dialog(page)).toBeVisible();
      await flow.steps(page);
      await expect(dialog(page)).toBeHidden();
      expect(await onboarded(page)).toBe("1");
      await expect.poll(() => storedProfile(page)).toEqual(flow.profile);
      await expect(page.locator("a.chip-profile")).toHaveAttribute("aria-label", `Account: ${flow.profile.name}`);
      await expect(page).toHaveURL(/\/$/);
      expectNoErrors(pageErrors);
    });
  }

  test("no page shows it again once skipped", async ({ page, pageErrors }) => {
    await page.goto("/exams");
    await page.getByRole("button", { name: "Skip for now" }).click();
    for (const route of ["/", "/practice", "/privacy"]) {
      await page.goto(route);
      await expect(page.locator("a.chip-profile")).toHaveAttribute("aria-label", "Account: Guest");
      await page.waitForTimeout(300);
      await expect(dialog(page)).toBeHidden();
    }
    expectNoErrors(pageErrors);
  });

  test("a flag that cannot be read counts as done: the dialog never opens", async ({ page, pageErrors }) => {
    await page.addInitScript(() => {
      const getItem = Storage.prototype.getItem;
      Storage.prototype.getItem = function (key: string) {
        if (key === "zv:onboarded") throw new DOMException("denied", "SecurityError");
        return getItem.call(this, key);
      };
    });
    await page.goto("/");
    await expect(page.locator("a.chip-profile")).toHaveAttribute("aria-label", "Account: Guest");
    await page.waitForTimeout(300);
    await expect(dialog(page)).toBeHidden();
    expectNoErrors(pageErrors);
  });

  test("a flag that cannot be written: the dialog closes after Start typing and comes back on the next profile change and load", async ({
    page,
    pageErrors,
  }) => {
    await page.addInitScript(() => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key: string, value: string) {
        if (key === "zv:onboarded") throw new DOMException("full", "QuotaExceededError");
        setItem.call(this, key, value);
      };
    });
    await page.goto("/");
    await page.getByRole("button", { name: "Let’s set you up" }).click();
    await page.keyboard.type("Meera");
    await page.getByRole("button", { name: "Start typing" }).click();
    await expect(dialog(page)).toBeHidden();
    await expect(page.locator("a.chip-profile")).toHaveAttribute("aria-label", "Account: Meera");
    await page.waitForTimeout(300);
    await expect(dialog(page)).toBeHidden();
    expect(await onboarded(page)).toBeNull();
    // The next profile change runs the opening rule again, with the form as it was left.
    await page.locator(".hero__demo").getByRole("button", { name: "InScript", exact: true }).click();
    await expect(dialog(page)).toBeVisible();
    await expect(page.getByLabel("Your name")).toHaveValue("Meera");
    await page.keyboard.press("Escape");
    await expect(dialog(page)).toBeHidden();
    await page.reload();
    await expect(dialog(page)).toBeVisible();
    expectNoErrors(pageErrors);
  });

  test("Escape while the choice is being saved neither throws nor undoes the save", async ({ page, pageErrors }) => {
    await page.goto("/");
    await page.getByRole("button", { name: "Let’s set you up" }).click();
    await page.keyboard.type("Kiran");
    await page.keyboard.press("Enter");
    await page.keyboard.press("Escape");
    await expect(dialog(page)).toBeHidden();
    await expect.poll(() => storedProfile(page)).toEqual({ name: "Kiran", exam: "rssb-ldc-typing-test", layout: "remington" });
    expect(await onboarded(page)).toBe("1");
    expectNoErrors(pageErrors);
  });
});

test.describe("home page", () => {
  test("the hero demo typed on Remington with physical keys composes Hindi and ends with its report", async ({
    page,
    pageErrors,
  }) => {
    await page.goto("/");
    const demo = page.locator(".hero__demo");
    await expect(demo.getByRole("group", { name: "Keyboard layout" }).getByRole("button", { name: "Remington" })).toHaveAttribute(
      "aria-pressed",
      "true",
    );
    const sheet = demo.getByRole("textbox");
    await expect(demo.locator(".focus-veil")).toHaveText("Click to try it");
    await expect(demo.locator(".kb")).toHaveCount(0);
    // Not focused on its own: keys typed before a click go nowhere.
    await expect(sheet).not.toBeFocused();
    await sheet.click();
    await expect(sheet).toBeFocused();
    const current = demo.locator(".words .w--current");
    const words = demo.locator(".words .w");
    await expect(words).toHaveCount(12);
    for (let i = 0; i < 12; i++) {
      await expect(words.nth(i)).toHaveClass(/w--current/);
      const word = (await current.textContent()) ?? "";
      expect(word).toMatch(/[\u0900-\u097f]/);
      for (const key of keysForWord("remington", word)) await page.keyboard.press(key);
      // The last word's last key ends the test.
      if (i === 11) break;
      // Every letter of the word is composed right, in Devanagari.
      const letters = [...new Intl.Segmenter("hi", { granularity: "grapheme" }).segment(word)].length;
      await expect(current.locator(".g--ok")).toHaveCount(letters);
      await page.keyboard.press("Space");
    }
    await expect(demo.locator(".report")).toBeVisible();
    expect(await page.evaluate(() => document.body.hasAttribute("data-typing"))).toBe(false);
    await expect.poll(async () => (await storedRows(page, "results")).length).toBe(1);
    const [result] = await storedRows(page, "results");
    expect(result).toMatchObject({ layout: "remington", kind: "practice", source: "lesson", lesson: 0, words: 12 });
    expectNoErrors(pageErrors);
  });

  test("the header's and the hero's links fetch their pages when pointed at or focused, not when drawn", async ({
    page,
    pageErrors,
  }) => {
    const fetched: string[] = [];
    page.on("request", (r) => void fetched.push(new URL(r.url()).pathname));
    const pageOf = (route: string) => fetched.filter((p) => p === `${route}.txt` || p.startsWith(`${route}/`));
    await page.goto("/");
    await expect(page.locator("a.chip-profile")).toHaveAttribute("aria-label", "Account: Guest");
    // A link that fetched its page once drawn would have done so by now.
    await page.waitForTimeout(1000);
    for (const route of ["/today", "/practice", "/progress", "/account"]) expect(pageOf(route), route).toEqual([]);

    await page.locator('.slab__links a[href="/today"]').hover();
    await expect.poll(() => pageOf("/today").length).toBeGreaterThan(0);
    await page.locator('.hero__cta a[href="/practice"]').focus();
    await expect.poll(() => pageOf("/practice").length).toBeGreaterThan(0);
    await page.locator('.hero__cta a[href="/practice"]').click();
    await expect(page.locator(".sheet[role=textbox]")).toBeVisible();
    expectNoErrors(pageErrors);
  });

  test("the demo's layout switch restarts it and patches the profile the practice page follows", async ({
    page,
    pageErrors,
  }) => {
    await page.goto("/");
    const demo = page.locator(".hero__demo");
    await expect(demo.locator(".bench")).toHaveAttribute("data-lang", "hi");
    const before = await demo.locator(".words").textContent();
    await demo.getByRole("button", { name: "English", exact: true }).click();
    await expect(demo.locator(".bench")).toHaveAttribute("data-lang", "en");
    expect(await demo.locator(".words").textContent()).not.toBe(before);
    await demo.getByRole("button", { name: "InScript", exact: true }).click();
    await expect(demo.locator(".bench")).toHaveAttribute("data-lang", "hi");
    await expect.poll(async () => (await storedRows(page, "profiles"))[0].layout).toBe("inscript");
    await page.goto("/practice");
    await expect(page.getByRole("group", { name: "Keyboard layout", exact: true }).getByRole("button", { name: "InScript" })).toHaveAttribute(
      "aria-pressed",
      "true",
    );
    expectNoErrors(pageErrors);
  });

  test("the sticky call to exam mode: hidden at the top and from Tab, in after the hero, out at the footer", async ({
    page,
    pageErrors,
  }) => {
    await page.goto("/");
    const bar = page.locator(".sticky-cta");
    const button = bar.locator("a");
    await expect(bar).toHaveAttribute("data-show", "false");
    await expect(bar).toHaveAttribute("aria-hidden", "true");
    await expect(button).toHaveAttribute("tabindex", "-1");
    await expect(button).toHaveAttribute("href", "/exam?preset=rssb-ldc-typing-test");
    // Tab through the whole page: the hidden bar's button is never reached.
    const reached = await page.evaluate(() => {
      const seen: string[] = [];
      for (const el of document.querySelectorAll<HTMLElement>("a, button, input, select, [tabindex]"))
        if (el.tabIndex >= 0 && el.closest(".sticky-cta")) seen.push(el.outerHTML);
      return seen;
    });
    expect(reached).toEqual([]);
    for (let i = 0; i < 80; i++) {
      await page.keyboard.press("Tab");
      expect(await page.evaluate(() => !!document.activeElement?.closest(".sticky-cta"))).toBe(false);
    }

    const vh = page.viewportSize()!.height;
    await page.evaluate((y) => window.scrollTo(0, y), Math.ceil(0.9 * vh) + 1);
    await expect(bar).toHaveAttribute("data-show", "true");
    await expect(bar).not.toHaveAttribute("aria-hidden", "true");
    await expect(button).not.toHaveAttribute("tabindex", "-1");
    await page.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
    await expect(bar).toHaveAttribute("data-show", "false");
    expectNoErrors(pageErrors);
  });

  test("the home page fetches no other page until the learner points at a link or focuses it, the exam bar's among them", async ({
    page,
    pageErrors,
  }) => {
    // The router fetches a page ahead as a payload request of its own ("fetch").
    const fetched: string[] = [];
    page.on("request", (r) => {
      if (r.resourceType() === "fetch") fetched.push(new URL(r.url()).pathname);
    });
    await page.goto("/");
    await expect(page.locator(".hero__demo .bench")).toBeVisible();
    await page.waitForLoadState("networkidle");
    expect(fetched).toEqual([]);

    const vh = page.viewportSize()!.height;
    await page.evaluate((y) => window.scrollTo(0, y), Math.ceil(0.9 * vh) + 1);
    const button = page.locator(".sticky-cta a");
    await expect(button).not.toHaveAttribute("tabindex", "-1");
    await button.hover();
    await expect.poll(() => fetched.some((p) => p.startsWith("/exam"))).toBe(true);
    expectNoErrors(pageErrors);
  });

  test("sections come from the exam profiles and the layouts, with seven closed questions as FAQ data", async ({
    request,
    page,
  }) => {
    const html = await (await request.get("/")).text();
    const blocks = [...html.matchAll(/<script type="application\/ld\+json">(.*?)<\/script>/g)].map((m) => JSON.parse(m[1]));
    const faq = blocks.find((b) => b["@type"] === "FAQPage");
    expect(faq.mainEntity).toHaveLength(7);
    await page.goto("/");
    const cards = page.locator(".faq details");
    await expect(cards).toHaveCount(7);
    for (const [i, card] of (await cards.all()).entries()) {
      await expect(card).not.toHaveAttribute("open", /.*/);
      await expect(card.locator("summary")).toHaveText(faq.mainEntity[i].name);
    }
    await cards.first().locator("summary").click();
    await expect(cards.first().locator("p")).toHaveText(faq.mainEntity[0].acceptedAnswer.text);
    await expect(page.locator(".spec caption")).toHaveText(["RSSB Hindi", "RSSB English", "High Court Hindi"]);
    const highCourt = page.locator(".spec").nth(2);
    await expect(highCourt.locator("th")).not.toContainText(["Marks"]);
    await expect(page.locator(".layout-row .sample")).toHaveText([
      "हिंदी = f g a n h",
      "हिंदी = u f x o r",
      "हिंदी = h i M d I",
      "Exam passages set in Calibri",
    ]);
    await expect(page.locator(".layout-row a")).toHaveText(["Key chart", "Key chart", "Key chart", "English test"]);
  });
});

test.describe("legal and not-found pages", () => {
  const pages = [
    ["/privacy", "Privacy policy", ["Terms of use", "Disclaimer"]],
    ["/terms", "Terms of use", ["Privacy", "Disclaimer"]],
    ["/disclaimer", "Disclaimer", ["Privacy", "Terms of use"]],
  ] as const;
  for (const [route, title, others] of pages) {
    test(`${route}: title, Hindi summary, date and links to the other two`, async ({ page, pageErrors }) => {
      await page.goto(route);
      await expect(page).toHaveTitle(`${title} · Zendrava`);
      await expect(page.getByRole("heading", { level: 1 })).toHaveText(title);
      const summary = page.getByRole("complementary", { name: "हिंदी में सार" });
      await expect(summary).toHaveAttribute("lang", "hi");
      await expect(summary.locator("b").first()).toHaveText("सार:");
      await expect(page.locator(".legal__date")).toHaveText("Last updated: 5 October 2026");
      await expect(page.getByRole("navigation", { name: "Legal pages" }).getByRole("link")).toHaveText([...others]);
      await expect(page.locator(".prose a[href^='mailto:']").last()).toBeVisible();
      // The footer's legal link leads here, inside the app.
      await page.getByRole("navigation", { name: "Legal pages" }).getByRole("link").first().click();
      await expect(page.getByRole("heading", { level: 1 })).not.toHaveText(title);
      expectNoErrors(pageErrors);
    });
  }

  test('"/404" and "/_not-found" are the same not-found view, with the default title', async ({ page, request }) => {
    const [a, b] = await Promise.all([request.get("/404"), request.get("/_not-found")]);
    expect(await a.text()).toBe(await b.text());
    await page.goto("/404");
    await expect(page).toHaveTitle("Zendrava · Hindi & English typing test for Rajasthan exams");
    await expect(page.getByRole("heading", { level: 1 })).toHaveText("This page slipped off the keyboard.");
    await expect(page.getByRole("link", { name: "Go to practice" })).toHaveAttribute("href", "/practice");
    await expect(page.locator('meta[name="robots"]').first()).toHaveAttribute("content", "noindex");
  });
});
