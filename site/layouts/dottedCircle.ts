/** The dotted circle that a combining sign is drawn on when it stands alone. */
export const DOTTED_CIRCLE = "\u25CC"; // ◌

/**
 * True when the text starts with a sign that combines with the letter before it:
 * the vowel signs ा to ौ and the halant (U+093E–U+094D), the vocalic vowel signs
 * ॢ and ॣ (U+0962, U+0963), ँ ं ः (U+0901–U+0903) and the nukta (U+093C).
 */
export function startsWithCombining(text: string | null | undefined): boolean {
  if (!text) return false;
  const cp = text.codePointAt(0)!;
  return (
    (cp >= 0x093e && cp <= 0x094d) ||
    (cp >= 0x0901 && cp <= 0x0903) ||
    cp === 0x093c ||
    cp === 0x0962 ||
    cp === 0x0963
  );
}

/** The text as a key shows it: a lone combining sign goes on a dotted circle so it never hangs in the air. */
export function withDottedCircle(text: string): string {
  return startsWithCombining(text) ? DOTTED_CIRCLE + text : text;
}
