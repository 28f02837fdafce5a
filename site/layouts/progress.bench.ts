import { bench, describe } from "vitest";
import { HINDI_WORDS } from "./fixtures/hindi-words";
import { ALL_LAYOUTS, LAYOUTS } from "./layouts";
import { progress } from "./progress";
import { EMPTY } from "./state";
import type { ComposeState, Token } from "./types";

// One key press of a typing test: find the next key of the word, then compose the pressed key.
const WORDS = { hi: "स्वतंत्रता", en: "experience" }; // ten code points each
const ENGLISH_WORDS = "the quick brown fox jumps over a lazy dog while typing tests count every key press".split(" ");

describe("progress + apply, one key press of a ten-character word", () => {
  for (const id of ALL_LAYOUTS) {
    const layout = LAYOUTS[id];
    const word = WORDS[layout.lang];
    const seq = layout.encode(word) as Token[];
    const states: ComposeState[] = [EMPTY];
    for (const t of seq) states.push(layout.apply(states[states.length - 1], t)!);
    let i = 0;
    bench(id, () => {
      const k = i;
      i = (i + 1) % seq.length;
      const p = progress(layout, word, states[k]);
      if (layout.apply(states[k], p.seq[p.next]!) === null) throw new Error("unexpected null");
    });
  }
});

describe("progress + apply, first key of a word not seen before", () => {
  for (const id of ALL_LAYOUTS) {
    const layout = LAYOUTS[id];
    // More words than progress keeps, so every call starts from nothing.
    const words = layout.lang === "hi" ? HINDI_WORDS : [...ENGLISH_WORDS, ...ENGLISH_WORDS.map((w) => w + "s"), ...ENGLISH_WORDS.map((w) => w + "ed"), ...ENGLISH_WORDS.map((w) => w + "ing"), ...ENGLISH_WORDS.map((w) => "re" + w)];
    let i = 0;
    bench(id, () => {
      const word = words[i];
      i = (i + 1) % words.length;
      const p = progress(layout, word, EMPTY);
      layout.apply(EMPTY, p.seq[0]!);
    });
  }
});
