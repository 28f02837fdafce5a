import type { Layout } from "@/layouts";
import { ENGLISH_BASE_WORDS } from "./data/english-base-words";
import { ENGLISH_MORE_WORDS } from "./data/english-more-words";
import { ENGLISH_PASSAGES } from "./data/english-passages";
import { ENGLISH_SENTENCES } from "./data/english-sentences";
import { HINDI_CORE_WORDS } from "./data/hindi-core-words";
import { HINDI_MORE_WORDS } from "./data/hindi-more-words";
import { HINDI_PASSAGES } from "./data/hindi-passages";
import { HINDI_SENTENCES } from "./data/hindi-sentences";
import { extraWordsOf, onExtraWordsChange } from "./extra-words";
import type { WordBank } from "./types";

export { extraWordsOf, onExtraWordsChange, setExtraWords } from "./extra-words";

// Punctuation that separates words of a text; apostrophes, hyphens, slashes and dashes stay inside words.
const WORD_BREAKS = /[।,?!.;:"“”‘’()]/g;

/** The words of sentences or passages: punctuation dropped, no piece with a digit. */
export function wordsOfTexts(texts: readonly string[]): string[] {
  return texts
    .join(" ")
    .replace(WORD_BREAKS, " ")
    .split(/\s+/)
    .filter((w) => w.length > 0 && !/[0-9]/.test(w));
}

function distinct(...lists: readonly (readonly string[])[]): string[] {
  return [...new Set(lists.flat())];
}

type LangOf = Pick<Layout, "lang">;

const ENGLISH_BUILT_IN: readonly string[] = distinct(
  [
    ...ENGLISH_BASE_WORDS,
    ...ENGLISH_MORE_WORDS,
    ...wordsOfTexts([...ENGLISH_SENTENCES, ...ENGLISH_PASSAGES.map((p) => p.text)]),
  ].map((w) => w.toLowerCase()),
);

const englishBank: WordBank = {
  words: distinct(ENGLISH_BUILT_IN, extraWordsOf("en")),
  sentences: ENGLISH_SENTENCES,
  passages: ENGLISH_PASSAGES,
};

// Built on first use: most pages never type Hindi.
let hindiBuiltIn: readonly string[] | null = null;
let hindiBank: WordBank | null = null;

function hindi(): WordBank {
  if (!hindiBank) {
    hindiBuiltIn = distinct(
      HINDI_CORE_WORDS,
      HINDI_MORE_WORDS,
      wordsOfTexts([...HINDI_SENTENCES, ...HINDI_PASSAGES.map((p) => p.text)]),
    );
    hindiBank = {
      words: distinct(hindiBuiltIn, extraWordsOf("hi")),
      sentences: HINDI_SENTENCES,
      passages: HINDI_PASSAGES,
    };
  }
  return hindiBank;
}

/** The word bank of a layout's language; the same record on every call. */
export function bank(layout: LangOf): WordBank {
  return layout.lang === "hi" ? hindi() : englishBank;
}

/** The language's built-in bank words, without extra words. */
export function baseWords(layout: LangOf): readonly string[] {
  if (layout.lang === "hi") {
    hindi();
    return hindiBuiltIn!;
  }
  return ENGLISH_BUILT_IN;
}

// Registered before any generator's listener (they import this module), so the bank is
// up to date when they rebuild their pools.
onExtraWordsChange(() => {
  englishBank.words = distinct(ENGLISH_BUILT_IN, extraWordsOf("en"));
  if (hindiBank) hindiBank.words = distinct(hindiBuiltIn!, extraWordsOf("hi"));
});
