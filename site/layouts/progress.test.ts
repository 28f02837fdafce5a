import { describe, expect, it } from "vitest";
import { LAYOUTS } from "./layouts";
import { progress, run } from "./progress";
import { EMPTY } from "./state";

const { remington, inscript, macqwerty, english } = LAYOUTS;
const st = (out: string, pendingI = false) => Object.freeze({ out, pendingI });

describe("progress", () => {
  it("starts at 0 and reaches the sequence's length at the word's end", () => {
    for (const layout of [remington, inscript, macqwerty]) {
      const seq = layout.encode("भारत");
      expect(progress(layout, "भारत", EMPTY)).toEqual({ seq, next: 0 });
      expect(progress(layout, "भारत", st("भारत"))).toEqual({ seq, next: seq.length });
    }
  });

  it("walks a Remington word key by key, the waiting ि included", () => {
    expect(progress(remington, "कि", st("", true)).next).toBe(1);
    expect(progress(remington, "कि", st("कि")).next).toBe(2);
    // भारत: H k k j r; after H (भ्) and k (भ) the state differs at every key.
    const nexts = ["भ्", "भ", "भा", "भार", "भारत"].map((out) => progress(remington, "भारत", st(out)).next);
    expect(nexts).toEqual([1, 2, 3, 4, 5]);
  });

  it("is -1 off the word's path", () => {
    expect(progress(inscript, "कि", st("कु"))).toEqual({ seq: ["k", "f"], next: -1 });
    expect(progress(remington, "कि", st("क"))).toEqual({ seq: ["f", "d"], next: -1 });
    expect(progress(english, "cat", st("cot")).next).toBe(-1);
    expect(progress(english, "cat", st("cats")).next).toBe(-1);
  });

  it("measures a correct beginning typed with other keys against the rest of the word", () => {
    // क्ष is one key on InScript; क and the halant typed as two keys leave "क्".
    expect(inscript.encode("क्षमा")).toEqual(["&", "c", "e"]);
    expect(progress(inscript, "क्षमा", st("क्"))).toEqual({ seq: ["<", "c", "e"], next: 0 });
    // The same word fully typed the long way is complete.
    expect(progress(inscript, "क्षमा", st("क्षमा"))).toEqual({ seq: ["&", "c", "e"], next: 3 });
    // The fallback never applies while a ि waits.
    expect(progress(remington, "कक", st("क", true)).next).toBe(-1);
  });

  it("stays on the word's own keys when the rest would start with a key-less character", () => {
    // "o" alone gives व, but विद्यालय starts with "f": the rest "िद्यालय" has no first key.
    const seq = remington.encode("विद्यालय");
    expect(progress(remington, "विद्यालय", st("व"))).toEqual({ seq, next: -1 });
    expect(seq[0]).toBe("f");
  });

  it("replays only up to a null and measures against the word's own keys", () => {
    // ॐ has no key on InScript: the replay stops there.
    expect(progress(inscript, "कॐ", st("क"))).toEqual({ seq: ["k", null], next: 1 });
    expect(progress(english, "aक", st("a"))).toEqual({ seq: ["a", null], next: 1 });
  });
});

describe("run", () => {
  it("folds tokens from EMPTY or a given state, skipping nulls and keys the layout lacks", () => {
    expect(run(remington, ["f", "d"])).toEqual({ out: "कि", pendingI: false });
    expect(run(remington, ["d"], st("", true))).toEqual({ out: "कि", pendingI: false });
    expect(run(inscript, ["k", null, "⌥q", "Backspace", "e"])).toEqual({ out: "का", pendingI: false });
    expect(run(remington, ["d", "⌥`", "k"])).toEqual({ out: "का", pendingI: false });
    expect(run(english, [])).toBe(EMPTY);
  });
});

describe("progress over many words", () => {
  it("answers the same after more words than it keeps, and hands out a sequence nobody can change", () => {
    const first = progress(remington, "पट्टिका", st("पट्", true));
    for (let i = 0; i < 200; i++) progress(remington, "क" + "ा".repeat(i % 7) + i, EMPTY);
    const again = progress(remington, "पट्टिका", st("पट्", true));
    expect(again).toEqual(first);
    expect(first).toEqual({ seq: ["i", "f", "V", "~", "V", "d", "k"], next: 4 });
    expect(Object.isFrozen(again.seq)).toBe(true);
  });

  it("keeps one path per layout for the same word, and a kept sequence cannot be changed by a caller", () => {
    const word = "क्षत्रिय";
    for (let round = 0; round < 3; round++) {
      for (const layout of [remington, inscript, macqwerty, english]) {
        const seq = layout.encode(word);
        expect(progress(layout, word, EMPTY), layout.id).toEqual({ seq, next: 0 });
        if (layout.lang === "hi") expect(progress(layout, word, run(layout, seq.slice(0, 2))).next, layout.id).toBe(2);
      }
    }
    const p = progress(inscript, word, EMPTY);
    expect(() => (p.seq as (string | null)[]).push("x")).toThrow(TypeError);
    expect(() => ((p.seq as (string | null)[])[0] = "x")).toThrow(TypeError);
    expect(progress(inscript, word, EMPTY).seq).toEqual(inscript.encode(word));
  });
});
