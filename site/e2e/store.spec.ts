import { test, expect, expectNoErrors } from "./fixtures";
import type { Page } from "@playwright/test";
import { keysForWord } from "./keys";

declare global {
  interface Window {
    /** Test-only: the app's database opened with plain IndexedDB, so the app's own code is not the judge. */
    openZendravaRaw(): Promise<IDBDatabase>;
  }
}

test.beforeEach(async ({ page }) => {
  // The desktop window freezes Object.prototype before any page script runs; the store must work under it.
  await page.addInitScript(() => {
    Object.freeze(Object.prototype);
    Object.defineProperty(window, "openZendravaRaw", {
      value: () =>
        new Promise<IDBDatabase>((resolve, reject) => {
          const open = indexedDB.open("zendrava");
          open.onsuccess = () => resolve(open.result);
          open.onerror = () => reject(open.error);
        }),
    });
  });
});

const chip = (page: Page) => page.locator("a.chip-profile");
const activeId = (page: Page) => page.evaluate(() => localStorage.getItem("zv:activeProfile"));

/** The chip says Guest before anything loads; the stored id shows the first Guest has been made. */
async function firstGuestMade(page: Page) {
  await expect.poll(() => activeId(page)).toBe("1");
  await expect(chip(page)).toHaveAttribute("aria-label", "Account: Guest");
}

test("first start creates the database with its three tables and one Guest", async ({ page, pageErrors }) => {
  await page.goto("/");
  await firstGuestMade(page);

  const schema = await page.evaluate(async () => {
    const idb = await window.openZendravaRaw();
    const names = [...idb.objectStoreNames];
    const tx = idb.transaction(names, "readonly");
    const stores: Record<string, unknown> = {};
    for (const name of names) {
      const s = tx.objectStore(name);
      stores[name] = {
        keyPath: s.keyPath,
        autoIncrement: s.autoIncrement,
        indexes: [...s.indexNames].map((i) => [i, s.index(i).keyPath, s.index(i).unique]),
      };
    }
    const rows = await new Promise<{ id: number; name: string; exam: string; layout: string }[]>((ok) => {
      const all = tx.objectStore("profiles").getAll();
      all.onsuccess = () => ok(all.result);
    });
    idb.close();
    return { stores, profiles: rows.map((p) => [p.id, p.name, p.exam, p.layout]) };
  });
  expect(schema).toEqual({
    stores: {
      keystats: {
        keyPath: "id",
        autoIncrement: false,
        indexes: [["[profileId+layout]", ["profileId", "layout"], false], ["profileId", "profileId", false]],
      },
      profiles: { keyPath: "id", autoIncrement: true, indexes: [["name", "name", false]] },
      results: {
        keyPath: "id",
        autoIncrement: true,
        indexes: [
          ["[profileId+layout+test]", ["profileId", "layout", "test"], false],
          ["[profileId+ts]", ["profileId", "ts"], false],
          ["profileId", "profileId", false],
          ["ts", "ts", false],
        ],
      },
    },
    profiles: [[1, "Guest", "general", "remington"]],
  });

  // Coming back finds the same Guest instead of making another.
  await page.reload();
  await firstGuestMade(page);
  const count = await page.evaluate(async () => {
    const idb = await window.openZendravaRaw();
    const n = await new Promise<number>((ok) => {
      const c = idb.transaction("profiles").objectStore("profiles").count();
      c.onsuccess = () => ok(c.result);
    });
    idb.close();
    return n;
  });
  expect(count).toBe(1);
  expectNoErrors(pageErrors);
});

test('"zv:profile" makes every view read the active profile again', async ({ page, pageErrors }) => {
  await page.goto("/");
  await firstGuestMade(page);
  await page.evaluate(async () => {
    const idb = await window.openZendravaRaw();
    await new Promise<void>((ok, fail) => {
      const tx = idb.transaction("profiles", "readwrite");
      tx.objectStore("profiles").add({ name: "Asha", exam: "general", layout: "inscript", createdAt: Date.now() });
      tx.oncomplete = () => ok();
      tx.onerror = () => fail(tx.error);
    });
    idb.close();
  });

  await page.evaluate(() => localStorage.setItem("zv:activeProfile", "2"));
  await page.evaluate(() => window.dispatchEvent(new Event("zv:profile")));
  await expect(chip(page)).toHaveAttribute("aria-label", "Account: Asha");

  // A stored id that names no profile falls back to the lowest-id one and repairs the key.
  await page.evaluate(() => {
    localStorage.setItem("zv:activeProfile", "junk");
    window.dispatchEvent(new Event("zv:profile"));
  });
  await expect(chip(page)).toHaveAttribute("aria-label", "Account: Guest");
  await expect.poll(() => activeId(page)).toBe("1");
  expectNoErrors(pageErrors);
});

test("a live view redraws when a finished test is saved", async ({ page, pageErrors }) => {
  // Ten words typed key by key take a while on a busy machine.
  test.setTimeout(90_000);
  await page.goto("/practice");
  await firstGuestMade(page);
  await page.getByRole("group", { name: "Keyboard layout" }).getByRole("button", { name: "English" }).click();
  await page.getByRole("tab", { name: "words", exact: true }).click();
  await page.getByRole("group", { name: "Test length", exact: true }).getByRole("button", { name: "10", exact: true }).click();
  const yourKeys = page.locator(".mode-panel__keys");
  await expect(yourKeys).toContainText("Type a test to see how fast and accurate each key is.");

  await expect(page.locator(".sheet__meta .live-timer")).toHaveText("0/10 words");
  const words = await page.locator(".words .w").allTextContents();
  for (const word of words.slice(0, 10)) {
    for (const key of keysForWord("english", word)) await page.keyboard.press(key);
    await page.keyboard.press("Space");
  }
  await expect(page.getByRole("region", { name: "Test result" })).toBeVisible();

  // Nothing reloads the page: the statistics view follows the database by itself.
  const strip = yourKeys.getByRole("list", { name: "Keys by confidence" });
  await expect(strip).toBeVisible();
  const typed = new Set(words.slice(0, 10).join(""));
  await expect(strip.getByRole("listitem")).toHaveCount(typed.size);
  const stored = await page.evaluate(async () => {
    const idb = await window.openZendravaRaw();
    const rows = await new Promise<{ token: string }[]>((ok) => {
      const all = idb.transaction("keystats").objectStore("keystats").getAll();
      all.onsuccess = () => ok(all.result);
    });
    idb.close();
    return rows.map((r) => r.token).sort();
  });
  expect(stored).toEqual([...typed].sort());
  expectNoErrors(pageErrors);
});
