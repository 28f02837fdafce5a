import { describe, expect, it } from "vitest";
import { HINDI_WORDS } from "./fixtures/hindi-words";
import { ALL_LAYOUTS, LAYOUTS } from "./layouts";
import { progress } from "./progress";
import { EMPTY } from "./state";
import type { ComposeState, Layout } from "./types";

const ENGLISH_WORDS = [
  "The", "quick", "brown", "fox", "jumps", "over", "lazy", "dog.", "Rajasthan", "High", "Court,",
  "(LDC)", "exam:", "90%", "marks;", "\"typing\"", "it's", "e-mail", "a+b=c", "[x]", "{y}", "<z>",
  "~tilde`", "#1", "$5", "^&*", "_under_", "back\\slash", "pipe|", "why?", "yes!", "@home",
];

/**
 * Types a word's own keys one at a time, each step on a frozen state, and
 * checks the composed text and the position that progress reports at every key.
 */
function typeThrough(layout: Layout, word: string): { out: ComposeState; positions: number[] } {
  const seq = layout.encode(word);
  let s: ComposeState = Object.freeze({ ...EMPTY });
  const positions = [progress(layout, word, s).next];
  for (const token of seq) {
    const before = { ...s };
    const next = layout.apply(s, token!);
    expect(next, `${layout.id} ${word}: key ${token}`).not.toBeNull();
    expect(s).toEqual(before);
    s = Object.freeze(next!);
    positions.push(progress(layout, word, s).next);
  }
  return { out: s, positions };
}

describe("round trip: the encoded keys type the word back", () => {
  const cases: [Layout, readonly string[]][] = [
    ...ALL_LAYOUTS.filter((id) => LAYOUTS[id].lang === "hi").map((id): [Layout, readonly string[]] => [LAYOUTS[id], HINDI_WORDS]),
    [LAYOUTS.english, ENGLISH_WORDS],
  ];

  it.each(cases.map(([l, words]) => [l.id, l, words] as const))("%s", (_id, layout, words) => {
    let typed = 0;
    for (const word of words) {
      const seq = layout.encode(word);
      if (seq.includes(null)) continue;
      typed += 1;
      const { out, positions } = typeThrough(layout, word);
      expect(out, `${layout.id} ${word}`).toEqual({ out: word.normalize("NFC"), pendingI: false });
      expect(positions, `${layout.id} ${word} ${JSON.stringify(seq)}`).toEqual(seq.map((_, i) => i).concat(seq.length));
    }
    // Every fixture word is typeable here; a table fault would show as a null.
    expect(typed).toBe(words.length);
  });

  it("holds a few hundred words with the conjunct-heavy ones among them", () => {
    expect(HINDI_WORDS.length).toBeGreaterThanOrEqual(300);
    expect(new Set(HINDI_WORDS).size).toBe(HINDI_WORDS.length);
    for (const w of ["पट्टिका", "चिह्नित", "उद्दिष्ट", "चिट्ठियाँ", "हड्डियाँ", "विद्यालय"]) expect(HINDI_WORDS).toContain(w);
  });
});

/** Types a whole key sequence from EMPTY; null when a key is refused. */
function typeAll(layout: Layout, keys: readonly string[]): ComposeState | null {
  let s: ComposeState | null = EMPTY;
  for (const k of keys) {
    s = layout.apply(s, k);
    if (!s) return null;
  }
  return s;
}

/** Random Devanagari text built from syllables, with the signs that fold into the character before them. */
function randomSyllableText(random: () => number): string {
  const pick = <T,>(xs: readonly T[]): T => xs[Math.floor(random() * xs.length)];
  const consonants = [..."कखगघचछजझटठडढणतथदधनपफबभमयरलवशषसहङञळ"];
  const matras = ["", "", "ा", "ि", "ी", "ु", "ू", "ृ", "े", "ै", "ो", "ौ", "ॉ", "ॅ", "ॄ", "ॆ"];
  const signs = ["ं", "ँ", "ः"];
  const vowels = [..."अआइईउऊऋएऐओऔऑऍ"];
  const others = ["ा", "ं", "ँ", "्", "़", "।", ",", "1", "ि", "ॉ", "ॅ"];
  const letter = () => pick(consonants) + (random() < 0.25 ? "़" : "");
  const parts: string[] = [];
  const count = 1 + Math.floor(random() * 4);
  for (let n = 0; n < count; n++) {
    const r = random();
    if (r < 0.12) parts.push(pick(vowels) + (random() < 0.5 ? pick(signs) : ""));
    else if (r < 0.2) parts.push(pick(others));
    else if (r < 0.25) parts.push(" ");
    else {
      let cluster = (random() < 0.3 ? "र्" : "") + letter();
      while (random() < 0.35) cluster += "्" + letter();
      if (random() < 0.25) cluster += "्र";
      if (random() < 0.15) cluster += "्";
      let s = cluster + pick(matras);
      while (random() < 0.3) s += pick(signs);
      parts.push(s);
    }
  }
  return parts.join("");
}

describe("round trip on Remington for any text: keys without a null type exactly the text", () => {
  const R = LAYOUTS.remington;

  it.each([
    ["ॉ with anusvara", "कॉं", ["d", "k", "W", null]],
    ["ॅ with anusvara", "कॅं", ["d", "W", null]],
    ["ऑ with anusvara", "ऑं", ["v", "k", "W", null]],
    ["ॉ with chandrabindu", "कॉँ", ["d", "k", "W", "W", "a"]],
    ["reph over a nukta letter in a cluster", "र्ग़्यो", ["x", "+", "Z", "~", ";", "k", "s"]],
    ["reph over a nukta letter before rakar", "र्ग़्र", ["x", "+", "Z", "z"]],
    ["reph over a nukta letter in a cluster, with ि", "र्ज़्यि", ["f", "t", "+", "Z", "~", ";"]],
    ["trailing halant after rakar", "ठ्र्", ["B", "z", "~"]],
    ["trailing halant after a reph cluster", "र्क्", ["d", "Z", "~"]],
    ["trailing halant after reph and rakar", "र्ठ्र्", ["B", "z", "Z", "~"]],
    ["trailing halant after reph on a one-key conjunct", "र्क्ष्", ["{", "k", "Z", "~"]],
    ["trailing halant on a nukta letter under a reph", "र्ग़्", ["x", "+", "Z", "~"]],
    ["ा that would fold into अ", "अा", ["v", null]],
    ["े that would fold into ा", "काे", ["d", "k", null]],
    ["vowel sign after a trailing halant", "क्ा", ["D", null]],
  ])("%s: %s", (_what, text, keys) => {
    expect(R.encode(text)).toEqual(keys);
    if (!keys.includes(null)) expect(typeAll(R, keys as string[])).toEqual({ out: text.normalize("NFC"), pendingI: false });
  });

  it("holds for thousands of random syllable strings, and types most of them", () => {
    // A small seeded generator, so that a failure names a text that can be tried again.
    let seed = 20261219;
    const random = () => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return seed / 2147483648;
    };
    let typed = 0;
    const runs = 5000;
    for (let n = 0; n < runs; n++) {
      const text = randomSyllableText(random);
      const seq = R.encode(text);
      if (seq.includes(null)) continue;
      typed += 1;
      expect(typeAll(R, seq as string[]), `${text} ${JSON.stringify(seq)}`).toEqual({ out: text.normalize("NFC"), pendingI: false });
    }
    expect(typed).toBeGreaterThan(runs / 3);
  });
});
