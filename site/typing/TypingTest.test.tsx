// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ProfileContext, type ProfileRecord } from "@/store";
import type { TestConfig } from "./types";

const loadWords = vi.fn();
vi.mock("./words", async (importOriginal) => ({ ...(await importOriginal<typeof import("./words")>()), loadWords }));
const { TypingTest } = await import("./TypingTest");

// An unsaved guest: nothing is read from or written to the database.
const guest: ProfileRecord = { name: "Guest", exam: "general", layout: "english", createdAt: 0 };
const TIMED: TestConfig = { source: "words", lesson: 0, mode: "time", limit: 60, kind: "practice", layout: "english" };

function mount(config: TestConfig) {
  const onDone = vi.fn();
  render(
    <ProfileContext.Provider value={{ profile: guest, update: async () => {}, altLabel: "AltGr" }}>
      <TypingTest config={config} onDone={onDone} />
    </ProfileContext.Provider>,
  );
  return onDone;
}

const key = (code: string, key: string) => fireEvent.keyDown(screen.getByRole("textbox"), { code, key });

beforeEach(() => {
  Element.prototype.scrollIntoView = () => {};
  loadWords.mockReset();
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("typing test component", () => {
  it("asks for at most one refill at a time", async () => {
    let release: (w: { words: string[] }) => void = () => {};
    loadWords.mockImplementation(async (_c, _l, _p, refill: boolean) =>
      refill ? new Promise((r) => (release = r)) : { words: Array.from({ length: 32 }, () => "a") },
    );
    mount(TIMED);
    await screen.findByRole("textbox");
    for (let i = 0; i < 5; i++) {
      key("KeyA", "a");
      key("Space", " ");
    }
    const refills = () => loadWords.mock.calls.filter((c) => c[3] === true).length;
    expect(refills()).toBe(1);
    await act(async () => release({ words: ["b", "b"] }));
    key("KeyA", "a");
    key("Space", " ");
    expect(refills()).toBe(2);
  });

  it("marks the body while a test runs: from its first key to its end, a restart or the view going away", async () => {
    loadWords.mockResolvedValue({ words: ["ab", "ab"] });
    const testing = () => document.body.hasAttribute("data-testing");
    mount({ ...TIMED, mode: "words", limit: 2 });
    await screen.findByRole("textbox");
    await act(async () => {});
    expect(testing()).toBe(false);
    key("KeyA", "a");
    expect(testing()).toBe(true);
    for (const [code, k] of [["KeyB", "b"], ["Space", " "], ["KeyA", "a"], ["KeyB", "b"]]) key(code, k);
    await act(async () => {});
    expect(testing()).toBe(false);
    cleanup();

    mount(TIMED);
    await screen.findByRole("textbox");
    await act(async () => {});
    key("KeyA", "a");
    expect(testing()).toBe(true);
    await act(async () => void fireEvent.keyDown(screen.getByRole("textbox"), { code: "Tab", key: "Tab" }));
    expect(testing()).toBe(false);
    await act(async () => {});
    key("KeyA", "a");
    expect(testing()).toBe(true);
    cleanup();
    expect(testing()).toBe(false);
  });

  it("ends a timed test at a key pressed after its limit, without counting that key", async () => {
    vi.useFakeTimers({ toFake: ["performance", "setInterval", "clearInterval", "setTimeout", "clearTimeout", "Date"] });
    loadWords.mockResolvedValue({ words: Array.from({ length: 200 }, () => "ab") });
    const onDone = mount({ ...TIMED, limit: 30 });
    await act(async () => {});
    key("KeyA", "a");
    // The tick is late: the clock passes the limit without it.
    vi.setSystemTime(Date.now() + 31_000);
    const now = performance.now();
    vi.spyOn(performance, "now").mockReturnValue(now + 31_000);
    key("KeyB", "b");
    await act(async () => {});
    expect(onDone).toHaveBeenCalledTimes(1);
    expect(onDone.mock.calls[0][0]).toMatchObject({ keystrokes: 1, secs: 30 });
    expect(screen.getByRole("region", { name: "Test result" })).toBeTruthy();
  });
});
