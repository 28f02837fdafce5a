// The dimming while typing in the real window: the page scrolling under a resting mouse (the
// test's first key brings the sheet to the top) keeps the header and the blocks around the sheet
// dimmed; moving the mouse brings them back.
import { describe, expect, test } from "vitest";
import { setUpWindow } from "./driver";
import { englishWordsTest, scrollSettled, windowOf, xdotool } from "./practicePage";

const win = setUpWindow();

const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

const typing = () => win.app.run(() => document.body.hasAttribute("data-typing"));

describe("dimming while typing", () => {
  test("stays through the first key's scroll with the mouse at rest, and goes when the mouse moves", async () => {
    await englishWordsTest(win.app, "words", "10");
    const xwin = await windowOf("Zendrava");
    xdotool("windowfocus", "--sync", xwin);
    // The pointer rests over the page below the header; the page is scrolled to its top.
    xdotool("mousemove", "--window", xwin, "640", "700");
    await win.app.run(() => {
      window.scrollTo(0, 0);
      document.querySelector<HTMLElement>(".sheet[role=textbox]")?.focus({ preventScroll: true });
    });
    await sleep(500);
    const start = await win.app.run(() => window.scrollY);

    xdotool("key", "t");
    await win.app.waitFor(() => document.body.hasAttribute("data-typing"), 10_000);
    await scrollSettled(win.app);
    expect(await win.app.run(() => window.scrollY)).toBeGreaterThan(start);
    expect(await typing()).toBe(true);

    xdotool("mousemove", "--window", xwin, "660", "720");
    await win.app.waitFor(() => !document.body.hasAttribute("data-typing"), 10_000);
    expect(await typing()).toBe(false);
  });
});
