// The account page in the browser: profiles made, switched, protected, deleted with Undo over a
// fake clock, backed up to a file and restored, with the texts a learner reads.
import { readFileSync, rmSync, writeFileSync } from "node:fs";
import type { Page } from "@playwright/test";
import { expect, expectNoErrors, test } from "./fixtures";
import { storedRows } from "./storeRows";

const T = {
  nameMissing: "Give the profile a name, even just your first name.",
  pinShape: "A PIN is 4 to 6 digits, or leave it empty.",
  pinMismatch: "That PIN doesn’t match. Try again.",
  notBackup: "This file isn’t a Zendrava backup.",
  restored: "Backup restored as a new profile.",
};

declare global {
  interface Window {
    revokedUrls: string[];
  }
}

interface Seed {
  name: string;
  pin?: string;
  layout?: string;
  exam?: string;
  tests?: number;
}

const chip = (page: Page) => page.locator("a.chip-profile");
const activeId = (page: Page) => page.evaluate(() => localStorage.getItem("zv:activeProfile"));
const rows = (page: Page) => page.locator(".profile-row");
const escaped = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
/** The row of the profile with this name, whatever its " · active" and " · PIN" marks. */
const row = (page: Page, name: string) =>
  rows(page).filter({ has: page.locator(".profile-row__name", { hasText: new RegExp(`^${escaped(name)}( ·|$)`) }) });
/** The name lines of the list, for a retrying check: the list follows the database a moment later. */
const names = (page: Page) => page.locator(".profile-row__name");
const prompt = (page: Page) => page.locator("form.card").filter({ has: page.locator("#pin-try") });
const addForm = (page: Page) => page.locator("form.form-grid");
const toast = (page: Page) => page.locator(".toast");
const restoreStatus = (page: Page) => page.locator("section").filter({ hasText: "Move progress" }).getByRole("status");

/**
 * Opens the account page on a database holding Guest (id 1, made by the page itself) and the given
 * profiles (ids 2, 3, …), each with its number of tests and one statistics row per test.
 * The clock is fake from the start; it moves only when a test moves it.
 */
async function openAccount(page: Page, seeds: Seed[] = []) {
  await page.clock.install({ time: new Date("2026-03-01T09:00:00Z") });
  await page.goto("/account");
  await expect.poll(() => activeId(page)).toBe("1");
  await expect(rows(page)).toHaveCount(1);
  if (seeds.length > 0) {
    await page.evaluate(async (list) => {
      const hash = async (pin: string, salt: string) => {
        const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", new TextEncoder().encode(salt + pin)));
        return [...digest].map((b) => b.toString(16).padStart(2, "0")).join("");
      };
      const records: Record<string, unknown>[] = [];
      for (const s of list) {
        const salt = "0f0e0d0c-0b0a-4908-8706-050403020100";
        records.push({
          name: s.name, exam: s.exam ?? "general", layout: s.layout ?? "remington", createdAt: 1,
          ...(s.pin ? { pinSalt: salt, pinHash: await hash(s.pin, salt) } : {}),
        });
      }
      await new Promise<void>((resolve, reject) => {
        const open = indexedDB.open("zendrava");
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const idb = open.result;
          const tx = idb.transaction(["profiles", "results", "keystats"], "readwrite");
          records.forEach((record, i) => {
            const profileId = i + 2;
            tx.objectStore("profiles").add(record);
            for (let n = 0; n < (list[i].tests ?? 0); n++) {
              tx.objectStore("results").add({
                profileId, ts: 1_772_000_000_000 + n, layout: "remington", kind: "practice", source: "words", test: "Words",
                lesson: null, secs: 60, netWpm: 30, grossWpm: 32, accuracy: 96.5, kdph: 9600, words: 30, correctWords: 29,
                keystrokes: 160, errors: 6, marks: null, consistency: 80,
              });
              const token = "asdfghjkl"[n % 9];
              tx.objectStore("keystats").put({ id: `${profileId}|remington|${token}`, profileId, layout: "remington", token, hit: 1, miss: 0, n: 0 });
            }
          });
          tx.oncomplete = () => {
            idb.close();
            resolve();
          };
          tx.onerror = () => reject(tx.error);
        };
      });
    }, seeds);
    await page.reload();
    await expect(rows(page)).toHaveCount(1 + seeds.length);
  }
}

async function typeInto(page: Page, label: string, text: string) {
  const field = page.getByLabel(label, { exact: true });
  await field.click();
  await field.press("ControlOrMeta+KeyA");
  await field.press("Backspace");
  if (text) await field.pressSequentially(text);
}

const profilesStored = async (page: Page) => (await storedRows(page, "profiles")).map((p) => [p.id, p.name]);

test("the profile chip, the menu and the footer lead to the account page", async ({ page, pageErrors }) => {
  await page.goto("/practice");
  await chip(page).click();
  await expect(page).toHaveURL(/\/account$/);
  await expect(page.getByRole("heading", { level: 1 })).toHaveText("Account");
  await page.goto("/exams");
  await page.getByRole("contentinfo").getByRole("link", { name: "Backup progress" }).click();
  await expect(page.getByRole("heading", { level: 2, name: "Profiles on this computer" })).toBeVisible();
  await page.setViewportSize({ width: 700, height: 800 });
  await page.goto("/");
  await page.getByLabel("Menu").click();
  await page.locator(".slab__menu-list").getByRole("link", { name: "Account" }).click();
  await expect(page.getByRole("heading", { level: 2, name: "Move progress to another computer" })).toBeVisible();
  expectNoErrors(pageErrors);
});

test.describe("profiles", () => {
  test("shows every profile with its layout, exam and tests; the active one has no Switch", async ({ page, pageErrors }) => {
    await openAccount(page, [
      { name: "Asha", layout: "inscript", exam: "rssb-ldc-typing-test", tests: 1 },
      { name: "Ravi", layout: "english", exam: "no-such-exam", pin: "1234", tests: 3 },
      { name: "😀 Smiley", layout: "dvorak" },
    ]);
    await expect(page).toHaveTitle("Account and profiles · Zendrava");
    await expect(page.getByRole("heading", { level: 1 })).toHaveText("Account");
    await expect(names(page)).toHaveText(["Guest · active", "Asha", "Ravi · PIN", "😀 Smiley"]);
    expect(await page.locator(".profile-row__meta").allTextContents()).toEqual([
      "Remington · General practice · 0 tests",
      "InScript · RSSB Hindi · 1 tests",
      "English · General · 3 tests",
      " · General practice · 0 tests",
    ]);
    expect(await page.locator(".profile-row .avatar").allTextContents()).toEqual(["G", "A", "R", "😀"]);
    await expect(row(page, "Guest").getByRole("button")).toHaveText(["Download backup", "Delete"]);
    await expect(row(page, "Asha").getByRole("button")).toHaveText(["Switch", "Download backup", "Delete"]);
    // The PIN fields never show what is typed.
    for (const field of [page.getByLabel("PIN (optional)")]) {
      await expect(field).toHaveAttribute("type", "password");
      await expect(field).toHaveAttribute("inputmode", "numeric");
      await expect(field).toHaveAttribute("autocomplete", "off");
    }
    expectNoErrors(pageErrors);
  });

  test("creates profiles with and without a PIN; each becomes active at once", async ({ page, pageErrors }) => {
    await openAccount(page);
    await page.getByLabel("Preparing for").selectOption({ label: "High Court Hindi" });
    await page.getByLabel("Layout").selectOption({ label: "InScript" });
    await typeInto(page, "Name", "  Asha Devi  ");
    await page.getByLabel("Name").press("Enter");
    await expect(chip(page)).toHaveAttribute("aria-label", "Account: Asha Devi");
    await expect(row(page, "Asha Devi")).toContainText("InScript · High Court Hindi · 0 tests");
    // Name and PIN are emptied; the choices stay for the next profile.
    await expect(page.getByLabel("Name")).toHaveValue("");
    await expect(page.getByLabel("Preparing for")).toHaveValue("rajasthan-high-court-ldc-typing-test");
    await expect(page.getByLabel("Layout")).toHaveValue("inscript");

    await typeInto(page, "Name", "Ravi");
    await typeInto(page, "PIN (optional)", "0000");
    await page.getByRole("button", { name: "Create profile" }).click();
    await expect(chip(page)).toHaveAttribute("aria-label", "Account: Ravi");
    await expect(page.getByLabel("PIN (optional)")).toHaveValue("");
    await expect(names(page)).toHaveText(["Guest", "Asha Devi", "Ravi · active · PIN"]);

    const stored = await storedRows(page, "profiles");
    expect(stored[1]).toEqual({ id: 2, name: "Asha Devi", exam: "rajasthan-high-court-ldc-typing-test", layout: "inscript", createdAt: expect.any(Number) });
    const ravi = stored[2] as { pinSalt: string; pinHash: string };
    expect(ravi.pinSalt).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    const expected = await page.evaluate(async (salt) => {
      const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", new TextEncoder().encode(`${salt}0000`)));
      return [...digest].map((b) => b.toString(16).padStart(2, "0")).join("");
    }, ravi.pinSalt);
    expect(ravi.pinHash).toBe(expected);
    expect(JSON.stringify(stored)).not.toContain('"0000"');
    expect(await activeId(page)).toBe("3");
    expectNoErrors(pageErrors);
  });

  test("refuses a blank name and a PIN that is not 4 to 6 digits, keeping what was typed", async ({ page }) => {
    await openAccount(page);
    const error = addForm(page).getByRole("alert");
    const name = page.getByLabel("Name");

    await typeInto(page, "Name", "   ");
    await typeInto(page, "PIN (optional)", "12");
    await page.getByRole("button", { name: "Create profile" }).click();
    await expect(error).toHaveText(T.nameMissing); // the name is checked first
    await expect(name).toHaveAttribute("aria-invalid", "true");

    for (const pin of ["123", "1234567", "12a4", "12 34", "१२३४"]) {
      await typeInto(page, "Name", "Mina");
      await typeInto(page, "PIN (optional)", pin);
      await page.getByLabel("PIN (optional)").press("Enter");
      await expect(error).toHaveText(T.pinShape);
      await expect(name).not.toHaveAttribute("aria-invalid", "true");
      await expect(page.getByLabel("PIN (optional)")).toHaveValue(pin);
    }
    await expect(name).toHaveValue("Mina");
    expect(await profilesStored(page)).toEqual([[1, "Guest"]]);

    await typeInto(page, "PIN (optional)", "");
    await page.getByLabel("Name").press("Enter");
    await expect(error).toHaveCount(0);
    await expect(chip(page)).toHaveAttribute("aria-label", "Account: Mina");
  });

  test("switches at once to a profile without a PIN, and through the PIN prompt to one with", async ({ page, pageErrors }) => {
    await openAccount(page, [{ name: "Asha" }, { name: "Ravi", pin: "4321" }, { name: "Mina", pin: "2468" }]);
    await row(page, "Asha").getByRole("button", { name: "Switch" }).click();
    await expect(chip(page)).toHaveAttribute("aria-label", "Account: Asha");
    await expect(row(page, "Asha")).toContainText("Asha · active");

    // A wrong PIN: the message is in the prompt, which stays open with what was typed.
    await row(page, "Ravi").getByRole("button", { name: "Switch" }).click();
    await expect(prompt(page)).toContainText("PIN for Ravi");
    await expect(page.locator("#pin-try")).toBeFocused();
    await expect(page.locator("#pin-try")).toHaveAttribute("type", "password");
    await expect(page.locator("#pin-try")).toHaveAttribute("inputmode", "numeric");
    await expect(page.locator("#pin-try")).toHaveAttribute("autocomplete", "off");
    await page.keyboard.press("Digit1");
    await page.keyboard.press("Digit1");
    await page.keyboard.press("Digit1");
    await page.keyboard.press("Digit1");
    await page.keyboard.press("Enter");
    await expect(prompt(page).getByRole("alert")).toHaveText(T.pinMismatch);
    await expect(addForm(page).getByRole("alert")).toHaveCount(0);
    await expect(page.locator("#pin-try")).toHaveValue("1111");
    expect(await activeId(page)).toBe("2");

    // The prompt moves to another profile: emptied, the message gone.
    await row(page, "Mina").getByRole("button", { name: "Switch" }).click();
    await expect(prompt(page)).toContainText("PIN for Mina");
    await expect(page.locator("#pin-try")).toHaveValue("");
    await expect(prompt(page).getByRole("alert")).toHaveCount(0);

    // Cancel closes it with nothing changed.
    await page.locator("#pin-try").pressSequentially("9999");
    await page.keyboard.press("Enter");
    await expect(prompt(page).getByRole("alert")).toHaveText(T.pinMismatch);
    await prompt(page).getByRole("button", { name: "Cancel" }).click();
    await expect(prompt(page)).toHaveCount(0);
    expect(await activeId(page)).toBe("2");

    // The right PIN opens the profile and closes the prompt.
    await row(page, "Ravi").getByRole("button", { name: "Switch" }).click();
    await page.locator("#pin-try").pressSequentially("4321");
    await prompt(page).getByRole("button", { name: "Open profile" }).click();
    await expect(prompt(page)).toHaveCount(0);
    await expect(chip(page)).toHaveAttribute("aria-label", "Account: Ravi");
    await expect(names(page)).toHaveText(["Guest", "Asha", "Ravi · active · PIN", "Mina · PIN"]);
    expectNoErrors(pageErrors);
  });
});

test.describe("deleting", () => {
  test("Undo within six seconds keeps everything; without it the profile and its data go after six seconds", async ({ page, pageErrors }) => {
    await openAccount(page, [{ name: "Asha", tests: 2 }, { name: "Ravi", tests: 3 }]);
    await page.clock.pauseAt(new Date("2026-03-01T09:01:00Z"));

    await row(page, "Asha").getByRole("button", { name: "Delete" }).click();
    await expect(toast(page)).toHaveText(/^Deleted Asha\.\s*Undo$/);
    await expect(toast(page)).toHaveAttribute("role", "status");
    await expect(names(page)).toHaveText(["Guest · active", "Ravi"]);
    await page.clock.runFor(5000);
    await toast(page).getByRole("button", { name: "Undo" }).click();
    await expect(toast(page)).toHaveCount(0);
    await expect(names(page)).toHaveText(["Guest · active", "Asha", "Ravi"]);
    await page.clock.runFor(10_000);
    expect(await profilesStored(page)).toEqual([[1, "Guest"], [2, "Asha"], [3, "Ravi"]]);

    await row(page, "Asha").getByRole("button", { name: "Delete" }).click();
    await page.clock.runFor(5900);
    expect((await storedRows(page, "results")).length).toBe(5);
    await page.clock.runFor(200);
    await expect(toast(page)).toHaveCount(0);
    await expect.poll(() => profilesStored(page)).toEqual([[1, "Guest"], [3, "Ravi"]]);
    expect((await storedRows(page, "results")).map((r) => r.profileId)).toEqual([3, 3, 3]);
    expect((await storedRows(page, "keystats")).map((s) => s.profileId)).toEqual([3, 3, 3]);
    await expect(names(page)).toHaveText(["Guest · active", "Ravi"]);
    expect(await activeId(page)).toBe("1");
    expectNoErrors(pageErrors);
  });

  test("a second deletion carries out the first at once; leaving the page does not cancel the wait", async ({ page }) => {
    await openAccount(page, [{ name: "Asha" }, { name: "Ravi" }]);
    await page.clock.pauseAt(new Date("2026-03-01T09:01:00Z"));
    await row(page, "Asha").getByRole("button", { name: "Delete" }).click();
    await row(page, "Ravi").getByRole("button", { name: "Delete" }).click();
    await expect(toast(page)).toContainText("Deleted Ravi.");
    await expect.poll(() => profilesStored(page)).toEqual([[1, "Guest"], [3, "Ravi"]]);

    await page.getByRole("link", { name: "Practice", exact: true }).first().click();
    await expect(page).toHaveURL(/\/practice/);
    await page.clock.runFor(6000);
    await expect.poll(() => profilesStored(page)).toEqual([[1, "Guest"]]);
  });

  test("deleting the active profile makes the lowest profile without a PIN active", async ({ page }) => {
    await openAccount(page, [{ name: "Locked", pin: "1234" }, { name: "Asha" }, { name: "Ravi" }]);
    await page.clock.pauseAt(new Date("2026-03-01T09:01:00Z"));
    await row(page, "Ravi").getByRole("button", { name: "Switch" }).click();
    await expect(chip(page)).toHaveAttribute("aria-label", "Account: Ravi");
    await row(page, "Guest").getByRole("button", { name: "Delete" }).click(); // not active: nothing else changes
    await row(page, "Ravi").getByRole("button", { name: "Delete" }).click(); // carries out Guest's at once
    await page.clock.runFor(6000);
    await expect(chip(page)).toHaveAttribute("aria-label", "Account: Asha");
    expect(await activeId(page)).toBe("3");
    await expect(names(page)).toHaveText(["Locked · PIN", "Asha · active"]);
  });

  test("deleting the last open profile leaves only PIN profiles: a new Guest is made, never a PIN profile opened", async ({ page }) => {
    await openAccount(page, [{ name: "Locked", pin: "1234" }]);
    await page.clock.pauseAt(new Date("2026-03-01T09:01:00Z"));
    await row(page, "Guest").getByRole("button", { name: "Delete" }).click();
    await page.clock.runFor(6000);
    await expect.poll(() => profilesStored(page)).toEqual([[2, "Locked"], [3, "Guest"]]);
    await expect.poll(() => activeId(page)).toBe("3");
    await expect(names(page)).toHaveText(["Locked · PIN", "Guest · active"]);
  });

  test("deleting the only profile makes a new Guest with the next id", async ({ page, pageErrors }) => {
    await openAccount(page);
    await page.clock.pauseAt(new Date("2026-03-01T09:01:00Z"));
    await row(page, "Guest").getByRole("button", { name: "Delete" }).click();
    await expect(names(page)).toHaveText([]);
    await page.clock.runFor(6000);
    await expect.poll(() => profilesStored(page)).toEqual([[2, "Guest"]]);
    await expect(names(page)).toHaveText(["Guest · active"]);
    const [guest] = await storedRows(page, "profiles");
    expect(guest).toMatchObject({ layout: "remington", exam: "general" });
    expectNoErrors(pageErrors);
  });

  test("a protected profile that is not open asks its PIN before Delete and before Download backup", async ({ page }) => {
    await openAccount(page, [{ name: "Ravi", pin: "4321", tests: 1 }]);
    await page.clock.pauseAt(new Date("2026-03-01T09:01:00Z"));
    let downloads = 0;
    page.on("download", () => void downloads++);

    await row(page, "Ravi").getByRole("button", { name: "Download backup" }).click();
    await expect(prompt(page)).toContainText("PIN for Ravi");
    // The same prompt as for switching, with the same buttons.
    await expect(prompt(page).getByRole("button")).toHaveText(["Open profile", "Cancel"]);
    await page.locator("#pin-try").pressSequentially("0000");
    await page.keyboard.press("Enter");
    await expect(prompt(page).getByRole("alert")).toHaveText(T.pinMismatch);
    await prompt(page).getByRole("button", { name: "Cancel" }).click();

    await row(page, "Ravi").getByRole("button", { name: "Delete" }).click();
    await expect(prompt(page)).toContainText("PIN for Ravi");
    await expect(prompt(page).getByRole("button")).toHaveText(["Open profile", "Cancel"]);
    await expect(toast(page)).toHaveCount(0);
    await page.locator("#pin-try").pressSequentially("1111");
    await page.keyboard.press("Enter");
    await expect(prompt(page).getByRole("alert")).toHaveText(T.pinMismatch);
    await page.clock.runFor(7000);
    await expect(names(page)).toHaveText(["Guest · active", "Ravi · PIN"]);
    expect(downloads).toBe(0);

    // The right PIN deletes, and the prompt closes with the deletion.
    await page.locator("#pin-try").fill("");
    await page.locator("#pin-try").pressSequentially("4321");
    await page.keyboard.press("Enter");
    await expect(prompt(page)).toHaveCount(0);
    await expect(toast(page)).toContainText("Deleted Ravi.");
    await page.clock.runFor(6000);
    await expect.poll(() => profilesStored(page)).toEqual([[1, "Guest"]]);
  });

  test("the PIN prompt closes when its profile is deleted from another window", async ({ page, context }) => {
    await openAccount(page, [{ name: "Ravi", pin: "4321" }, { name: "Asha" }]);
    await row(page, "Ravi").getByRole("button", { name: "Switch" }).click();
    await expect(prompt(page)).toContainText("PIN for Ravi");

    const other = await context.newPage();
    await other.goto("/account");
    await row(other, "Ravi").getByRole("button", { name: "Delete" }).click();
    await other.locator("#pin-try").pressSequentially("4321");
    await other.keyboard.press("Enter");
    await other.clock.runFor(6000);
    await expect.poll(() => profilesStored(other)).toEqual([[1, "Guest"], [3, "Asha"]]);
    await other.close();

    await expect(prompt(page)).toHaveCount(0);
    await expect(names(page)).toHaveText(["Guest · active", "Asha"]);
  });
});

test.describe("backup and restore", () => {
  test("a backup is named by the profile and the UTC date and restores as a new active profile", async ({ page, pageErrors }) => {
    await page.addInitScript(() => {
      window.revokedUrls = [];
      const revoke = URL.revokeObjectURL;
      URL.revokeObjectURL = (url) => (window.revokedUrls.push(url), revoke(url));
    });
    await openAccount(page, [{ name: "Ravi Kumar", layout: "english", pin: "4321", tests: 2 }]);
    // 00:30 on 2 March in India is still 1 March in UTC.
    await page.clock.pauseAt(new Date("2026-03-02T00:30:00+05:30"));
    await row(page, "Ravi Kumar").getByRole("button", { name: "Switch" }).click();
    await page.locator("#pin-try").pressSequentially("4321");
    await page.keyboard.press("Enter");
    await expect(chip(page)).toHaveAttribute("aria-label", "Account: Ravi Kumar");

    const [download] = await Promise.all([
      page.waitForEvent("download"),
      row(page, "Ravi Kumar").getByRole("button", { name: "Download backup" }).click(),
    ]);
    expect(download.suggestedFilename()).toBe("zendrava-ravi-kumar-2026-03-01.json");
    // The file's object URL lives on for a while after the click: WebKit may read it late.
    expect(await page.evaluate(() => window.revokedUrls)).toEqual([]);
    await page.clock.runFor(10_000);
    expect(await page.evaluate(() => window.revokedUrls)).toEqual([expect.stringMatching(/^blob:/)]);
    const file = test.info().outputPath("backup.json");
    await download.saveAs(file);
    const text = readFileSync(file, "utf8");
    expect(text).not.toContain("\n");
    const backup = JSON.parse(text);
    expect(Object.keys(backup)).toEqual(["app", "version", "exportedAt", "profile", "results", "keystats"]);
    expect(backup).toMatchObject({ app: "zendrava", version: 1, profile: { id: 2, name: "Ravi Kumar" } });
    expect(backup.results).toHaveLength(2);

    // The same file twice gives two profiles: the chooser's value is cleared after each read.
    for (const id of ["3", "4"]) {
      await page.locator('input[type="file"]').setInputFiles(file);
      await expect.poll(() => activeId(page)).toBe(id);
      await expect(restoreStatus(page)).toHaveText(T.restored);
    }
    await expect(names(page)).toHaveText(["Guest", "Ravi Kumar · PIN", "Ravi Kumar (imported) · PIN", "Ravi Kumar (imported) · active · PIN"]);
    await expect(chip(page)).toHaveAttribute("aria-label", "Account: Ravi Kumar (imported)");
    await expect(row(page, "Ravi Kumar (imported)").first()).toContainText("English · General practice · 2 tests");
    expectNoErrors(pageErrors);
  });

  const bad = (text: string) => ({ name: "bad.json", mimeType: "application/json", buffer: Buffer.from(text) });
  const good = (fields: Record<string, unknown> = {}) => ({
    app: "zendrava", version: 1,
    profile: { name: "Mina", exam: "general", layout: "english", createdAt: 1 },
    results: [{ ts: 1_772_000_000_000, layout: "english", kind: "practice", source: "words", test: "Words", lesson: null, secs: 60,
      netWpm: 30, grossWpm: 32, accuracy: 96.5, kdph: 9600, words: 30, correctWords: 29, keystrokes: 160, errors: 6, marks: null, consistency: 80 }],
    keystats: [{ layout: "english", token: "k", hit: 1, miss: 0, n: 0 }],
    ...fields,
  });
  const deep = (n: number) => "[".repeat(n) + "]".repeat(n);

  for (const [what, text, message] of [
    ["a JSON file of another program", JSON.stringify({ name: "settings", version: 3 }), T.notBackup],
    ["a list", "[1,2]", T.notBackup],
    ["text that is not JSON", "not json at all", /JSON/],
    ["a backup cut short", JSON.stringify(good()).slice(0, 60), /JSON/],
    ["a backup without results", JSON.stringify(good({ results: undefined })), "This backup file is damaged: the results are missing."],
    ["a result dated beyond any date", JSON.stringify(good({ results: [{ ...good().results[0], ts: 1e300 }] })), "This backup file is damaged: result 1 has an invalid ts."],
    ["a fractional hit count", JSON.stringify(good({ keystats: [{ layout: "english", token: "k", hit: 1.5, miss: 0, n: 0 }] })), "This backup file is damaged: key statistic 1 has an invalid hit."],
    ["a __proto__ token", JSON.stringify(good({ keystats: [{ layout: "english", token: "__proto__", hit: 1, miss: 0, n: 0 }] })), "This backup file is damaged: key statistic 1 names no key."],
    ["a backup nested far too deeply", `{"app":"zendrava","profile":{"name":"Mina","exam":"general","layout":"english","createdAt":1,"extra":${deep(200_000)}},"results":${deep(100_000)},"keystats":[]}`, "This backup file is damaged: result 1 is not a record."],
  ] as const) {
    test(`restore refuses ${what} and stores nothing`, async ({ page, pageErrors }) => {
      await openAccount(page);
      await page.locator('input[type="file"]').setInputFiles(bad(text));
      await expect(restoreStatus(page)).toHaveText(message);
      expect(await profilesStored(page)).toEqual([[1, "Guest"]]);
      expect(await storedRows(page, "results")).toEqual([]);
      expect(await activeId(page)).toBe("1");
      expectNoErrors(pageErrors);
    });
  }

  test("a poisoned profile is cleaned: unknown and nested fields dropped, broken key-path counts left out", async ({ page }) => {
    await openAccount(page);
    const poisoned = JSON.stringify(good({
      profile: { name: "Mina", exam: "general", layout: "english", createdAt: 1, admin: true, deep: "DEEP", keysOpen: { english: 2.5, inscript: 4 } },
    })).replace('"DEEP"', deep(100_000));
    await page.locator('input[type="file"]').setInputFiles(bad(poisoned));
    await expect(restoreStatus(page)).toHaveText(T.restored);
    const [, mina] = await storedRows(page, "profiles");
    expect(mina).toEqual({ id: 2, name: "Mina (imported)", exam: "general", layout: "english", createdAt: 1, keysOpen: { inscript: 4 } });
    await expect(chip(page)).toHaveAttribute("aria-label", "Account: Mina (imported)");
  });

  test("a file far larger than any backup is refused before it is read", async ({ page }) => {
    await openAccount(page);
    const file = test.info().outputPath("large.json");
    writeFileSync(file, Buffer.alloc(51 * 1024 * 1024, 0x20));
    try {
      await page.locator('input[type="file"]').setInputFiles(file);
      await expect(restoreStatus(page)).toHaveText("That file is too large to be a Zendrava backup.");
    } finally {
      rmSync(file, { force: true });
    }
    expect(await profilesStored(page)).toEqual([[1, "Guest"]]);
  });
});

test.describe("failures are said, never shown as success", () => {
  test("a profile that cannot be stored keeps the form as typed and says so", async ({ page }) => {
    await openAccount(page);
    await page.evaluate(() => {
      const add = IDBObjectStore.prototype.add;
      IDBObjectStore.prototype.add = function (this: IDBObjectStore, ...args: Parameters<IDBObjectStore["add"]>) {
        if (this.name === "profiles") throw new DOMException("the disk is full", "QuotaExceededError");
        return add.apply(this, args);
      };
    });
    await typeInto(page, "Name", "Asha");
    await typeInto(page, "PIN (optional)", "1234");
    await page.getByLabel("PIN (optional)").press("Enter");
    await expect(addForm(page).getByRole("alert")).toHaveText("The profile couldn’t be saved. Try again.");
    await expect(page.getByLabel("Name")).toHaveValue("Asha");
    await expect(page.getByLabel("PIN (optional)")).toHaveValue("1234");
    expect(await profilesStored(page)).toEqual([[1, "Guest"]]);
    expect(await activeId(page)).toBe("1");
    await expect(chip(page)).toHaveAttribute("aria-label", "Account: Guest");
  });

  test("a PIN that cannot be checked opens nothing and says so in the prompt", async ({ page }) => {
    await openAccount(page, [{ name: "Ravi", pin: "4321" }]);
    await page.evaluate(() => {
      SubtleCrypto.prototype.digest = () => Promise.reject(new DOMException("no digest here", "NotSupportedError"));
    });
    await row(page, "Ravi").getByRole("button", { name: "Switch" }).click();
    await page.locator("#pin-try").pressSequentially("4321");
    await page.keyboard.press("Enter");
    await expect(prompt(page).getByRole("alert")).toHaveText("The PIN couldn’t be checked. Try again.");
    expect(await activeId(page)).toBe("1");
    await expect(names(page)).toHaveText(["Guest · active", "Ravi · PIN"]);
  });

  test("a backup that cannot be offered starts no download and says so", async ({ page }) => {
    await openAccount(page);
    await page.evaluate(() => {
      URL.createObjectURL = () => {
        throw new DOMException("out of memory", "UnknownError");
      };
    });
    let downloads = 0;
    page.on("download", () => void downloads++);
    await row(page, "Guest").getByRole("button", { name: "Download backup" }).click();
    await expect(page.getByRole("status").filter({ hasText: "backup" })).toHaveText("The backup couldn’t be made. Try again.");
    expect(downloads).toBe(0);
  });

  test("a deletion that fails brings the row back, removes the toast and says so", async ({ page }) => {
    await openAccount(page, [{ name: "Asha", tests: 2 }]);
    await page.clock.pauseAt(new Date("2026-03-01T09:01:00Z"));
    await page.evaluate(() => {
      const refuse = (): never => {
        throw new DOMException("the database is closing", "InvalidStateError");
      };
      IDBObjectStore.prototype.delete = refuse;
      IDBCursor.prototype.delete = refuse;
    });
    await row(page, "Asha").getByRole("button", { name: "Delete" }).click();
    await expect(names(page)).toHaveText(["Guest · active"]);
    await page.clock.runFor(6000);
    await expect(toast(page)).toHaveCount(0);
    await expect(names(page)).toHaveText(["Guest · active", "Asha"]);
    await expect(page.getByRole("status").filter({ hasText: "Asha" })).toHaveText("Asha couldn’t be deleted, so the profile is back in the list.");
    expect(await profilesStored(page)).toEqual([[1, "Guest"], [2, "Asha"]]);
    expect((await storedRows(page, "results")).length).toBe(2);
  });
});
