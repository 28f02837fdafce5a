import { describe, expect, it } from "vitest";
import { LAYOUTS, type Layout } from "@/layouts";
import { backspace, freshState, tick, typeToken, type Step, type StepEnv } from "./engine";
import type { TestConfig, TestState } from "./types";

const english = LAYOUTS.english;
const remington = LAYOUTS.remington;

const WORDS: TestConfig = { source: "words", lesson: 0, mode: "words", limit: 3, kind: "practice" };
const TIMED: TestConfig = { ...WORDS, mode: "time", limit: 30 };
const EXAM: TestConfig = { source: "passage", lesson: 0, mode: "time", limit: 300, kind: "exam" };

/** A tiny driver over a fake clock: each press advances the clock by `gap` ms first. */
function driver(words: string[], config: TestConfig = WORDS, layout: Layout = english) {
  let state: TestState = freshState(words);
  let now = 10_000;
  const effects: Step["fx"][] = [];
  const env = (): StepEnv => ({ layout, config, now });
  const apply = (step: Step) => {
    state = step.state;
    effects.push(step.fx);
    return step.fx;
  };
  return {
    get state() {
      return state;
    },
    effects,
    wait(ms: number) {
      now += ms;
    },
    /** Presses a string of single-character tokens; "␣" is the space bar. */
    type(keys: string | string[], gap = 100) {
      const list = typeof keys === "string" ? Array.from(keys) : keys;
      for (const k of list) {
        now += gap;
        apply(typeToken(state, k === "␣" ? " " : k, "Key", env()));
      }
      return effects[effects.length - 1];
    },
    back(clear = false, gap = 100) {
      now += gap;
      return apply(backspace(state, clear, env()));
    },
    tick() {
      now += 1000;
      return apply(tick(state, env()));
    },
  };
}

describe("counting presses", () => {
  it.each([
    ["a right word and its Space", "the␣", { keystrokes: 4, correct: 4, errors: 0 }],
    ["a wrong letter is counted and wrong", "thx␣", { keystrokes: 4, correct: 2, errors: 2 }],
    ["a Space on an empty word is not counted", "␣␣the␣", { keystrokes: 4, correct: 4, errors: 0 }],
    ["a key English cannot type is flashed, not counted", ["t", "⌥h", "h", "e"], { keystrokes: 3, correct: 3, errors: 0 }],
  ])("%s", (_name, keys, want) => {
    const d = driver(["the", "cat", "sat"]);
    d.type(keys);
    expect({ keystrokes: d.state.keystrokes, correct: d.state.correct, errors: d.state.errors }).toEqual(want);
  });

  it("starts the clock on the first token, even one that types nothing", () => {
    const d = driver(["the"]);
    d.back();
    expect(d.state.started).toBe(false);
    const fx = d.type(["⌥q"]);
    expect(d.state.started).toBe(true);
    expect(fx.start).toBe(true);
    expect(fx.flash).toBe("Key");
    expect(d.state.keystrokes).toBe(0);
    expect(d.state.perSec).toEqual([0]);
  });

  it("books a miss on the expected key and a hit by another route on the expected key", () => {
    const d = driver(["the", "cat", "sat"]);
    d.type("tx");
    expect(d.state.keys).toEqual({ t: [1, 0, 0, 0], h: [0, 1, 0, 0] });
    // Off the path now: later presses are booked on the pressed token.
    d.type("e");
    expect(d.state.keys.e).toEqual([0, 1, 0, 0]);
  });

  it("times only right presses with gaps under two seconds", () => {
    const d = driver(["the", "cat", "sat"]);
    d.type("t", 100); // first token: no gap
    d.type("h", 150);
    d.type("e", 2500); // a pause is not speed
    d.type("␣", 120);
    d.type("c", 300); // the gap after a Space counts
    expect(d.state.keys).toEqual({ t: [1, 0, 0, 0], h: [1, 0, 150, 1], e: [1, 0, 0, 0], c: [1, 0, 300, 1] });
  });

  it("a key that keeps the word on its path by another route is a hit of the expected key", () => {
    // InScript types क्ष with one key (&), but क, ् and ष typed one by one stay on the path.
    const d = driver(["क्षमा"], WORDS, LAYOUTS.inscript);
    d.type(["k", "d"]);
    expect(d.state.correct).toBe(2);
    // क is booked on &, the key the word wanted; then the rest of the word is measured anew.
    expect(d.state.keys).toEqual({ "&": [1, 0, 0, 0], d: [1, 0, 100, 1] });
  });
});

describe("where a press is booked", () => {
  it.each<[string, string[], string, Record<string, [number, number, number, number]>]>([
    ["a key past the end of a complete word is a miss of the pressed key", ["a", "b", "c"], "ab cd", { a: [1, 0, 0, 0], b: [1, 0, 100, 1], c: [0, 1, 0, 0] }],
    ["a key the layout cannot type books nothing", ["a", "⌥b", "b"], "ab cd", { a: [1, 0, 0, 0], b: [1, 0, 100, 1] }],
    ["Spaces book nothing, and time the next key", ["a", "b", "␣", "c"], "ab cd", { a: [1, 0, 0, 0], b: [1, 0, 100, 1], c: [1, 0, 100, 1] }],
  ])("%s", (_name, keys, text, want) => {
    const d = driver(text.split(" "));
    d.type(keys);
    expect(d.state.keys).toEqual(want);
  });

  it("times a key from a counted Backspace, not from a Backspace that was switched off", () => {
    const on = driver(["ab", "cd"]);
    on.type("a", 100);
    on.back(false, 700);
    on.type("a", 300);
    expect(on.state.keys.a).toEqual([2, 0, 300, 1]);
    const off = driver(["ab", "cd"], { ...WORDS, noBackspace: true });
    off.type("a", 100);
    off.back(false, 700);
    off.type("b", 300);
    expect(off.state.keys.b).toEqual([1, 0, 1000, 1]);
  });
});

describe("Backspace", () => {
  it("does nothing before the first key and only flashes when switched off", () => {
    const d = driver(["the"], { ...WORDS, noBackspace: true });
    expect(d.back()).toEqual({});
    d.type("tx");
    const fx = d.back();
    expect(fx).toEqual({ flash: "Backspace" });
    expect(d.state.cur.out).toBe("tx");
    expect(d.state.keystrokes).toBe(2);
  });

  it("undoes one key, clears the word with Alt or Ctrl, and counts one keystroke each", () => {
    const d = driver(["the", "cat"]);
    d.type("thx");
    d.back();
    expect(d.state.cur.out).toBe("th");
    expect(d.state.keystrokes).toBe(4);
    d.back(true);
    expect(d.state.cur.out).toBe("");
    expect(d.state.hist[0]).toHaveLength(1);
    expect(d.state.keystrokes).toBe(5);
    expect(d.state.correct).toBe(2);
  });

  it("at the start of a word after a right word changes nothing but counts", () => {
    const d = driver(["the", "cat"]);
    d.type("the␣");
    d.back();
    expect(d.state.idx).toBe(1);
    expect(d.state.typed).toEqual(["the"]);
    expect(d.state.keystrokes).toBe(5);
  });

  it("steps back into a wrong word with its whole history, keeping the lock's error", () => {
    const d = driver(["the", "cat"]);
    d.type("thx␣");
    expect(d.state.errors).toBe(2);
    d.back();
    expect(d.state.idx).toBe(0);
    expect(d.state.typed).toEqual([]);
    expect(d.state.cur.out).toBe("thx");
    d.back();
    expect(d.state.cur.out).toBe("th");
    expect(d.state.errors).toBe(2);
    d.type("e␣");
    expect(d.state.typed).toEqual(["the"]);
  });

  it.each<[string, TestConfig, string, { out: string; idx: number; keystrokes: number; flash?: string }]>([
    ["Alt or Ctrl+Backspace still clears the word in an exam", EXAM, "the␣ca", { out: "", idx: 1, keystrokes: 7 }],
    ["with Backspace off Alt+Backspace only flashes", { ...WORDS, noBackspace: true }, "cx", { out: "cx", idx: 0, keystrokes: 2, flash: "Backspace" }],
    ["clearing at the start of a word never steps back into a wrong word", WORDS, "thx␣", { out: "", idx: 1, keystrokes: 5 }],
  ])("%s", (_name, config, keys, want) => {
    const d = driver(["the", "cat"], config);
    d.type(keys);
    const fx = d.back(true);
    expect({ out: d.state.cur.out, idx: d.state.idx, keystrokes: d.state.keystrokes, flash: fx.flash }).toEqual(want);
  });

  it("never leaves the current word in an exam, where Enter locks like Space", () => {
    const d = driver(["the", "cat"], EXAM);
    d.type("thx␣");
    d.back();
    expect(d.state.idx).toBe(1);
    expect(d.state.keystrokes).toBe(5);
  });
});

describe("Remington's waiting ि", () => {
  it("composes कि from f then d and completes the word", () => {
    const d = driver(["कि", "का"], WORDS, remington);
    d.type("f");
    expect(d.state.cur).toEqual({ out: "", pendingI: true });
    expect(d.state.correct).toBe(1);
    d.type("d");
    expect(d.state.cur.out).toBe("कि");
    d.type("␣");
    expect(d.state.typed).toEqual(["कि"]);
    expect(d.state.correct).toBe(3);
  });

  it("a Space with only a waiting ि locks the empty text as a wrong word", () => {
    const d = driver(["कि", "का"], WORDS, remington);
    d.type("f␣");
    expect(d.state.idx).toBe(1);
    expect(d.state.typed).toEqual([""]);
    expect(d.state.errors).toBe(1);
    expect(d.state.keystrokes).toBe(2);
  });
});

describe("ending", () => {
  it("a words test ends the moment the last word is typed, without a Space", () => {
    const d = driver(["ab", "cd"]);
    d.type("ab␣c");
    expect(d.state.done).toBe(false);
    const fx = d.type("d");
    expect(fx.end).toBe(true);
    expect(d.state.done).toBe(true);
    expect(d.state.typed).toEqual(["ab", "cd"]);
  });

  it("an exam runs on its clock whatever its mode: its last word neither ends it nor needs a Space", () => {
    const d = driver(["ab"], { ...EXAM, mode: "words", limit: 60 });
    expect(d.type("ab").end).toBeUndefined();
    expect(d.type("␣").end).toBeUndefined();
    expect(d.state.done).toBe(false);
    expect(d.state.typed).toEqual(["ab"]);
  });

  it("a words test also ends when its last word is locked, right or wrong", () => {
    const d = driver(["ab"]);
    const fx = d.type("ax␣");
    expect(fx.end).toBe(true);
    expect(d.state.typed).toEqual(["ax"]);
  });

  it("a timed test ends on the tick that reaches its limit, with one empty bucket more than samples", () => {
    const d = driver(["ab", "cd", "ef"], { ...TIMED, limit: 3 });
    d.type("a", 0);
    d.tick();
    d.tick();
    expect(d.state.done).toBe(false);
    const fx = d.tick();
    expect(fx.end).toBe(true);
    expect(d.state.samples).toHaveLength(3);
    expect(d.state.perSec).toEqual([1, 0, 0, 0]);
  });

  it("a key that arrives after the limit ends the test and is not counted", () => {
    const d = driver(["ab", "cd", "ef"], { ...TIMED, limit: 3 });
    d.type("a", 0);
    d.wait(3200); // the tick is late
    const fx = d.type("b", 0);
    expect(fx.end).toBe(true);
    expect(d.state.keystrokes).toBe(1);
    expect(d.state.cur.out).toBe("a");
    expect(d.type("b").end).toBeUndefined();
  });

  it("asks for more words when fewer than 30 remain in a timed test", () => {
    const words = Array.from({ length: 31 }, () => "a");
    const d = driver(words, TIMED);
    expect(d.type("a␣").refill).toBeUndefined();
    expect(d.type("a␣").refill).toBe(true);
  });

  it("samples net and raw speed per tick, unrounded, from locked right words", () => {
    const d = driver(["ab", "cd", "ef"], TIMED);
    d.type("ab␣c", 0);
    d.tick(); // t = 1s: 1 right word, 4 keystrokes, minutes = 1/60
    expect(d.state.samples[0]).toEqual({ net: 60, raw: 48 });
    d.wait(1000);
    d.tick(); // t = 3s
    expect(d.state.samples[1]).toEqual({ net: 20, raw: 16 });
  });
});
