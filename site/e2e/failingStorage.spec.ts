// Local storage that throws (blocked by policy, full, broken) must leave every page working:
// the profile context loads the profile once per change instead of reloading without end.
import type { Page } from "@playwright/test";
import { expect, expectNoErrors, test } from "./fixtures";

declare global {
  interface Window {
    profileEvents: number;
  }
}

const failures = {
  "reads and writes throw": ["getItem", "setItem", "removeItem"],
  "only reads throw": ["getItem"],
  "only writes throw": ["setItem", "removeItem"],
} as const;

/** Every page and what shows that it works. */
const pages: [string, (page: Page) => Promise<void>][] = [
  ["/", (page) => expect(page.locator("main h1").first()).toBeVisible()],
  ["/practice", (page) => expect(page.locator(".words .w").first()).toBeVisible()],
  ["/exam", (page) => expect(page.locator("main h1").first()).toBeVisible()],
  ["/exams", (page) => expect(page.locator("main h1").first()).toBeVisible()],
  ["/account", (page) => expect(page.locator(".profile-row__name")).toHaveText(["Guest · active"])],
];

for (const [name, methods] of Object.entries(failures)) {
  test.describe(`local storage where ${name}`, () => {
    test.beforeEach(async ({ page }) => {
      await page.addInitScript((broken) => {
        for (const method of broken) {
          (Storage.prototype as unknown as Record<string, () => never>)[method] = () => {
            throw new DOMException("storage is not available", "SecurityError");
          };
        }
        window.profileEvents = 0;
        window.addEventListener("zv:profile", () => window.profileEvents++);
      }, [...methods]);
    });

    for (const [path, works] of pages) {
      test(`${path} works, with no storm of profile loads`, async ({ page, pageErrors }) => {
        await page.goto(path);
        await works(page);
        await expect(page.locator("a.chip-profile")).toHaveAttribute("aria-label", "Account: Guest");
        await page.waitForTimeout(1000);
        // One announcement when the first Guest is made active, then quiet.
        expect(await page.evaluate(() => window.profileEvents)).toBeLessThanOrEqual(1);
        expectNoErrors(pageErrors);
      });
    }

    test("the account page still adds and switches profiles for this window", async ({ page, pageErrors }) => {
      await page.goto("/account");
      await expect(page.locator(".profile-row")).toHaveCount(1);
      await page.getByLabel("Name", { exact: true }).pressSequentially("Asha");
      await page.keyboard.press("Enter");
      await expect(page.locator("a.chip-profile")).toHaveAttribute("aria-label", "Account: Asha");
      await page.locator(".profile-row").first().getByRole("button", { name: "Switch" }).click();
      await expect(page.locator("a.chip-profile")).toHaveAttribute("aria-label", "Account: Guest");
      await page.waitForTimeout(500);
      expect(await page.evaluate(() => window.profileEvents)).toBeLessThanOrEqual(3);
      expectNoErrors(pageErrors);
    });
  });
}
