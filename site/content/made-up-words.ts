import { isConsonant, isMatra, run, type Layout, type Token } from "@/layouts";
import { DRILL_EXCLUDED_CONSONANTS, DRILL_EXCLUDED_MATRAS, HALANT, I_SIGN } from "./drill-tables";
import { chance, pick, randomInt } from "./random";

type Keys = ReadonlySet<Token>;

/** A random fresh key most of the time when there are any, otherwise any key. */
function leaning(keys: readonly Token[], fresh: readonly Token[], p: number): Token {
  return fresh.length > 0 && chance(p) ? pick(fresh) : pick(keys);
}

function englishDrill(allowed: Keys, fresh: Keys): string | null {
  const isLetter = (t: Token) => /^[a-z]$/.test(t);
  const letters = [...allowed].filter(isLetter);
  if (letters.length === 0) return null;
  const freshLetters = [...fresh].filter(isLetter);
  const length = randomInt(3, 3);
  let word = "";
  for (let i = 0; i < length; i++) word += leaning(letters, freshLetters, 0.6);
  return word;
}

const DRILL_ATTEMPTS = 8;

function hindiDrill(layout: Layout, allowed: Keys, fresh: Keys): string | null {
  const outputOf = (t: Token) => layout.map[t];
  const consonants = [...allowed].filter((t) => {
    const out = outputOf(t);
    return isConsonant(out) && !DRILL_EXCLUDED_CONSONANTS.has(out);
  });
  if (consonants.length === 0) return null;
  const matras = [...allowed].filter((t) => {
    const out = outputOf(t);
    return isMatra(out) && !DRILL_EXCLUDED_MATRAS.has(out);
  });
  const freshConsonants = consonants.filter((t) => fresh.has(t));
  const freshMatras = matras.filter((t) => fresh.has(t));
  // On Remington the ि key comes before its consonant.
  const iFirst = layout.id === "remington";

  for (let attempt = 0; attempt < DRILL_ATTEMPTS; attempt++) {
    const syllables = chance(0.4) ? 3 : 2;
    const seq: Token[] = [];
    for (let s = 0; s < syllables; s++) {
      const consonant = leaning(consonants, freshConsonants, 0.65);
      const matra = matras.length > 0 && chance(0.55) ? leaning(matras, freshMatras, 0.6) : null;
      if (matra === null) seq.push(consonant);
      else if (iFirst && outputOf(matra) === I_SIGN) seq.push(matra, consonant);
      else seq.push(consonant, matra);
    }
    const { out, pendingI } = run(layout, seq);
    const first = out.length > 0 ? String.fromCodePoint(out.codePointAt(0)!) : "";
    // The word is what the drawn keys compose; it is not encoded again.
    if (out.length > 0 && !pendingI && !out.endsWith(HALANT) && !isMatra(first)) return out;
  }
  return null;
}

/** A made-up word drilling the fresh keys, or null when none can be formed from the allowed keys. */
export function drill(layout: Layout, allowed: Keys, fresh: Keys): string | null {
  return layout.lang === "en" ? englishDrill(allowed, fresh) : hindiDrill(layout, allowed, fresh);
}

const KEY_RUN_ATTEMPTS = 12;

/** The text of a short run of allowed keys that the layout types back exactly, or null. */
export function keyRun(layout: Layout, allowed: Keys, fresh: Keys): string | null {
  const keys = [...allowed].filter((t) => t !== " " && (layout.map[t] ?? "").trim() !== "");
  if (keys.length === 0) return null;
  const freshKeys = keys.filter((t) => fresh.has(t));
  for (let attempt = 0; attempt < KEY_RUN_ATTEMPTS; attempt++) {
    const length = randomInt(2, 3);
    const tokens: Token[] = [];
    for (let i = 0; i < length; i++) tokens.push(leaning(keys, freshKeys, 0.6));
    const { out, pendingI } = run(layout, tokens);
    if (out.trim() === "" || pendingI || out.includes(" ")) continue;
    const encoded = layout.encode(out);
    if (encoded.every((t) => t !== null) && run(layout, encoded).out === out) return out;
  }
  return null;
}

/** The drill's word, or the key run's when the drill gives none. */
export function madeUpWord(layout: Layout, allowed: Keys, fresh: Keys): string | null {
  return drill(layout, allowed, fresh) ?? keyRun(layout, allowed, fresh);
}
