import type { Layout, Token } from "@/layouts";
import { madeUpWord } from "./made-up-words";
import { holdsAny, personalPool, pickPersonal, wordPool } from "./pools";
import { chance, pick, rand, randomInt } from "./random";

/** What every place falls back to when nothing can be typed at all. */
export function lastResortWord(layout: Layout): string {
  return layout.lang === "en" ? "fj" : "क";
}

/** `count` words for practising the fresh keys with the allowed keys. */
export function practiseKeys(
  layout: Layout,
  allowed: ReadonlySet<Token>,
  fresh: ReadonlySet<Token>,
  count: number,
  key: string,
): string[] {
  const pool = wordPool(layout, allowed, key);
  const freshWords = pool.filter((w) => holdsAny(layout, w, fresh));
  const personal = personalPool(layout, allowed, key);
  const words: string[] = [];
  for (let i = 0; i < count; i++) {
    const d = rand();
    let word: string | null = null;
    if ((pool.length < 15 && d < 0.6) || d < 0.15) word = madeUpWord(layout, allowed, fresh);
    if (word === null) {
      if (pool.length > 0) {
        word = pickPersonal(personal, () =>
          freshWords.length > 0 && chance(0.7) ? pick(freshWords) : pick(pool),
        );
      } else {
        word = madeUpWord(layout, allowed, fresh) ?? lastResortWord(layout);
      }
    }
    words.push(word);
  }
  if (layout.lang === "en") dressEnglish(words, pool, allowed, fresh);
  return words;
}

const capitalised = (w: string) => w.charAt(0).toUpperCase() + w.slice(1);

/** Brings fresh capitals, marks and digits into English practice words, in place. */
function dressEnglish(
  words: string[],
  pool: readonly string[],
  allowed: ReadonlySet<Token>,
  fresh: ReadonlySet<Token>,
): void {
  const freshTokens = [...fresh];
  const digitFresh = freshTokens.some((t) => /[0-9]/.test(t));
  const freshCapitals = new Set(freshTokens.filter((t) => /^[A-Z]$/.test(t)));
  const freshMarks = freshTokens.filter((t) => /^[^\w\s]$/.test(t));
  const capitalWords = pool.filter((w) => freshCapitals.has(w.charAt(0).toUpperCase()));
  for (let i = 0; i < words.length; i++) {
    const word = words[i];
    if (capitalWords.length > 0 && chance(0.6)) {
      words[i] = capitalised(pick(capitalWords));
      continue;
    }
    if (freshMarks.length > 0 && chance(0.45)) {
      words[i] = word + pick(freshMarks);
      continue;
    }
    const first = word.charAt(0);
    const upper = first.toUpperCase();
    if (upper !== first && allowed.has(upper) && chance(freshCapitals.has(upper) ? 0.75 : 0.3)) {
      words[i] = upper + word.slice(1);
      continue;
    }
    if (digitFresh && chance(0.3)) words[i] = String(randomInt(10, 990));
  }
}

/** Replaces some words, each with probability `rate`, by pool words that hold a mix key. */
export function mixWeakKeys(
  layout: Layout,
  words: string[],
  pool: readonly string[],
  mixKeys: readonly Token[],
  rate = 0.3,
): string[] {
  if (mixKeys.length === 0) return words;
  const mix = new Set(mixKeys);
  const candidates = pool.filter((w) => holdsAny(layout, w, mix));
  if (candidates.length === 0) return words;
  return words.map((w) => (chance(rate) ? pick(candidates) : w));
}
