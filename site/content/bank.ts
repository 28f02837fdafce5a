import type { Lang, Layout } from "@/layouts";
import { ENGLISH_BASE_WORDS } from "./data/english-base-words";
import { ENGLISH_MORE_WORDS } from "./data/english-more-words";
import { ENGLISH_PASSAGES } from "./data/english-passages";
import { ENGLISH_SENTENCES } from "./data/english-sentences";
import { HINDI_CORE_WORDS } from "./data/hindi-core-words";
import { HINDI_MORE_WORDS } from "./data/hindi-more-words";
import { HINDI_PASSAGES } from "./data/hindi-passages";
import { HINDI_SENTENCES } from "./data/hindi-sentences";
import type { WordBank } from "./types";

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

const extraWords: Record<Lang, readonly string[]> = { hi: [], en: [] };

const englishBank: WordBank = {
  words: ENGLISH_BUILT_IN,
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
      words: distinct(hindiBuiltIn, extraWords.hi),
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

/** The extra words installed for a language, as given. */
export function extraWordsOf(lang: Lang): readonly string[] {
  return extraWords[lang];
}

const extraWordsListeners: (() => void)[] = [];

/** Runs `listener` whenever extra words are installed (the generators drop their memoised pools). */
export function onExtraWordsChange(listener: () => void): void {
  extraWordsListeners.push(listener);
}

/** Installs a language's extra words after its built-in words; an empty list restores the built-in bank. */
export function setExtraWords(lang: Lang, words: readonly string[]): void {
  extraWords[lang] = [...words];
  if (lang === "en") englishBank.words = distinct(ENGLISH_BUILT_IN, extraWords.en);
  else if (hindiBank) hindiBank.words = distinct(hindiBuiltIn!, extraWords.hi);
  for (const listener of extraWordsListeners) listener();
}
