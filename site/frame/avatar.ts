// The letter in a profile's round avatar, shared by the header chip and the account page's list.

const graphemes =
  typeof Intl !== "undefined" && "Segmenter" in Intl ? new Intl.Segmenter("hi", { granularity: "grapheme" }) : null;

/**
 * The name's first character as a reader sees it, upper-cased: a whole grapheme (a Devanagari letter with
 * its vowel sign, an emoji sequence), never half a surrogate pair; "" for an empty name.
 */
export function avatarInitial(name: string): string {
  const first = graphemes ? graphemes.segment(name)[Symbol.iterator]().next().value?.segment : Array.from(name)[0];
  return (first ?? "").toUpperCase();
}
