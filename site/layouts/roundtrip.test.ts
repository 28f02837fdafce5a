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
