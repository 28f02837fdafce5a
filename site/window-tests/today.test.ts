// The daily routine in the real desktop window: the warm-up stage typed with real key events to
// its report and note, then the progress page, reached through the header, showing that result.
import { describe, expect, test } from "vitest";
import { charChordsForWord } from "../e2e/keys";
import { setUpWindow } from "./driver";

const win = setUpWindow();

const hydrated = () => Object.keys(document).some((k) => k.startsWith("__reactContainer"));

describe("today and progress in the window", () => {
  test("one stage typed to its report, then its result on the progress page", async () => {
    const app = win.app;
    await app.navigate("/today");
    await app.waitFor(hydrated);
    await app.waitFor(() => document.querySelector(".today__start button")?.textContent === "Start today's session", 15_000);
    await app.waitFor(() => document.querySelector(".today__n")?.textContent === "0");
    await app.click(".today__start button");
    await app.waitFor(() => !!document.querySelector(".sheet[role=textbox]") && document.querySelectorAll(".words .w").length > 3, 15_000);
    await app.waitFor(() => document.querySelector(".today__stages li")?.getAttribute("data-state") === "now");
    // Let the test's words settle before reading them.
    await new Promise((r) => setTimeout(r, 500));
    const words = await app.run(() => Array.from(document.querySelectorAll(".words .w"), (w) => w.textContent ?? ""));

    // The sheet sits below the streak card and the stage list; the test scrolls it into view and
    // focuses it (printable keys anywhere on the page also move the focus there).
    await app.run(() => (document.querySelector(".sheet[role=textbox]") as HTMLElement).focus());
    for (const [i, word] of words.slice(0, 3).entries()) {
      await app.press(...charChordsForWord("remington", word), "Space");
      await app.waitFor(
        (n: number) => document.querySelectorAll(".words .w")[n]?.classList.contains("w--current") ?? false,
        5000,
        i + 1,
      );
    }
    // The warm-up is one timed minute.
    await app.waitFor(() => !!document.querySelector('[aria-label="Test result"]'), 75_000);
    const after = await app.run(() => ({
      note: document.querySelector(".report__note")?.textContent,
      next: document.querySelector(".report__note button")?.textContent,
      states: Array.from(document.querySelectorAll(".today__stages li"), (li) => li.getAttribute("data-state")),
    }));
    expect(after).toEqual({
      note: "Warm-up done. Next: new keys.Next: New keys",
      next: "Next: New keys",
      states: ["done", null, null, null],
    });
    await app.waitFor(() => document.querySelector(".today__n")?.textContent === "1");
    await app.waitFor(() => document.querySelector(".today__streak .muted")?.textContent === "You practised today.");

    await app.click('.slab__links a[href="/progress"]');
    await app.waitFor(() => location.pathname.replace(/\.html$/, "") === "/progress" && !!document.querySelector(".stat-row"), 15_000);
    const shown = await app.run(() => ({
      tests: document.querySelector(".stat-row .stat b")?.textContent,
      rows: Array.from(document.querySelectorAll('[aria-labelledby="recent-h"] tbody tr'), (tr) => tr.querySelector("td:nth-child(2)")?.textContent),
    }));
    expect(shown).toEqual({ tests: "1", rows: ["time 60 · lesson 1"] });
  });
});
