// A window left alone draws nothing: in the real window the footer band stops when another
// window takes the focus and when no input has come for ten seconds, and the learner's next
// input through the X server (coming back, moving the mouse) sets it going again.
import { spawn, type ChildProcess } from "node:child_process";
import { afterEach, describe, expect, test } from "vitest";
import { setUpWindow } from "./driver";
import { windowOf, xdotool } from "./practicePage";

const win = setUpWindow();

const band = () =>
  win.app.run(() => ({
    state: document.querySelector<HTMLElement>(".foot__marquee")?.dataset.state,
    play: getComputedStyle(document.querySelector(".foot__track")!).animationPlayState,
  }));

const bandIs = (state: string, timeoutMs?: number) =>
  win.app.waitFor((s: string) => document.querySelector<HTMLElement>(".foot__marquee")?.dataset.state === s, timeoutMs, state);

let other: ChildProcess | undefined;
afterEach(() => {
  other?.kill();
  other = undefined;
});

async function bandInView(): Promise<string> {
  await win.app.navigate("/exams");
  await win.app.waitFor(() => !!document.querySelector(".chip-profile"));
  const window = await windowOf("Zendrava");
  xdotool("windowfocus", "--sync", window);
  await win.app.run(() => document.querySelector(".foot__marquee")?.scrollIntoView());
  await bandIs("running");
  return window;
}

describe("the footer band at rest", () => {
  test("stops while another window has the focus and moves again when the learner comes back", async () => {
    const window = await bandInView();
    other = spawn("xmessage", ["-title", "zendrava-rest-other", "another program"], { stdio: "ignore" });
    const otherWindow = await windowOf("zendrava-rest-other");
    xdotool("windowfocus", "--sync", otherWindow);
    await bandIs("paused");
    expect(await band()).toEqual({ state: "paused", play: "paused" });

    xdotool("windowfocus", "--sync", window);
    await bandIs("running");
    expect(await band()).toEqual({ state: "running", play: "running" });
  });

  test("stops after ten seconds without input and moves again when the mouse moves", async () => {
    const window = await bandInView();
    await bandIs("paused", 20_000);
    expect((await band()).play).toBe("paused");

    xdotool("mousemove", "--window", window, "300", "300", "mousemove", "--window", window, "320", "310");
    await bandIs("running");
    expect((await band()).play).toBe("running");
  });
});
