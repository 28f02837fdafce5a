// The frame around every page, as a learner meets it in the browser: theme before the first
// paint, the theme button, the current-page mark, the profile chip, the footer year, the
// desktop guard, and every exported route opening without a script error or blocked script.
import { readdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { expect, expectNoErrors, test } from "./fixtures";

const outDir = fileURLToPath(new URL("../out", import.meta.url));

/** Every pre-rendered route of the export, as the learner's address ("/exams/…"). */
function exportedRoutes(dir = outDir, prefix = ""): string[] {
  const routes: string[] = [];
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    if (entry.isDirectory()) {
      if (entry.name !== "_next") routes.push(...exportedRoutes(path.join(dir, entry.name), `${prefix}/${entry.name}`));
    } else if (entry.name.endsWith(".html")) {
      const name = entry.name.slice(0, -".html".length);
      routes.push(name === "index" ? prefix || "/" : `${prefix}/${name}`);
    }
  }
  return routes.sort();
}

// The desktop window freezes Object.prototype before any page script runs.
test.beforeEach(async ({ page }) => {
  await page.addInitScript(() => Object.freeze(Object.prototype));
});

test.describe("theme", () => {
  test("a stored dark theme is on the root element before the body is drawn", async ({ page, pageErrors }) => {
    await page.addInitScript(() => {
      localStorage.setItem("zv:theme", "dark");
      // Record the root's theme at the moment the parser first puts a body element in.
      new MutationObserver((records, observer) => {
        if (document.body) {
          (window as unknown as { themeAtBody: string | null }).themeAtBody =
            document.documentElement.getAttribute("data-theme");
          observer.disconnect();
        }
      }).observe(document, { childList: true, subtree: true });
    });
    await page.emulateMedia({ colorScheme: "light" });
    await page.goto("/exams");
    expect(await page.evaluate(() => (window as unknown as { themeAtBody: string | null }).themeAtBody)).toBe("dark");
    const button = page.getByRole("button", { name: "Theme: dark. Change theme" });
    await expect(button).toHaveAttribute("title", "Theme: dark");
    await expect(button.locator("svg")).toHaveAttribute("data-icon", "dark");
    expectNoErrors(pageErrors);
  });

  test("the button cycles light, dark and system, and every later page opens with the choice", async ({
    page,
    pageErrors,
  }) => {
    await page.goto("/exams");
    const root = page.locator("html");
    const stored = () => page.evaluate(() => localStorage.getItem("zv:theme"));
    const button = page.getByRole("button", { name: /Change theme$/ });
    await expect(button).toHaveAttribute("title", "Theme: follows your system");

    await button.click();
    await expect(root).toHaveAttribute("data-theme", "light");
    expect(await stored()).toBe("light");
    await page.goto("/exams/rssb-ldc-typing-test");
    await expect(root).toHaveAttribute("data-theme", "light");
    await expect(button).toHaveAttribute("title", "Theme: light");

    await button.click();
    await expect(root).toHaveAttribute("data-theme", "dark");
    expect(await stored()).toBe("dark");

    await button.click();
    await expect(button).toHaveAttribute("title", "Theme: follows your system");
    await expect(root).not.toHaveAttribute("data-theme", /.*/);
    expect(await stored()).toBeNull();
    await page.reload();
    await expect(root).not.toHaveAttribute("data-theme", /.*/);
    expectNoErrors(pageErrors);
  });
});

test.describe("theme without storage", () => {
  test("unreadable storage: nothing is set and the button shows the system theme", async ({ page, pageErrors }) => {
    await page.addInitScript(() => {
      Storage.prototype.getItem = () => {
        throw new DOMException("denied", "SecurityError");
      };
    });
    await page.goto("/exams");
    await expect(page.getByRole("button", { name: "Theme: follows your system. Change theme" })).toBeVisible();
    await expect(page.locator("html")).not.toHaveAttribute("data-theme", /.*/);
    expectNoErrors(pageErrors);
  });

  test("unwritable storage: the button still changes this page's theme", async ({ page, pageErrors }) => {
    await page.addInitScript(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException("full", "QuotaExceededError");
      };
    });
    await page.goto("/exams");
    await page.getByRole("button", { name: /Change theme$/ }).click();
    await expect(page.locator("html")).toHaveAttribute("data-theme", "light");
    await expect(page.getByRole("button", { name: "Theme: light. Change theme" })).toBeVisible();
    expectNoErrors(pageErrors);
  });
});

test.describe("navigation", () => {
  const marked = (page: import("@playwright/test").Page) =>
    page.getByRole("navigation", { name: "Primary" }).locator('a[aria-current="page"]');

  test("marks the current route, also after moving between pages inside the app", async ({ page, pageErrors }) => {
    await page.goto("/");
    await expect(marked(page)).toHaveCount(0);
    await page.goto("/exams/rssb-ldc-typing-test");
    await expect(marked(page)).toHaveCount(0);

    await page.goto("/exams");
    await page.evaluate(() => ((window as unknown as { stayed: boolean }).stayed = true));
    await page.getByRole("navigation", { name: "Primary" }).getByRole("list").first().getByRole("link", { name: "Exam mode" }).click();
    await expect(page).toHaveURL(/\/exam$/);
    // Marked in both the inline list and the menu, and nowhere else.
    await expect(marked(page)).toHaveText(["Exam mode", "Exam mode"]);
    // Moved by the router, not by loading a new document.
    expect(await page.evaluate(() => (window as unknown as { stayed?: boolean }).stayed)).toBe(true);

    await page.goBack();
    await expect(page).toHaveURL(/\/exams$/);
    await expect(page.getByRole("heading", { level: 1 })).toHaveText("Rajasthan typing tests");
    await expect(marked(page)).toHaveCount(0);
    expect(await page.evaluate(() => (window as unknown as { stayed?: boolean }).stayed)).toBe(true);
    expectNoErrors(pageErrors);
  });

  test("the menu lists the primary links and Account, and stays open across a page change", async ({ page }) => {
    await page.setViewportSize({ width: 700, height: 800 });
    await page.goto("/exams");
    const menu = page.locator("details.slab__menu");
    await menu.locator("summary").click();
    await expect(menu).toHaveAttribute("open", "");
    await expect(menu.getByRole("link")).toHaveText(["Today", "Practice", "Exam mode", "Learn", "Progress", "Account"]);
    await menu.getByRole("link", { name: "Exam mode" }).click();
    await expect(page).toHaveURL(/\/exam$/);
    await expect(menu).toHaveAttribute("open", "");
    await expect(menu.getByRole("link", { name: "Account" })).not.toHaveAttribute("aria-current", /.*/);
    await menu.locator("summary").click();
    await expect(menu).not.toHaveAttribute("open", /.*/);
  });

  test("the profile chip names the active profile and links to the account page", async ({ page }) => {
    await page.goto("/exams");
    const chip = page.getByRole("link", { name: "Account: Guest" });
    await expect(chip).toHaveAttribute("href", "/account");
    await expect(chip.locator(".avatar")).toHaveText("G");
  });
});

test("the footer shows the year of today's date, not the build's", async ({ page }) => {
  await page.clock.setFixedTime(new Date("2039-06-01T12:00:00"));
  await page.goto("/exams");
  await expect(page.locator(".foot__legal")).toContainText("© 2039 Zendrava");
});

test("the desktop guard cancels reload keys and the context menu, and page handlers still get every key", async ({
  page,
}) => {
  await page.goto("/exams");
  // The guard is live once the page's scripts have attached.
  await expect
    .poll(() =>
      page.evaluate(() => {
        const probe = new KeyboardEvent("keydown", { key: "F5", cancelable: true });
        window.dispatchEvent(probe);
        return probe.defaultPrevented;
      }),
    )
    .toBe(true);
  await page.evaluate(() => {
    const events: Event[] = [];
    (window as unknown as { events: Event[] }).events = events;
    window.addEventListener("keydown", (e) => events.push(e));
    window.addEventListener("contextmenu", (e) => events.push(e));
  });
  // Reload keys, then keys the learner and the page need: the letter r alone, Alt chords
  // and the editing chords.
  const keys: Array<[press: string, seen: string]> = [
    ["F5", "F5:true"],
    ["Control+KeyR", "r:true"],
    ["Meta+KeyR", "r:true"],
    ["Control+Shift+KeyR", "R:true"],
    ["Shift+F5", "F5:true"],
    ["KeyR", "r:false"],
    ["Shift+KeyR", "R:false"],
    ["Alt+KeyR", "r:false"],
    ["Alt+Shift+KeyR", "R:false"],
    ["Control+KeyC", "c:false"],
    ["Control+KeyV", "v:false"],
    ["Control+KeyX", "x:false"],
    ["Control+KeyA", "a:false"],
    ["Control+KeyZ", "z:false"],
    ["Control+Shift+KeyZ", "Z:false"],
    ["Alt+Backspace", "Backspace:false"],
  ];
  for (const [key] of keys) await page.keyboard.press(key);
  await page.locator("h1").click({ button: "right" });
  // Read once every listener has run.
  const seen = await page.evaluate(() =>
    (window as unknown as { events: Event[] }).events.map((e) =>
      e instanceof KeyboardEvent ? `${e.key}:${e.defaultPrevented}` : `menu:${e.defaultPrevented}`,
    ),
  );
  expect(seen.filter((s) => !/^(Control|Meta|Shift|Alt):/.test(s))).toEqual([...keys.map(([, k]) => k), "menu:true"]);
});

test.describe("pre-rendered exam pages", () => {
  const pages = [
    ["/exams", "Rajasthan typing tests: RSSB LDC and High Court LDC · Zendrava", null],
    ["/exams/rssb-ldc-typing-test", "RSSB LDC / Junior Assistant typing test: pattern and free practice · Zendrava", "RSSB Hindi"],
    [
      "/exams/rssb-ldc-english-typing-test",
      "RSSB LDC / Junior Assistant English typing test: pattern and free practice · Zendrava",
      "RSSB English",
    ],
    [
      "/exams/rajasthan-high-court-ldc-typing-test",
      "Rajasthan High Court LDC / JJA typing test: pattern and free practice · Zendrava",
      "High Court Hindi",
    ],
    ["/exam", "Typing exam mode: timed RSSB Hindi, RSSB English and High Court tests · Zendrava", null],
  ] as const;

  for (const [route, title, crumb] of pages) {
    test(`${route} carries its title and structured data in the page file itself`, async ({ request }) => {
      const html = await (await request.get(route)).text();
      expect(html).toContain(`<title>${title.replace(/&/g, "&amp;")}</title>`);
      const blocks = [...html.matchAll(/<script type="application\/ld\+json">(.*?)<\/script>/g)].map((m) =>
        JSON.parse(m[1]),
      );
      expect(blocks[0]).toMatchObject({ "@type": "WebApplication", name: "Zendrava" });
      const trail = blocks.find((b) => b["@type"] === "BreadcrumbList");
      if (!crumb) {
        expect(trail).toBeUndefined();
        return;
      }
      expect(trail.itemListElement).toEqual([
        { "@type": "ListItem", position: 1, name: "Rajasthan exams", item: expect.stringMatching(/^https:\/\/.+\/exams$/) },
        { "@type": "ListItem", position: 2, name: crumb, item: expect.stringMatching(new RegExp(`^https://.+${route}$`)) },
      ]);
      // The pattern table is text in the file, not drawn by scripts.
      expect(html).toContain("<caption>Reported test pattern</caption>");
    });
  }

  test("outside sources open in a new window without handing over the page", async ({ page }) => {
    await page.goto("/exams/rssb-ldc-typing-test");
    const sources = page.locator(".sources a");
    await expect(sources).toHaveCount(4);
    for (const link of await sources.all()) {
      await expect(link).toHaveAttribute("target", "_blank");
      await expect(link).toHaveAttribute("rel", "noopener nofollow");
      await expect(link).toHaveAttribute("href", /^https:\/\//);
      await expect(link).toHaveText(/^Source: .+: .+/);
    }
  });

  test("Remington exams link the key chart; the English exam only its practice test", async ({ page }) => {
    await page.goto("/exams/rajasthan-high-court-ldc-typing-test");
    await expect(page.getByRole("link", { name: "Remington key chart" })).toHaveAttribute("href", "/learn/remington");
    await expect(page.getByRole("link", { name: "Take a 5-minute practice test" })).toHaveAttribute(
      "href",
      "/exam?preset=rajasthan-high-court-ldc-typing-test",
    );
    await page.goto("/exams/rssb-ldc-english-typing-test");
    await expect(page.getByRole("link", { name: "Remington key chart" })).toHaveCount(0);
    await expect(page.getByRole("link", { name: "Take a 10-minute practice test" })).toBeVisible();
  });
});

test("every exported route opens with no script error and no blocked script", async ({ page, pageErrors }) => {
  test.setTimeout(180_000);
  const routes = exportedRoutes();
  expect(routes).toEqual(expect.arrayContaining(["/", "/exam", "/exams", "/exams/rssb-ldc-typing-test"]));
  for (const route of routes) {
    await page.goto(route);
    await page.waitForLoadState("networkidle");
    // Hydrated: the theme button reads its state only once scripts run.
    await expect(page.getByRole("button", { name: /Change theme$/ })).toBeVisible();
  }
  expectNoErrors(pageErrors);
});

test.describe("footer band", () => {
  const playState = (page: import("@playwright/test").Page) =>
    page.locator(".foot__track").evaluate((el) => getComputedStyle(el).animationPlayState);

  test("moves only while it is in the window", async ({ page }) => {
    await page.emulateMedia({ reducedMotion: "no-preference" });
    await page.setViewportSize({ width: 1280, height: 700 });
    await page.goto("/practice");
    await expect(page.getByRole("textbox").first()).toBeVisible();
    const band = page.locator(".foot__marquee");
    await expect(band).toHaveAttribute("data-state", "paused");
    expect(await playState(page)).toBe("paused");
    await band.scrollIntoViewIfNeeded();
    await expect(band).toHaveAttribute("data-state", "running");
    expect(await playState(page)).toBe("running");
    await page.evaluate(() => window.scrollTo(0, 0));
    await expect(band).toHaveAttribute("data-state", "paused");
  });

  test("stops once the learner has left the window alone for ten seconds, and moves on at the next input", async ({ page }) => {
    await page.emulateMedia({ reducedMotion: "no-preference" });
    await page.setViewportSize({ width: 1280, height: 4000 });
    await page.clock.install();
    await page.goto("/exams");
    const band = page.locator(".foot__marquee");
    await expect(band).toHaveAttribute("data-state", "running");
    await page.clock.runFor(9_000);
    await expect(band).toHaveAttribute("data-state", "running");
    await page.mouse.move(200, 200);
    await page.clock.runFor(9_000);
    await expect(band).toHaveAttribute("data-state", "running");
    await page.clock.runFor(1_000);
    await expect(band).toHaveAttribute("data-state", "paused");
    expect(await playState(page)).toBe("paused");
    for (const wake of [() => page.mouse.move(300, 300), () => page.keyboard.press("Shift"), () => page.mouse.wheel(0, 40)]) {
      await wake();
      await expect(band).toHaveAttribute("data-state", "running");
      expect(await playState(page)).toBe("running");
      await page.clock.runFor(10_000);
      await expect(band).toHaveAttribute("data-state", "paused");
    }
  });

  test("stands still while the learner types, even in view", async ({ page }) => {
    await page.emulateMedia({ reducedMotion: "no-preference" });
    await page.setViewportSize({ width: 1280, height: 4000 });
    await page.goto("/practice");
    const sheet = page.getByRole("textbox").first();
    await expect(sheet).toBeVisible();
    await expect(page.locator(".foot__marquee")).toHaveAttribute("data-state", "running");
    expect(await playState(page)).toBe("running");
    await sheet.click();
    await page.keyboard.press("KeyF");
    await expect.poll(() => playState(page)).toBe("paused");
  });
});
