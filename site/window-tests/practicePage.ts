// Steps on the practice page shared by the window tests and the real-window benchmark, and the
// X tools they press keys with (xdotool sends real key events through the X server).
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, statSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import type { Session } from "./driver";

const repoRoot = fileURLToPath(new URL("../..", import.meta.url));

const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

/** Clicks the button of a labelled group that shows `text`, once it is there. */
export async function clickButton(app: Session, group: string, text: string): Promise<void> {
  await app.waitFor(
    (g: string, t: string) =>
      Array.from(document.querySelectorAll(`[aria-label="${g}"] button`)).some((b) => b.textContent?.trim() === t),
    15_000,
    group,
    text,
  );
  await app.run(
    (g: string, t: string) =>
      Array.from(document.querySelectorAll<HTMLButtonElement>(`[aria-label="${g}"] button`))
        .find((x) => x.textContent?.trim() === t)
        ?.click(),
    group,
    text,
  );
}

/**
 * Opens the practice page on English words with the given test length, in the inline view
 * (from the app's own origin, or another that serves the same pages).
 */
export async function englishWordsTest(app: Session, mode: "words" | "time", limit: string, origin = ""): Promise<void> {
  await app.navigate(`${origin}/practice`);
  await app.waitFor(() => !!document.querySelector(".sheet[role=textbox]"), 20_000);
  await app.waitFor(() => !!document.querySelector(".chip-profile"), 20_000);
  await sleep(500);
  await clickButton(app, "Keyboard layout", "English");
  await app.waitFor(() => !!document.querySelector('.bench[data-lang="en"]'), 15_000);
  await app.run(() =>
    Array.from(document.querySelectorAll<HTMLElement>('[role="tab"]'))
      .find((t) => t.textContent?.trim() === "words")
      ?.click(),
  );
  await clickButton(app, "Test length type", mode);
  await clickButton(app, "Test length", limit);
  // Let the restart for the last choice bring its words.
  await sleep(800);
}

export const sheetWords = (app: Session) =>
  app.run(() => Array.from(document.querySelectorAll(".words .w"), (w) => w.textContent ?? ""));

/** Waits until the page stands still: the test's first key scrolls the sheet into view smoothly. */
export async function scrollSettled(app: Session): Promise<void> {
  for (let last = -1, now = await app.run(() => window.scrollY); now !== last; ) {
    await sleep(300);
    [last, now] = [now, await app.run(() => window.scrollY)];
  }
}

export function xdotool(...args: string[]): string {
  return execFileSync("xdotool", args, { encoding: "utf8" }).trim();
}

/** The X window of a mapped top-level window with this title. */
export async function windowOf(name: string, timeoutMs = 20_000): Promise<string> {
  const end = Date.now() + timeoutMs;
  for (;;) {
    try {
      const ids = xdotool("search", "--onlyvisible", "--name", `^${name}$`).split("\n").filter(Boolean);
      if (ids.length) return ids[ids.length - 1];
    } catch {
      // not mapped yet
    }
    if (Date.now() > end) throw new Error(`no window named ${name}`);
    await sleep(100);
  }
}

/**
 * Types lower-case letters and spaces through the X server, one key press every `gapMs` on a
 * fixed schedule (scripts/bench/tools/keypace.c, built on first use), into the focused window.
 */
export function typePaced(gapMs: number, text: string): void {
  const source = path.join(repoRoot, "scripts", "bench", "tools", "keypace.c");
  const tool = path.join(repoRoot, "build", "bench", "keypace");
  if (!existsSync(tool) || statSync(tool).mtimeMs < statSync(source).mtimeMs) {
    mkdirSync(path.dirname(tool), { recursive: true });
    execFileSync("cc", ["-O2", "-o", tool, source, "-lX11", "-lXtst"]);
  }
  execFileSync(tool, [String(gapMs), text]);
}
