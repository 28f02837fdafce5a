import { beforeEach, describe, expect, it, vi } from "vitest";
import { LAYOUTS } from "@/layouts";
import type { ProfileRecord } from "@/store";
import type { SessionClock, SessionContext, SessionView } from "./session";
import type { TestConfig, TestReport } from "./types";

const loadWords = vi.fn();
const readKeyStats = vi.fn();
const saveTest = vi.fn();
vi.mock("./words", async (original) => ({ ...(await original<typeof import("./words")>()), loadWords, readKeyStats }));
vi.mock("./save", () => ({ saveTest }));
const { TypingSession, keyTime } = await import("./session");

const profile: ProfileRecord = { id: 1, name: "Asha", exam: "general", layout: "english", createdAt: 0 };
const WORDS: TestConfig = { source: "words", lesson: 0, mode: "words", limit: 2, kind: "practice", layout: "english" };
const EXAM: TestConfig = { ...WORDS, mode: "time", limit: 60, kind: "exam", preset: { slug: "x", short: "X", minutes: 1, marksPerWord: 0.05 } };

/** A clock moved by hand, whose one-second timer runs when told. */
function manualClock() {
  let now = 1000;
  let every: (() => void) | null = null;
  const clock: SessionClock = {
    now: () => now,
    wall: () => 1_700_000_000_000 + now,
    every: (fn) => ((every = fn), 1),
    cancel: () => void (every = null),
  };
  return {
    clock,
    advance(ms: number) {
      for (let left = ms; left >= 1000; left -= 1000) {
        now += 1000;
        every?.();
      }
    },
    running: () => every !== null,
  };
}

function start(config: TestConfig) {
  const time = manualClock();
  const context: SessionContext = { config, layout: LAYOUTS.english, profile, update: vi.fn() };
  const reports: [TestReport, boolean][] = [];
  const view = {
    changed: vi.fn(),
    fresh: vi.fn(),
    stopped: vi.fn(),
    reported: vi.fn((r: TestReport, failed: boolean) => void reports.push([r, failed])),
    done: vi.fn(),
  } satisfies SessionView;
  const session = new TypingSession(time.clock);
  session.connect({ current: context }, view);
  const type = (text: string) => {
    for (const ch of text) {
      const code = ch === " " ? "Space" : `Key${ch.toUpperCase()}`;
      session.keyDown({ key: ch, code, shiftKey: false, altKey: false, ctrlKey: false, metaKey: false });
    }
  };
  return { session, view, reports, time, type, context };
}

const settle = () => new Promise((r) => setTimeout(r, 0));

beforeEach(() => {
  loadWords.mockReset().mockResolvedValue({ words: ["ab", "cd"] });
  readKeyStats.mockReset().mockResolvedValue([]);
  saveTest.mockReset().mockResolvedValue({ prevBest: null });
});

describe("a typing session", () => {
  it("runs a words test to its last word, saves it once and hands the report on", async () => {
    const t = start(WORDS);
    await t.session.restart();
    t.type("ab cd");
    await settle();
    expect(saveTest).toHaveBeenCalledTimes(1);
    expect(saveTest.mock.calls[0][2]).toMatchObject({ profileId: 1, words: 2, correctWords: 2, kind: "practice" });
    expect(t.reports).toHaveLength(1);
    expect(t.reports[0][1]).toBe(false);
    expect(t.view.done).toHaveBeenCalledWith(t.reports[0][0]);
    expect(t.session.keyDown({ key: "a", code: "KeyA", shiftKey: false, altKey: false, ctrlKey: false, metaKey: false })).toBe(false);
  });

  it("keeps words of an older restart out of a newer one", async () => {
    let release: (w: { words: string[] }) => void = () => {};
    loadWords.mockImplementationOnce(() => new Promise((r) => (release = r))).mockResolvedValueOnce({ words: ["new"] });
    const t = start(WORDS);
    const first = t.session.restart();
    await t.session.restart();
    release({ words: ["old"] });
    await first;
    expect(t.session.snapshot()?.words).toEqual(["new"]);
    expect(t.view.fresh).toHaveBeenCalledTimes(1);
  });

  it("ends a timed exam on its tick at the limit, where Enter locks a word as Space does", async () => {
    loadWords.mockResolvedValue({ words: Array.from({ length: 100 }, () => "ab") });
    const t = start(EXAM);
    await t.session.restart();
    t.type("ab");
    t.session.keyDown({ key: "Enter", code: "Enter", shiftKey: false, altKey: false, ctrlKey: false, metaKey: false });
    expect(t.session.snapshot()?.idx).toBe(1);
    expect(t.time.running()).toBe(true);
    t.time.advance(59_000);
    expect(t.reports).toHaveLength(0);
    t.time.advance(1000);
    await settle();
    expect(t.time.running()).toBe(false);
    expect(t.reports).toHaveLength(1);
    expect(t.reports[0][0]).toMatchObject({ secs: 60, correctWords: 1, marks: 0.05 });
  });

  it("books each key at its own time stamp, however late it is handled", async () => {
    const t = start(WORDS);
    await t.session.restart();
    t.time.advance(9000); // the page was busy: every key below is handled at 10 s
    "ab cd".split("").forEach((ch, i) => {
      const code = ch === " " ? "Space" : `Key${ch.toUpperCase()}`;
      const key = { key: ch, code, shiftKey: false, altKey: false, ctrlKey: false, metaKey: false, timeStamp: 1000 + 500 * i };
      t.session.keyDown(key);
    });
    await settle();
    // Five keys from 1.0 s to 3.0 s: two seconds, 30 wpm gross, 60 net (two correct words).
    expect(t.reports[0][0]).toMatchObject({ secs: 2, grossWpm: 30, netWpm: 60 });
  });

  it.each([
    ["a stamp on the page's clock", 1234.5, 1234.5],
    ["no stamp", undefined, 5000],
    ["a zero stamp", 0, 5000],
    ["a stamp after the handling time", 6000, 5000],
    ["a stamp that is not a number", Number.NaN, 5000],
  ])("takes a key's time from %s", (_, stamp, want) => {
    expect(keyTime(stamp, 5000)).toBe(want);
  });

  it("takes Enter as no key in practice", async () => {
    const t = start(WORDS);
    await t.session.restart();
    t.type("ab");
    expect(t.session.keyDown({ key: "Enter", code: "Enter", shiftKey: false, altKey: false, ctrlKey: false, metaKey: false })).toBe(false);
    expect(t.session.snapshot()?.idx).toBe(0);
  });

  it("reports a failed save, and stores the same result when tried again", async () => {
    saveTest.mockResolvedValueOnce({ prevBest: null, failed: true }).mockResolvedValueOnce({ prevBest: 20 });
    const t = start(WORDS);
    await t.session.restart();
    t.type("ab cd");
    await settle();
    expect(t.reports.map(([, failed]) => failed)).toEqual([true]);
    expect(t.view.done).toHaveBeenCalledTimes(1);
    expect(t.session.canRetrySave()).toBe(true);
    await t.session.retrySave();
    expect(saveTest).toHaveBeenCalledTimes(2);
    expect(saveTest.mock.calls[1][2]).toBe(saveTest.mock.calls[0][2]);
    expect(t.reports.map(([, failed]) => failed)).toEqual([true, false]);
    expect(t.reports[1][0].prevBest).toBe(20);
    expect(t.session.canRetrySave()).toBe(false);
    await t.session.retrySave();
    expect(saveTest).toHaveBeenCalledTimes(2);
    expect(t.view.done).toHaveBeenCalledTimes(1);
  });

  it("shows no report of a test thrown away while it was being stored, but still hands it on", async () => {
    let stored: (o: { prevBest: null }) => void = () => {};
    saveTest.mockImplementationOnce(() => new Promise((r) => (stored = r)));
    const t = start(WORDS);
    await t.session.restart();
    t.type("ab cd");
    await t.session.restart();
    stored({ prevBest: null });
    await settle();
    expect(t.reports).toHaveLength(0);
    expect(t.view.done).toHaveBeenCalledTimes(1);
    expect(t.session.snapshot()?.done).toBe(false);
  });
});
