import { describe, expect, it } from "vitest";
import { LAYOUTS } from "@/layouts";
import { freshState } from "./engine";
import { charCounts, consistency, measure, slowKeys, weakKeys } from "./metrics";
import { buildRecord, buildReport } from "./report";
import type { TestConfig, TestState } from "./types";

const WORDS: TestConfig = { source: "words", lesson: 0, mode: "words", limit: 4, kind: "practice" };

function finished(patch: Partial<TestState>): TestState {
  return { ...freshState(["the", "cat", "sat", "mat"]), started: true, t0: 1000, ...patch };
}

describe("figures of a finished test", () => {
  it("follows the formulas for a words test typed with one mistake", () => {
    // 30 s, 3 of 4 words right, 16 keystrokes of which 14 right.
    const s = finished({ typed: ["the", "cax", "sat", "mat"], idx: 4, keystrokes: 16, correct: 14, errors: 2, perSec: [4, 4, 4, 4] });
    const m = measure(s, WORDS, 31_000);
    expect(m).toMatchObject({
      secs: 30,
      netWpm: 6, // 3 words / 0.5 min
      grossWpm: 6, // 16 / 5 / 0.5 = 6.4
      accuracy: 87.5,
      kdph: 1920, // 16 / 30 × 3600
      words: 4,
      correctWords: 3,
      consistency: 100,
      marks: null,
    });
  });

  it("caps a timed test at its limit, and uses at least one minute of one second", () => {
    const timed: TestConfig = { ...WORDS, mode: "time", limit: 60 };
    const late = measure(finished({ keystrokes: 50 }), timed, 1000 + 61_500);
    expect(late.seconds).toBe(60);
    const short = measure(finished({ keystrokes: 5, correct: 5 }), WORDS, 1000 + 400);
    expect(short.secs).toBe(0);
    expect(short.grossWpm).toBe(60); // one keystroke-word in at least one second
    expect(short.kdph).toBe(18_000);
    expect(measure(finished({}), WORDS, 2000).accuracy).toBe(0);
  });

  it.each<[string, Partial<TestState>, number, Partial<ReturnType<typeof measure>>]>([
    // Each of these figures is exactly a half before rounding, which must go upwards.
    ["3 right words in 1.6 s are 112.5 wpm", { typed: ["the", "cat", "sat"], idx: 3, keystrokes: 11, correct: 11 }, 1600, { netWpm: 113 }],
    ["3 keystrokes in 1.6 s are 22.5 wpm raw", { keystrokes: 3, correct: 3 }, 1600, { grossWpm: 23 }],
    ["7 keystrokes in 8.96 s are 2812.5 an hour", { keystrokes: 7, correct: 7 }, 8960, { kdph: 2813 }],
    ["201 right of 400 keystrokes are 50.25 %", { keystrokes: 400, correct: 201 }, 60_000, { accuracy: 50.3 }],
    ["203 right of 400 keystrokes are 50.75 %", { keystrokes: 400, correct: 203 }, 60_000, { accuracy: 50.8 }],
    ["2.5 s are 3 s", { keystrokes: 1, correct: 1 }, 2500, { secs: 3 }],
  ])("rounds halves upwards: %s", (_name, patch, ms, want) => {
    expect(measure(finished(patch), WORDS, 1000 + ms)).toMatchObject(want);
  });

  it("counts an unfinished last word as typed, but not a lone waiting ि", () => {
    const partial = measure(finished({ typed: ["the"], idx: 1, cur: { out: "ca", pendingI: false } }), WORDS, 5000);
    expect(partial.typed).toEqual(["the", "ca"]);
    const waiting = measure(finished({ typed: ["the"], idx: 1, cur: { out: "", pendingI: true } }), WORDS, 5000);
    expect(waiting.words).toBe(1);
  });

  it.each([
    ["60 buckets of 5 and the empty last one", [...Array(60).fill(5), 0], 87],
    ["an even pace", [3, 3, 3], 100],
    ["nothing typed", [0, 0], 0],
    ["no buckets", [], 0],
    ["a very uneven pace never goes below 0", [0, 0, 0, 0, 20], 0],
  ])("consistency: %s", (_name, buckets, want) => {
    expect(consistency(buckets as number[])).toBe(want);
  });

  it("compares characters position by position without alignment", () => {
    expect(charCounts(["tha", "ca", "sats", ""], ["the", "cat", "sat", "mat"])).toEqual({
      correct: 7,
      incorrect: 1,
      extra: 1,
      missed: 4,
    });
  });

});

describe("weak and slow keys", () => {
  const layout = LAYOUTS.english;

  it("puts single digits first on ties, then keys in the order first booked", () => {
    const keys = { x: [0, 2, 0, 0], "7": [0, 2, 0, 0], a: [0, 3, 0, 0], "3": [0, 2, 0, 0], b: [0, 2, 0, 0] } as TestState["keys"];
    expect(weakKeys(keys, layout).map((k) => k.token)).toEqual(["a", "3", "7", "x", "b"]);
  });

  it("keeps at most six weak keys with misses and five slow keys with two timed gaps", () => {
    const keys: TestState["keys"] = {};
    for (const [i, t] of Array.from("abcdefgh").entries()) keys[t] = [5, i === 7 ? 0 : 1, 100 * (i + 1) * 2, 2];
    keys.z = [1, 0, 900, 1]; // one gap is not enough
    keys[" "] = [5, 0, 5000, 2]; // the space bar is never slow
    expect(weakKeys(keys, layout)).toHaveLength(6);
    expect(slowKeys(keys, layout).map((k) => [k.token, k.ms])).toEqual([
      ["h", 800],
      ["g", 700],
      ["f", 600],
      ["e", 500],
      ["d", 400],
    ]);
  });

  it("writes each key's output from the layout, the token itself where it has none", () => {
    const keys = { d: [0, 1, 0, 0], "⌥j": [0, 1, 0, 0] } as TestState["keys"];
    expect(weakKeys(keys, LAYOUTS.remington).map((k) => k.out)).toEqual(["क", "⌥j"]);
  });
});

describe("record and report", () => {
  const layout = LAYOUTS.english;
  // Five typed words, four right, in one minute: 4 wpm.
  const s = finished({ typed: ["the", "cat", "sat", "mat", "hat"], idx: 5, keystrokes: 20, correct: 20 });
  const m = measure(s, WORDS, 61_000);

  it.each([
    [null, false],
    [3, true],
    [4, false],
  ])("personal best against a previous best of %s: %s", (prevBest, pb) => {
    expect(buildReport(m, s, layout, "words 4 · words", { prevBest }).pb).toBe(pb);
  });

  it("needs five typed words for a personal best", () => {
    const few = finished({ typed: ["the"], idx: 1, keystrokes: 4, correct: 4 });
    expect(buildReport(measure(few, WORDS, 31_000), few, layout, "l", { prevBest: 0 }).pb).toBe(false);
  });

  it("fills the lesson only for lesson practice and the preset only for exams", () => {
    expect(buildRecord(m, { ...WORDS, source: "lesson", lesson: 3 }, layout, 1, "l", 5).lesson).toBe(3);
    expect(buildRecord(m, { ...WORDS, lesson: 3 }, layout, 1, "l", 5).lesson).toBeNull();
    const exam = buildRecord(
      m,
      { ...WORDS, kind: "exam", source: "lesson", preset: { slug: "rssb", short: "RSSB", minutes: 10 } },
      layout,
      1,
      "l",
      5,
    );
    expect(exam.lesson).toBeNull();
    expect(exam.preset).toBe("rssb");
    expect("preset" in buildRecord(m, WORDS, layout, 1, "l", 5)).toBe(false);
  });
});
