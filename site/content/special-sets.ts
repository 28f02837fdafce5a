import { isConsonant, type Layout, type LayoutId, type Token } from "@/layouts";
import { bank } from "./bank";
import {
  CONJUNCT_FALLBACK,
  CONTRACTIONS,
  HALANT,
  HALF_LETTER_FALLBACK,
  HYPHENATED_WORDS,
  SPECIAL_PUNCTUATION,
  SPECIAL_SIGNS,
} from "./drill-tables";
import { isTypeable, wordPool } from "./pools";
import { chance, pick, rand, randomIndex, randomInt } from "./random";
import type { SpecialItem, SpecialSet } from "./types";

const codePoints = (s: string) => [...s];
const firstCodePoint = (s: string) => codePoints(s)[0] ?? "";
const lastCodePoint = (s: string) => codePoints(s).at(-1) ?? "";

/** Each output text with the one key that types it: the first Alt-free key, else the first Alt key. */
function singleKeys(layout: Layout): Map<string, Token> {
  const single = new Map<string, Token>();
  for (const [token, out] of Object.entries(layout.map)) {
    const known = single.get(out);
    if (known === undefined || (known.startsWith("⌥") && !token.startsWith("⌥"))) single.set(out, token);
  }
  return single;
}

const ENGLISH_MARKS = [".", ",", ";", ":", "'", "?", "!", "-", "(", ")", "/", "&"];
const DIGITS = ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"];
const CAPITALS = [..."ABCDEFGHIJKLMNOPQRSTUVWXYZ"];

function buildSets(layout: Layout): SpecialSet[] {
  const single = singleKeys(layout);
  const itemOf = (text: string): SpecialItem => ({ text, keys: single.has(text) ? [single.get(text)!] : layout.encode(text) });
  const items = (texts: readonly string[]) =>
    texts.map(itemOf).filter((item) => !item.keys.includes(null) && !layout.encode(item.text).includes(null));
  const outputs = [...new Set(Object.values(layout.map))];
  const words = bank(layout).words;
  const rank = (list: readonly string[]) =>
    list
      .map((text) => ({ text, n: words.filter((w) => w.includes(text)).length }))
      .filter((e) => e.n > 0)
      .sort((a, b) => b.n - a.n)
      .map((e) => e.text);

  if (layout.lang === "en") {
    return [
      {
        name: "Capitals",
        note: "Hold Shift with the other hand's little finger: left Shift for keys on the right, right Shift for keys on the left.",
        items: CAPITALS.map(itemOf),
      },
      {
        name: "Punctuation & numbers",
        note: "Commas, full stops, apostrophes, hyphens and numbers all count in the English test.",
        items: items([...ENGLISH_MARKS, ...DIGITS]),
      },
    ].filter((s) => s.items.length > 0);
  }

  const remington = layout.id === "remington";
  const conjuncts = rank(
    outputs.filter(
      (o) => codePoints(o).length >= 3 && isConsonant(firstCodePoint(o)) && o.includes(HALANT) && !o.endsWith(HALANT),
    ),
  );
  const halves = rank(outputs.filter((o) => codePoints(o).length >= 2 && isConsonant(firstCodePoint(o)) && o.endsWith(HALANT)));
  const sets: SpecialSet[] = [
    {
      name: "One-key conjuncts",
      hindi: "संयुक्ताक्षर",
      note: remington
        ? "On Remington many conjuncts have their own key, often on Shift or AltGr: श्र is ⇧ j, ज्ञ is ⇧ k, त्र is =."
        : "These conjuncts have their own key; the rest are built with the halant ्.",
      items: items(conjuncts.length >= 6 ? conjuncts : rank([...new Set([...conjuncts, ...CONJUNCT_FALLBACK])])),
    },
    {
      name: "Half letters",
      hindi: "आधे अक्षर",
      note: remington
        ? "Most half letters are the Shift of their full letter on Remington, then the next letter joins on."
        : "A half letter is the letter plus halant ्, then the next letter joins on.",
      items: items(halves.length >= 6 ? halves : rank(HALF_LETTER_FALLBACK)),
    },
    {
      name: "Signs & combinations",
      hindi: "चिह्न और मेल",
      note: "ृ, ॉ, the nukta dot (ड़, ज़, फ़), reph र्, rakar ्र, and रु / रू, which have keys of their own on Remington.",
      items: items(SPECIAL_SIGNS),
    },
    {
      name: "Numbers & punctuation",
      hindi: "अंक और विराम",
      note: "The full stop । and comma come in every passage; numbers, dates and brackets in some.",
      items: items(SPECIAL_PUNCTUATION),
    },
  ];
  return sets.filter((s) => s.items.length > 0);
}

// Ranked once per layout against the bank of the first call.
const setsMemo = new Map<LayoutId, SpecialSet[]>();

/** The special-key sets of a layout; a set's index is the step of a special test. */
export function specialSets(layout: Layout): SpecialSet[] {
  let sets = setsMemo.get(layout.id);
  if (!sets) setsMemo.set(layout.id, (sets = buildSets(layout)));
  return sets;
}

const number = () => String(randomInt(1, 9999));
const date = () => `${randomInt(1, 28)}/${randomInt(1, 12)}/2026`;
const upToHundred = () => randomInt(1, 99);
const ENGLISH_ENDINGS = [",", ".", ",", ".", ";", ":", "?", "!"];
const HINDI_ENDINGS = ["।", "।", ",", ",", "?"];
const LINKING_CONSONANTS = ["क", "त", "य", "र", "व", "न", "म"];
const LONG_SIGNS = ["ा", "ी", "े"];

/** Up to `count` words that practise the special set at `step` (the first set when there is none). */
export function specialWords(layout: Layout, step: number, count: number): string[] {
  const sets = specialSets(layout);
  const set = sets[step] ?? sets[0];
  if (!set) return [];
  const pool = wordPool(layout, null, "all");
  // With an empty pool the candidates built on a pool word are simply skipped.
  const poolWord = (): string => (pool.length > 0 ? pick(pool) : "");
  const texts = set.items.map((i) => i.text);
  let make: () => string;
  if (layout.lang === "en") {
    make =
      set.name === "Capitals"
        ? () => {
            const w = poolWord();
            return w.charAt(0).toUpperCase() + w.slice(1);
          }
        : () => {
            const d = rand();
            if (d < 0.2) return number();
            if (d < 0.3) {
              const kind = randomIndex(3);
              if (kind === 0) return date();
              if (kind === 1) return `${upToHundred()}-${upToHundred()}`;
              return pool.length > 0 ? `(${pick(pool)})` : "";
            }
            if (d < 0.42) return pick(CONTRACTIONS);
            if (d < 0.52) return pick(HYPHENATED_WORDS);
            return pool.length > 0 ? pick(pool) + pick(ENGLISH_ENDINGS) : "";
          };
  } else if (set.name.startsWith("Numbers") || set.name.startsWith("Punctuation")) {
    make = () => {
      const d = rand();
      if (d < 0.2) return number();
      if (d < 0.3) {
        const kind = randomIndex(3);
        if (kind === 0) return date();
        if (kind === 1) return `${upToHundred()}–${upToHundred()}`;
        return `${upToHundred()}+`;
      }
      return pool.length > 0 ? pick(pool) + pick(HINDI_ENDINGS) : "";
    };
  } else {
    const holding = pool.filter((w) => texts.some((t) => w.includes(t)));
    make = () => {
      if (holding.length > 0 && chance(0.85)) return pick(holding);
      const t = pick(texts);
      if (t.endsWith(HALANT)) return t + pick(LINKING_CONSONANTS) + (chance(0.5) ? pick(LONG_SIGNS) : "");
      if (isConsonant(lastCodePoint(t))) return t + (chance(0.6) ? pick(LONG_SIGNS) : "");
      return t;
    };
  }
  const words: string[] = [];
  for (let attempt = 0; attempt < 30 * count && words.length < count; attempt++) {
    const word = make().normalize("NFC");
    if (word !== "" && isTypeable(layout, word, null)) words.push(word);
  }
  return words;
}
