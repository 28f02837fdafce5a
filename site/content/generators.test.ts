import { afterEach, describe, expect, it, vi } from "vitest";
import { ALL_LAYOUTS, LAYOUTS, run, type Layout, type LayoutId, type Token } from "@/layouts";
import { adaptiveWords } from "./adaptive-words";
import { bank, setExtraWords } from "./bank";
import { BARAKHADI_ENDINGS } from "./drill-tables";
import { keyOrder } from "./key-order";
import { LESSONS } from "./lessons";
import { lessonOutputs } from "./lesson-outputs";
import { drill, keyRun } from "./made-up-words";
import { makeTest } from "./make-test";
import { matraWords } from "./matra-words";
import { specialSets, specialWords } from "./special-sets";
import { isTypeable, personalPool, wordPool } from "./pools";
import { mixWeakKeys, practiseKeys } from "./practise-keys";
import type { MakeTestRequest } from "./types";

const HINDI: LayoutId[] = ["remington", "inscript", "macqwerty"];

afterEach(() => {
  vi.restoreAllMocks();
  setExtraWords("en", []);
  setExtraWords("hi", []);
});

const test = (layoutId: LayoutId, source: string, more: Partial<MakeTestRequest> = {}) =>
  makeTest({ layoutId, source, lesson: 0, count: 60, ...more });

const lessonKeys = (i: number) => new Set<Token>([" ", ...LESSONS.slice(0, i + 1).flatMap((l) => l.keys)]);

/** Words whose own keys need something outside the allowed set (or cannot be typed at all). */
const untypeable = (layout: Layout, words: string[], allowed: ReadonlySet<Token> | null) =>
  words.filter((w) => !isTypeable(layout, w, allowed));

/**
 * Whether the allowed keys type the word: its own keys, or the keys of its
 * pieces typed one after another. A made-up word is what its drawn keys
 * compose, so on Remington र then ू give रू although रू has a key of its own.
 */
function typeableWith(layout: Layout, word: string, allowed: ReadonlySet<Token>): boolean {
  const cps = [...word];
  if (cps.length > 16) return isTypeable(layout, word, allowed);
  for (let cuts = 0; cuts < 1 << (cps.length - 1); cuts++) {
    const keys: (Token | null)[] = [];
    let piece = cps[0];
    for (let i = 1; i <= cps.length; i++) {
      if (i < cps.length && !(cuts & (1 << (i - 1)))) piece += cps[i];
      else {
        keys.push(...layout.encode(piece));
        piece = cps[i];
      }
    }
    if (keys.every((k) => k !== null && allowed.has(k)) && run(layout, keys).out === word) return true;
  }
  return false;
}

/** Words the allowed keys cannot type at all. */
const notTypeableWith = (layout: Layout, words: string[], allowed: ReadonlySet<Token>) =>
  words.filter((w) => !typeableWith(layout, w, allowed));

describe.each(ALL_LAYOUTS)("on %s", (id) => {
  const layout = LAYOUTS[id];
  const pool = wordPool(layout, null, "all");

  it("lesson tests use only the keys of the lessons so far", () => {
    for (let i = 0; i < LESSONS.length; i++) {
      for (let round = 0; round < 4; round++) {
        const { words } = test(id, "lesson", { lesson: i, count: 80 });
        expect(words).toHaveLength(80);
        if (LESSONS[i].sentences) expect(untypeable(layout, words, null)).toEqual([]);
        else expect(notTypeableWith(layout, words, lessonKeys(i))).toEqual([]);
      }
    }
  });

  it("key-path tests use only the open keys", () => {
    const order = keyOrder(layout);
    for (const open of [6, 7, 9, 14, 25, order.length]) {
      const allowed = new Set<Token>([" ", ...order.slice(0, open)]);
      for (const focus of [order[open - 1], order[0], null]) {
        const words = adaptiveWords(id, open, focus, 40);
        expect(words).toHaveLength(40);
        expect(notTypeableWith(layout, words, allowed)).toEqual([]);
      }
    }
  });

  it("word, weak-key, matra, special, sentence and passage tests are typeable on the layout", () => {
    for (const source of ["words", "weak", "matra", "special", "sentences", "passage"]) {
      for (let step = 0; step < 5; step++) {
        const { words } = test(id, source, { step, weakKeys: keyOrder(layout).slice(3, 5) });
        expect(words.length).toBeGreaterThan(0);
        expect(untypeable(layout, words, null)).toEqual([]);
      }
    }
  });

  it("word tests draw from the whole bank and mix in weak keys", () => {
    expect(test(id, "words").words.every((w) => pool.includes(w))).toBe(true);
    const weak = keyOrder(layout)[20];
    const holding = (w: string) => layout.encode(w).includes(weak);
    const mixed = test(id, "words", { count: 300, mixKeys: [weak] }).words;
    expect(mixed.filter(holding).length).toBeGreaterThan(40);
  });

  it("weak-key tests hold a weak key in every word", () => {
    const weak = keyOrder(layout).slice(10, 12);
    const { words } = test(id, "weak", { weakKeys: weak });
    expect(words).toHaveLength(60);
    for (const w of words) expect(layout.encode(w).some((t) => t !== null && weak.includes(t))).toBe(true);
  });

  it("a weak key that no word holds gives random bank words", () => {
    const { words } = test(id, "weak", { weakKeys: ["no-such-key"] });
    expect(words).toHaveLength(60);
    expect(words.every((w) => pool.includes(w))).toBe(true);
  });

  it("passages come whole, in some order, titled by the first", () => {
    const { words, title } = test(id, "passage", { count: 5 });
    const passages = bank(layout).passages;
    const first = passages.find((p) => p.title === title)!;
    expect(first).toBeDefined();
    expect(words.slice(0, first.text.split(" ").length).join(" ")).toBe(first.text);
    expect([...words].sort()).toEqual(passages.flatMap((p) => p.text.split(" ")).sort());
  });

  it("sentence tests cut at the count and run through the same order again", () => {
    const all = bank(layout).sentences.flatMap((s) => s.split(" "));
    expect(test(id, "sentences", { count: 30 }).words).toHaveLength(30);
    const long = test(id, "lesson", { lesson: 8, count: all.length * 2 + 5 }).words;
    expect(long).toHaveLength(all.length * 2 + 5);
    expect(long.slice(all.length, 2 * all.length)).toEqual(long.slice(0, all.length));
    expect([...long.slice(0, all.length)].sort()).toEqual([...all].sort());
  });

  it("a request for no words gets none", () => {
    for (const source of ["words", "weak", "lesson", "sentences", "special", "matra"]) {
      expect(test(id, source, { count: 0, weakKeys: ["e"] }).words).toEqual([]);
    }
  });

  it("lesson outputs are the lesson's keys that type something", () => {
    for (let i = 0; i < LESSONS.length; i++) {
      const outs = lessonOutputs(layout, i);
      for (const { key, out } of outs) {
        expect(LESSONS[i].keys).toContain(key);
        expect(out).toBe(layout.map[key]);
        expect(out.trim()).not.toBe("");
      }
    }
    expect(lessonOutputs(layout, 8)).toEqual([]);
  });
});

describe("English lessons", () => {
  it("practise the home row with bank words, made-up words and ; or ' marks", () => {
    const words = Array.from({ length: 5 }, () => test("english", "lesson", { count: 100 }).words).flat();
    for (const w of words) expect(w).toMatch(/^[asdfghjkl]+[;']?$/);
    expect(words).toEqual(expect.arrayContaining([expect.stringMatching(/[;']$/)]));
    const pool = wordPool(LAYOUTS.english, lessonKeys(0), "lesson0");
    expect(pool).toEqual(expect.arrayContaining(["glass", "flask"]));
    const madeUp = words.map((w) => w.replace(/[;']$/, "")).filter((w) => !pool.includes(w));
    expect(madeUp.length).toBeGreaterThan(0);
    for (const w of madeUp) expect(w.length).toBeGreaterThanOrEqual(3);
    for (const w of madeUp) expect(w.length).toBeLessThanOrEqual(5);
  });

  it("bring in fresh capitals on the Shift lessons and numbers on the number row", () => {
    const shift = test("english", "lesson", { lesson: 3, count: 100 }).words;
    expect(shift.filter((w) => /^[ASDFGHJKL]/.test(w)).length).toBeGreaterThan(30);
    const numbers = test("english", "lesson", { lesson: 6, count: 200 }).words;
    expect(numbers.some((w) => /^\d+$/.test(w))).toBe(true);
  });

  it("ignore mix keys outside the lesson", () => {
    const words = test("english", "lesson", { count: 100, mixKeys: ["q", "z"] }).words;
    for (const w of words) expect(w).toMatch(/^[asdfghjkl]+[;']?$/);
  });
});

describe("matra tests", () => {
  it.each(HINDI)("drill the barakhadi in ending order on %s", (id) => {
    const words = test(id, "matra", { step: 0, count: 50 }).words;
    expect(words).toHaveLength(50);
    // Each run of one consonant walks the endings in order.
    let expected = 0;
    let consonant = "";
    for (const w of words) {
      const c = String.fromCodePoint(w.codePointAt(0)!);
      const ending = w.slice(c.length);
      if (c !== consonant || ending === "") {
        consonant = c;
        expected = 0;
      }
      const at = BARAKHADI_ENDINGS.indexOf(ending, expected);
      expect(at).toBeGreaterThanOrEqual(0);
      expected = at + 1;
    }
    expect(words.slice(0, 11).join(" ")).toMatch(/^(.)\S* \1/);
  });

  it.each([
    [1, /ि/],
    [2, /्/],
    [3, /र्[क-ह]/],
    [4, /[ंँ]/],
  ])("step %i gives words with its sign", (step, pattern) => {
    for (const id of HINDI) {
      const words = test(id, "matra", { step, count: 40 }).words;
      expect(words).toHaveLength(40);
      for (const w of words) expect(w).toMatch(pattern);
    }
  });

  it("on English is the plain word test", () => {
    const pool = wordPool(LAYOUTS.english, null, "all");
    const words = test("english", "matra", { step: 2 }).words;
    expect(words).toHaveLength(60);
    expect(words.every((w) => pool.includes(w))).toBe(true);
  });
});

describe("building blocks", () => {
  it("fall back to fj and क when nothing can be typed", () => {
    const onlySpace = new Set<Token>([" "]);
    expect(practiseKeys(LAYOUTS.english, onlySpace, new Set(), 5, "only-space")).toEqual(Array(5).fill("fj"));
    expect(practiseKeys(LAYOUTS.inscript, onlySpace, new Set(), 3, "only-space")).toEqual(["क", "क", "क"]);
    expect(drill(LAYOUTS.english, onlySpace, new Set())).toBeNull();
    expect(keyRun(LAYOUTS.remington, onlySpace, new Set())).toBeNull();
  });

  it("made-up Hindi words never start with a sign, end in a halant or leave ि waiting", () => {
    for (const id of HINDI) {
      const layout = LAYOUTS[id];
      const allowed = lessonKeys(2);
      for (let i = 0; i < 200; i++) {
        const w = drill(layout, allowed, new Set(LESSONS[2].keys));
        if (w === null) continue;
        expect(w).not.toMatch(/^[\u093E-\u094C\u0962\u0963]/);
        expect(w.endsWith("्")).toBe(false);
        expect(typeableWith(layout, w, allowed)).toBe(true);
      }
    }
  });

  it("are what the drawn keys compose, even where the word has a key of its own", () => {
    // Remington: j types र, w types ू, and : types रू.
    const remington = LAYOUTS.remington;
    const allowed = new Set<Token>([" ", "j", "w"]);
    const random = vi.spyOn(Math, "random").mockReturnValue(0);
    expect(drill(remington, allowed, new Set(["w"]))).toBe("रूरूरू");
    // Length 2, then the keys j and w.
    random.mockReturnValueOnce(0).mockReturnValueOnce(0).mockReturnValueOnce(0.9);
    expect(keyRun(remington, allowed, new Set())).toBe("रू");
    expect(remington.encode("रू")).toEqual([":"]);
  });

  it.each([
    // allowed keys, the draw at every choice, whether each place is a made-up word
    ["a s d", 0.5, true], // a pool under 15 words takes a made-up word below 0.6
    ["a s d", 0.7, false],
    ["a s d f g h j k l", 0.5, false], // a larger pool only below 0.15
    ["a s d f g h j k l", 0.1, true],
  ])("practise %s with every draw %f: made-up words %s", (keys, draw, madeUp) => {
    const layout = LAYOUTS.english;
    const allowed = new Set<Token>([" ", ...keys.split(" ")]);
    const pool = wordPool(layout, allowed, `only ${keys}`);
    expect(pool.length < 15).toBe(keys.length < 6);
    vi.spyOn(Math, "random").mockReturnValue(draw);
    const words = practiseKeys(layout, allowed, new Set(), 10, `only ${keys}`);
    expect(words).toHaveLength(10);
    for (const w of words) expect(pool.includes(w)).toBe(!madeUp);
  });

  it("mixes weak keys only when some pool word holds one", () => {
    const layout = LAYOUTS.english;
    const words = ["as", "sad", "lad"];
    expect(mixWeakKeys(layout, words, ["quiz"], [])).toBe(words);
    expect(mixWeakKeys(layout, words, ["quiz"], ["x"])).toBe(words);
    vi.spyOn(Math, "random").mockReturnValue(0);
    expect(mixWeakKeys(layout, words, ["quiz", "zoo"], ["z"], 0.25)).toEqual(["quiz", "quiz", "quiz"]);
  });

  it("draw the learner's extra words into tests", () => {
    setExtraWords("en", ["zendrava", "zendrava", "ünïcode"]);
    expect(personalPool(LAYOUTS.english, null, "all")).toEqual(["zendrava", "zendrava"]);
    expect(wordPool(LAYOUTS.english, null, "all")).toContain("zendrava");
    const words = test("english", "words", { count: 200 }).words;
    expect(words.filter((w) => w === "zendrava").length).toBeGreaterThan(20);
    setExtraWords("en", []);
    expect(wordPool(LAYOUTS.english, null, "all")).not.toContain("zendrava");
  });
});

describe("on a layout that can type nothing", () => {
  // Same language as InScript, but every character is missing.
  const mute = { ...LAYOUTS.inscript, id: "mute" as LayoutId, encode: (text: string) => [...text].map(() => null) };

  it("matra and special words give up after a bounded number of attempts", () => {
    expect(matraWords(mute, 0, 20)).toEqual([]);
    expect(matraWords(mute, 3, 20)).toEqual([]);
    expect(specialSets(mute)).toEqual([]);
    expect(specialWords(mute, 0, 20)).toEqual([]);
  });
});

describe("key-path words on a large pool", () => {
  it("lean on the focus key", () => {
    const order = keyOrder(LAYOUTS.english);
    const focus = order[19];
    const words = adaptiveWords("english", 20, focus, 400);
    const share = words.filter((w) => LAYOUTS.english.encode(w).includes(focus)).length / words.length;
    expect(share).toBeGreaterThan(0.5);
  });
});

describe("with contradictory or extreme random answers", () => {
  const sources = ["passage", "sentences", "weak", "matra", "special", "lesson", "words"];
  it.each([
    ["always 0", () => 0],
    ["always nearly 1", () => 0.9999999],
    ["alternating", (c: number) => (c % 2 ? 0.99 : 0.01)],
    ["cycling", (c: number) => (c % 7) / 7],
  ])("every test is well formed when the source answers %s", (_name, f) => {
    let call = 0;
    vi.spyOn(Math, "random").mockImplementation(() => f(call++));
    for (const id of ALL_LAYOUTS) {
      for (const source of sources) {
        for (const lesson of [0, 4, 7, 8]) {
          const { words, title } = test(id, source, { lesson, step: lesson % 5, count: 25, weakKeys: ["e", "k"], mixKeys: ["j"] });
          if (source !== "passage") expect(words.length).toBeLessThanOrEqual(25);
          if (source === "passage") expect(typeof title).toBe("string");
          for (const w of words) {
            expect(typeof w).toBe("string");
            expect(w.length).toBeGreaterThan(0);
            expect(w).not.toContain(" ");
          }
        }
      }
      const order = keyOrder(LAYOUTS[id]);
      expect(adaptiveWords(id, 6, order[5], 25)).toHaveLength(25);
      expect(adaptiveWords(id, 2, order[1], 25)).toHaveLength(25);
    }
  });
});
