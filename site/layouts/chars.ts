/** Character classes of Devanagari text, by code point. */

export const HALANT = "\u094D"; // ्
export const NUKTA = "\u093C"; // ़
export const I_MATRA = "\u093F"; // ि

function single(ch: string | null | undefined): number | null {
  if (typeof ch !== "string" || ch.length === 0) return null;
  const cp = ch.codePointAt(0)!;
  return ch.length === (cp > 0xffff ? 2 : 1) ? cp : null;
}

/** One consonant: क to ह (U+0915–U+0939) or a precomposed nukta letter (U+0958–U+095F). */
export function isConsonant(ch: string | null | undefined): boolean {
  const cp = single(ch);
  return cp !== null && ((cp >= 0x0915 && cp <= 0x0939) || (cp >= 0x0958 && cp <= 0x095f));
}

/** One vowel sign: ा to ौ (U+093E–U+094C), ॢ (U+0962) or ॣ (U+0963). The halant is not one. */
export function isMatra(ch: string | null | undefined): boolean {
  const cp = single(ch);
  return cp !== null && ((cp >= 0x093e && cp <= 0x094c) || cp === 0x0962 || cp === 0x0963);
}

/** ं (U+0902), ँ (U+0901) or ः (U+0903). */
export function isSign(ch: string | null | undefined): boolean {
  const cp = single(ch);
  return cp === 0x0901 || cp === 0x0902 || cp === 0x0903;
}
