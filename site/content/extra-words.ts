import type { Lang } from "@/layouts";

// Extra words per language, kept apart from the word banks so that a page can install them
// without loading the banks; a bank built later starts from what is installed here.
const extraWords: Record<Lang, readonly string[]> = { hi: [], en: [] };
const listeners: (() => void)[] = [];

/** The extra words installed for a language, as given. */
export function extraWordsOf(lang: Lang): readonly string[] {
  return extraWords[lang];
}

/** Runs `listener` whenever extra words are installed (the banks and generators drop what they built). */
export function onExtraWordsChange(listener: () => void): void {
  listeners.push(listener);
}

/** Installs a language's extra words after its built-in words; an empty list restores the built-in bank. */
export function setExtraWords(lang: Lang, words: readonly string[]): void {
  extraWords[lang] = [...words];
  for (const listener of listeners) listener();
}
