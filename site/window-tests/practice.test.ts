// A practice test in the real desktop window: Remington typed with real key events, AltGr chords
// included, run to its report, with its result and key statistics in the window's database.
import { describe, expect, test } from "vitest";
import { charChordsForWord } from "../e2e/keys";
import { setUpWindow } from "./driver";

const win = setUpWindow();

const hydrated = () => Object.keys(document).some((k) => k.startsWith("__reactContainer"));

describe("practice in the window", () => {
  test("a Remington words test is typed to its report and saved", async () => {
    await win.app.navigate("/practice");
    await win.app.waitFor(hydrated);
    await win.app.waitFor(() => !!document.querySelector(".sheet[role=textbox]"), 15_000);
    await win.app.waitFor(() => document.querySelector('[aria-label="Keyboard layout"] [aria-pressed="true"]')?.textContent === "Remington");

    await win.app.click('[role="tab"]:nth-child(3)');
    await win.app.click('[aria-label="Test length"] button:nth-child(1)');
    await win.app.click('[aria-label="Screen layout"] button:nth-child(2)');
    await win.app.waitFor(() => document.querySelector(".live-timer")?.textContent === "0/10 words");
    // Let the restart for the last choice bring its words.
    await new Promise((r) => setTimeout(r, 500));
    const words = await win.app.run(() => Array.from(document.querySelectorAll(".exam-passage .exam-word"), (w) => w.textContent ?? ""));
    expect(words).toHaveLength(10);

    await win.app.click(".sheet[role=textbox]");
    // AltGr chords compose their own letters: AltGr+d types ध, AltGr+Shift+d the conjunct ष्ठ.
    await win.app.press("Alt+d");
    await win.app.waitFor(() => document.querySelector(".exam-input .t-cur")?.textContent === "ध");
    await win.app.press("Alt+Shift+d");
    await win.app.waitFor(() => document.querySelector(".exam-input .t-cur")?.textContent === "धष्ठ");
    await win.app.press("Alt+Backspace");
    await win.app.waitFor(() => document.querySelector(".exam-input .t-cur")?.textContent === "");
    let chords = 3;
    for (const [i, word] of words.entries()) {
      const keys = charChordsForWord("remington", word);
      chords += keys.length;
      await win.app.press(...keys, ...(i < words.length - 1 ? ["Space"] : []));
      if (i < words.length - 1) {
        await win.app.waitFor(
          (n: number) => document.querySelectorAll(".exam-passage .exam-word")[n]?.classList.contains("exam-word--cur") ?? false,
          5000,
          i + 1,
        );
        const typed = await win.app.run((n: number) => document.querySelectorAll(".exam-input > span")[n]?.textContent ?? "", i);
        expect(typed, `word ${i} typed as ${JSON.stringify(keys)}`).toBe(word);
      }
    }

    await win.app.waitFor(() => !!document.querySelector('[aria-label="Test result"]'), 10_000);
    const shown = await win.app.run(() => {
      const stat = (label: string) =>
        Array.from(document.querySelectorAll(".report .stat")).find((s) => s.querySelector("span")?.textContent === label)
          ?.querySelector("b")?.textContent;
      return { words: stat("words"), test: stat("test") };
    });
    expect(shown).toEqual({ words: "10/10", test: "words 10 · words" });

    const saved = await win.app.run(
      () =>
        new Promise<{ results: { test: string; layout: string; correctWords: number; keystrokes: number }[]; tokens: string[] }>(
          (resolve, reject) => {
            const open = indexedDB.open("zendrava");
            open.onerror = () => reject(String(open.error));
            open.onsuccess = () => {
              const tx = open.result.transaction(["results", "keystats"]);
              const results = tx.objectStore("results").getAll();
              const stats = tx.objectStore("keystats").getAll();
              tx.oncomplete = () =>
                resolve({ results: results.result, tokens: stats.result.map((s: { token: string }) => s.token) });
              tx.onerror = () => reject(String(tx.error));
            };
          },
        ),
    );
    expect(saved.results).toHaveLength(1);
    expect(saved.results[0]).toMatchObject({ test: "words 10 · words", layout: "remington", correctWords: 10 });
    expect(saved.results[0].keystrokes).toBe(chords + words.length - 1);
    expect(saved.tokens.length).toBeGreaterThan(0);
  });
});
