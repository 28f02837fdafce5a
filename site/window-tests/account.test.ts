// The account page in the real window: a backup downloaded lands in the Downloads folder under its
// name (a second one the same day gets a new name, the first is kept), and restoring that file
// through the page's file input makes a new active profile that the header chip follows.
import { existsSync, readFileSync, readdirSync } from "node:fs";
import path from "node:path";
import { expect, test } from "vitest";
import { setUpWindow, type Session } from "./driver";

const win = setUpWindow();

const chipSays = (label: string) => document.querySelector("a.chip-profile")?.getAttribute("aria-label") === label;
const rowNames = () => [...document.querySelectorAll(".profile-row__name")].map((n) => n.textContent);

/** Types text into the focused field key by key. */
async function type(app: Session, text: string) {
  await app.press(...[...text].map((c) => (c === " " ? "Space" : c)));
}

/** Waits for a complete file of this name in the Downloads folder and returns its text. */
async function downloaded(name: string): Promise<string> {
  const file = path.join(win.driver.profile.downloads, name);
  const deadline = Date.now() + 10_000;
  while (!existsSync(file)) {
    if (Date.now() > deadline) throw new Error(`no ${name}; the folder has ${readdirSync(win.driver.profile.downloads).join(", ")}`);
    await new Promise((r) => setTimeout(r, 100));
  }
  return readFileSync(file, "utf8");
}

test("a backup downloads into the Downloads folder and restores as a new active profile", async () => {
  const app = win.app;
  await app.navigate("/account");
  await app.waitFor(() => document.querySelectorAll(".profile-row").length === 1, 15_000);

  // A new profile through the form, then one finished test for it.
  await app.click("#pf-name");
  await type(app, "Ravi Kumar");
  await app.press("Enter");
  await app.waitFor(chipSays, 10_000, "Account: Ravi Kumar");
  await app.run(
    () =>
      new Promise<void>((resolve, reject) => {
        const open = indexedDB.open("zendrava");
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const tx = open.result.transaction("results", "readwrite");
          tx.objectStore("results").add({
            profileId: 2, ts: 1_772_000_000_000, layout: "remington", kind: "practice", source: "words", test: "Words",
            lesson: null, secs: 60, netWpm: 31, grossWpm: 33, accuracy: 97.5, kdph: 9900, words: 31, correctWords: 31,
            keystrokes: 165, errors: 4, marks: null, consistency: 81,
          });
          tx.oncomplete = () => {
            open.result.close();
            resolve();
          };
          tx.onerror = () => reject(tx.error);
        };
      }),
  );

  // The page learns of rows written behind its back only when it loads again.
  await app.navigate("/account");
  await app.waitFor(() => document.querySelectorAll(".profile-row__meta")[1]?.textContent === "Remington · RSSB Hindi · 1 tests");

  // Ravi's row is the second and the active one: its first button is "Download backup".
  const download = "li.profile-row:nth-of-type(2) .actions button:nth-of-type(1)";
  const date = new Date().toISOString().slice(0, 10);
  const name = `zendrava-ravi-kumar-${date}.json`;
  await app.click(download);
  const first = await downloaded(name);
  expect(JSON.parse(first)).toMatchObject({ app: "zendrava", profile: { id: 2, name: "Ravi Kumar" }, results: [{ netWpm: 31 }] });
  expect(first).not.toContain("\n");

  await app.click(download);
  const second = await downloaded(`zendrava-ravi-kumar-${date} (1).json`);
  expect(JSON.parse(second).profile).toEqual(JSON.parse(first).profile);
  expect(readFileSync(path.join(win.driver.profile.downloads, name), "utf8")).toBe(first);

  // Back to Guest, then the restore: the file input gets the downloaded file.
  await app.click("li.profile-row:nth-of-type(1) .actions button:nth-of-type(1)");
  await app.waitFor(chipSays, 10_000, "Account: Guest");
  await app.chooseFile('input[type="file"]', path.join(win.driver.profile.downloads, name));
  await app.waitFor(chipSays, 10_000, "Account: Ravi Kumar (imported)");
  expect(await app.run(rowNames)).toEqual(["Guest", "Ravi Kumar", "Ravi Kumar (imported) · active"]);
  expect(await app.run(() => document.querySelector('[role="status"]')?.textContent)).toBe("Backup restored as a new profile.");
  // The restored profile brought its test along.
  await app.waitFor(() => document.querySelectorAll(".profile-row__meta")[2]?.textContent === "Remington · RSSB Hindi · 1 tests");
});
