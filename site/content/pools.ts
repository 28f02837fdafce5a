import type { Layout, Token } from "@/layouts";
import { bank, extraWordsOf, onExtraWordsChange } from "./bank";
import { chance, pick } from "./random";

/** Allowed keys; null means every key of the layout. */
export type Allowed = ReadonlySet<Token> | null;

// Encodings of bank words, per layout; bounded so a long session of made-up words cannot grow it forever.
const ENCODING_CACHE_LIMIT = 20000;
const encodings = new Map<string, Map<string, readonly (Token | null)[]>>();

/** The key sequence of a word on a layout. */
export function keysOf(layout: Layout, word: string): readonly (Token | null)[] {
  let cache = encodings.get(layout.id);
  if (!cache) encodings.set(layout.id, (cache = new Map()));
  let keys = cache.get(word);
  if (!keys) {
    if (cache.size >= ENCODING_CACHE_LIMIT) cache.clear();
    keys = layout.encode(word);
    cache.set(word, keys);
  }
  return keys;
}

/** Whether a word's keys hold any of the given tokens. */
export function holdsAny(layout: Layout, word: string, tokens: ReadonlySet<Token>): boolean {
  return keysOf(layout, word).some((t) => t !== null && tokens.has(t));
}

/** The layout can type the word, and with the allowed keys alone when a set is given. */
export function isTypeable(layout: Layout, word: string, allowed: Allowed): boolean {
  return keysOf(layout, word).every((t) => t !== null && (allowed === null || allowed.has(t)));
}

const wordPools = new Map<string, readonly string[]>();
const personalPools = new Map<string, readonly string[]>();

onExtraWordsChange(() => {
  wordPools.clear();
  personalPools.clear();
});

function memo(table: Map<string, readonly string[]>, key: string, make: () => readonly string[]) {
  let pool = table.get(key);
  if (!pool) table.set(key, (pool = make()));
  return pool;
}

/**
 * The bank words typeable with the allowed keys, in bank order. Memoised by
 * layout and pool key: a caller always passes the same allowed keys with a key.
 */
export function wordPool(layout: Layout, allowed: Allowed, key: string): readonly string[] {
  return memo(wordPools, `${layout.id}:${key}`, () =>
    bank(layout).words.filter((w) => isTypeable(layout, w, allowed)),
  );
}

/** The language's extra words typeable with the allowed keys. */
export function personalPool(layout: Layout, allowed: Allowed, key: string): readonly string[] {
  return memo(personalPools, `${layout.id}:${key}`, () =>
    extraWordsOf(layout.lang).filter((w) => isTypeable(layout, w, allowed)),
  );
}

/** Now and then one of the learner's own words, otherwise the fallback's. */
export function pickPersonal(list: readonly string[], fallback: () => string): string {
  if (list.length > 0 && chance(0.3)) return pick(list);
  return fallback();
}
