// Key timing in the real window: keys pressed at an even pace through the X server give the
// speed that pace implies, even when the page is too busy to handle them as they come, and the
// footer band stands still while the test runs.
import { describe, expect, test } from "vitest";
import { setUpWindow } from "./driver";
import { englishWordsTest, scrollSettled, sheetWords, typePaced, windowOf, xdotool } from "./practicePage";

const win = setUpWindow();

/** 12 keys a second. */
const GAP_MS = 83;

const typeEvenly = (text: string) => typePaced(GAP_MS, text);

async function focusSheet(): Promise<string> {
  const window = await windowOf("Zendrava");
  xdotool("windowfocus", "--sync", window);
  await win.app.click(".sheet[role=textbox]");
  return window;
}

const report = () =>
  win.app.run(() => {
    const w = window as unknown as { __stamps?: number[] };
    const stat = (label: string) =>
      Array.from(document.querySelectorAll(".report .stat")).find((s) => s.querySelector("span")?.textContent === label)
        ?.querySelector("b")?.textContent;
    return {
      stamps: w.__stamps ?? [],
      net: Number(document.querySelector(".report__big .big-num b")?.textContent),
      raw: Number(stat("raw speed")),
      words: stat("words"),
      testing: document.body.hasAttribute("data-testing"),
    };
  });

describe("key timing in the window", () => {
  test("the footer band stands still while a test runs, in view and with the mouse moved", async () => {
    await englishWordsTest(win.app, "words", "10");
    const words = (await sheetWords(win.app)).slice(0, 10);
    const window = await focusSheet();
    typeEvenly(words[0]);
    await win.app.waitFor(() => document.body.hasAttribute("data-testing"));
    // Every key of the word handled: one handled after the mouse moved would mark typing again.
    await win.app.waitFor((n: number) => document.querySelector(".words .w")?.querySelectorAll(".g--ok").length === n, 10_000, words[0].length);
    // Scrolled to the band while the start's own scroll still runs, the page would end on the sheet.
    await scrollSettled(win.app);
    await win.app.run(() => document.querySelector(".foot__marquee")?.scrollIntoView());
    // Moving the mouse ends the typing mark; the test still runs.
    xdotool("mousemove", "--window", window, "200", "300", "mousemove", "--window", window, "210", "310");
    await win.app.waitFor(
      () => !document.body.hasAttribute("data-typing") && document.querySelector<HTMLElement>(".foot__marquee")?.dataset.state === "running",
    );
    const band = () => win.app.run(() => getComputedStyle(document.querySelector(".foot__track")!).animationPlayState);
    expect(await band()).toBe("paused");

    typeEvenly(" " + words.slice(1).join(" "));
    await win.app.waitFor(() => !!document.querySelector('[aria-label="Test result"]'), 20_000);
    expect(await report()).toMatchObject({ words: "10/10", testing: false });
    await win.app.run(() => document.querySelector(".foot__marquee")?.scrollIntoView());
    await win.app.waitFor(() => document.querySelector<HTMLElement>(".foot__marquee")?.dataset.state === "running");
    expect(await band()).toBe("running");
  });

  test("keys pressed 12 a second give the speed of that pace, though the page is busy while they come", async () => {
    await englishWordsTest(win.app, "words", "10");
    const words = (await sheetWords(win.app)).slice(0, 10);
    expect(words.every((w) => /^[a-z]+$/.test(w)), words.join(" ")).toBe(true);
    await focusSheet();
    // The page records each key's time stamp; at the 25th key it is busy for 400 ms, so the keys
    // after it wait and are handled late.
    await win.app.run(() => {
      const w = window as unknown as { __stamps: number[] };
      w.__stamps = [];
      addEventListener(
        "keydown",
        (e) => {
          w.__stamps.push(e.timeStamp);
          if (w.__stamps.length === 25) {
            const until = performance.now() + 400;
            while (performance.now() < until);
          }
        },
        true,
      );
    });
    const text = words.join(" ");
    typeEvenly(text);
    await win.app.waitFor(() => !!document.querySelector('[aria-label="Test result"]'), 20_000);
    const got = await report();
    expect(got.words).toBe("10/10");
    expect(got.stamps).toHaveLength(text.length);

    // The keys came evenly, at the X server's pace, whatever the page was doing.
    const gaps = got.stamps.slice(1).map((t, i) => t - got.stamps[i]);
    const median = [...gaps].sort((a, b) => a - b)[gaps.length >> 1];
    expect(Math.abs(median - GAP_MS), `gaps ${gaps.map((g) => g.toFixed(0)).join(" ")}`).toBeLessThan(2);
    // Speeds over first key to last: by the keys' own time stamps, and by the pace they were sent at.
    const ms = got.stamps[text.length - 1] - got.stamps[0];
    const paced = (text.length - 1) * GAP_MS;
    expect(Math.abs(got.net - (10 * 60_000) / ms)).toBeLessThanOrEqual(1);
    expect(Math.abs(got.raw - (text.length * 12_000) / ms)).toBeLessThanOrEqual(1);
    expect(Math.abs(got.net - (10 * 60_000) / paced)).toBeLessThanOrEqual(1);
  });
});
