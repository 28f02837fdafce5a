import { type Layout } from "@/layouts";
import { BARAKHADI_ENDINGS, DRILL_CONJUNCTS, DRILL_CONSONANTS } from "./drill-tables";
import { isTypeable, wordPool } from "./pools";
import { chance, pick } from "./random";

const consonant = () => pick(DRILL_CONSONANTS);
const optional = (p: number, make: () => string) => (chance(p) ? make() : "");

interface MatraDrill {
  pattern: RegExp;
  make: () => string;
}

const DRILLS: Record<number, MatraDrill> = {
  1: { pattern: /ि/, make: () => consonant() + "ि" + optional(0.6, consonant) },
  2: {
    pattern: /्/,
    make: () => optional(0.4, consonant) + pick(DRILL_CONJUNCTS) + optional(0.5, () => pick(["ा", "ी", "े", "ो"])),
  },
  3: {
    pattern: /र्[क-ह]/,
    make: () => consonant() + optional(0.4, () => "ा") + "र्" + consonant() + optional(0.3, () => pick(["", "ा", "ी"])),
  },
  4: {
    pattern: /[ंँ]/,
    make: () =>
      consonant() +
      optional(0.5, () => pick(["ा", "ी", "ू", "े", "ो"])) +
      pick(["ं", "ं", "ँ"]) +
      consonant() +
      optional(0.4, () => pick(["ा", "ी"])),
  },
};

/** One consonant with every ending that the layout can type, in barakhadi order. */
function barakhadi(layout: Layout, count: number): string[] {
  const words: string[] = [];
  // Bounded: a layout that types no form would otherwise never fill the list.
  for (let round = 0; round < 20 * count && words.length < count; round++) {
    const c = consonant();
    for (const ending of BARAKHADI_ENDINGS) {
      const word = (c + ending).normalize("NFC");
      if (isTypeable(layout, word, null)) words.push(word);
    }
  }
  return words.slice(0, count);
}

/** Up to `count` words for the matra drill at `step` (Hindi layouts); an unknown step drills the barakhadi. */
export function matraWords(layout: Layout, step: number, count: number): string[] {
  const drillAt = DRILLS[step];
  if (!drillAt) return barakhadi(layout, count);
  const candidates = wordPool(layout, null, "all").filter((w) => drillAt.pattern.test(w));
  const words: string[] = [];
  for (let attempt = 0; attempt < 20 * count && words.length < count; attempt++) {
    const word = candidates.length > 0 && chance(0.55) ? pick(candidates) : drillAt.make().normalize("NFC");
    if (isTypeable(layout, word, null)) words.push(word);
  }
  return words;
}
