// A download that a page starts (the profile backup is a blob: link clicked by a script) is
// saved in the Downloads folder under its suggested name and never overwrites a file.
import { existsSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { expect, test } from "vitest";
import { setUpWindow } from "./driver";

const win = setUpWindow();

/** Starts a download the way the account page does and waits for the file to be complete. */
async function download(name: string, text: string): Promise<string> {
  const before = new Set(readdirSync(win.driver.profile.downloads));
  await win.app.run(
    (fileName: string, body: string) => {
      const url = URL.createObjectURL(new Blob([body], { type: "application/json" }));
      const link = document.createElement("a");
      link.href = url;
      link.download = fileName;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 5000);
    },
    name,
    text,
  );
  const deadline = Date.now() + 10_000;
  for (;;) {
    // WebKit writes to a partial file first and renames it when done.
    const added = readdirSync(win.driver.profile.downloads).filter((f) => !before.has(f) && !f.endsWith(".wkdownload"));
    if (added.length === 1 && readFileSync(path.join(win.driver.profile.downloads, added[0]), "utf8") === text) return added[0];
    if (Date.now() > deadline) throw new Error(`no download appeared; folder has ${readdirSync(win.driver.profile.downloads).join(", ")}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

test("saves under the suggested name and numbers a second file instead of overwriting", async () => {
  const page = await win.app.url();
  expect(await download("zendrava-backup-guest.json", '{"n":1}')).toBe("zendrava-backup-guest.json");
  expect(await download("zendrava-backup-guest.json", '{"n":2}')).toBe("zendrava-backup-guest (1).json");
  writeFileSync(path.join(win.driver.profile.downloads, "zendrava-backup-guest (2).json"), "mine");
  expect(await download("zendrava-backup-guest.json", '{"n":3}')).toBe("zendrava-backup-guest (3).json");
  expect(readFileSync(path.join(win.driver.profile.downloads, "zendrava-backup-guest.json"), "utf8")).toBe('{"n":1}');
  expect(readFileSync(path.join(win.driver.profile.downloads, "zendrava-backup-guest (2).json"), "utf8")).toBe("mine");
  expect(await win.app.url()).toBe(page); // the page is told nothing and stays where it was
});

test("reduces a suggested path to a plain file name inside the Downloads folder", async () => {
  expect(await download("../../escape.json", "x")).toBe("escape.json");
  expect(existsSync(path.join(win.driver.profile.root, "escape.json"))).toBe(false);
  expect(await download(".hidden-name.json", "y")).toBe("hidden-name.json");
});

test("a suggested name with a line break is still a download, never the raw file in the window", async () => {
  const page = await win.app.url();
  // WebKit drops such a download attribute, so the link would open the blob in the window; the
  // shell saves it instead, under a plain name of its own.
  expect(await download("zendrava-backup\r\nguest.json", '{"n":4}')).toMatch(/^[^\r\n/]+$/);
  await new Promise((r) => setTimeout(r, 500));
  expect(await win.app.url()).toBe(page);
  expect(await win.app.run(() => document.getElementById("main") !== null)).toBe(true);
});
