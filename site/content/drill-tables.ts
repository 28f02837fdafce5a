// Letters, signs and words the generators build made-up practice from (Devanagari in NFC).

const list = (spaced: string): readonly string[] => Object.freeze(spaced.normalize("NFC").split(" "));

export const DRILL_CONSONANTS = list("क ख ग घ च छ ज झ ट ठ ड ढ त थ द ध न प फ ब भ म य र ल व श स ह");

export const DRILL_CONJUNCTS = list(
  "क्य त्य स्त न्द न्त प्र क्र त्र द्ध च्च क्ष श्र स्व द्व ल्ल न्ह ष्ट ब्द स्थ प्त ज्य ग्र",
);

/** The barakhadi endings in order: the bare letter, then every vowel sign, then ं. */
export const BARAKHADI_ENDINGS: readonly string[] = Object.freeze(["", ...list("ा ि ी ु ू े ै ो ौ ं")]);

export const CONJUNCT_FALLBACK = list("क्ष त्र ज्ञ श्र द्ध द्य द्व ह्म ह्य स्त न्द प्र");

export const HALF_LETTER_FALLBACK = list("क् त् न् म् स् प् च् ल् ज् व् द् ग्");

export const SPECIAL_SIGNS = list("कृ हृ दृ ऋ डॉ कॉ ऑ ड़ ढ़ फ़ ज़ ख़ ग़ र्म र्य प्र क्र ग्र ट्र द्र रु रू ॐ ँ ः");

/** The sixth mark is the en dash; the digits are ASCII. */
export const SPECIAL_PUNCTUATION = list("। , ? . - – ( ) / ! + % 0 1 2 3 4 5 6 7 8 9");

export const CONTRACTIONS: readonly string[] = Object.freeze([
  "don't", "it's", "can't", "isn't", "we're", "you're", "didn't", "won't", "office's", "India's",
]);

export const HYPHENATED_WORDS: readonly string[] = Object.freeze([
  "well-known", "full-time", "part-time", "up-to-date", "e-mail",
  "co-operate", "twenty-five", "short-term", "long-term", "self-help",
]);

/** Letters and signs never used in made-up Hindi words. */
export const DRILL_EXCLUDED_CONSONANTS: ReadonlySet<string> = new Set(list("ळ ऩ ऴ ऱ ङ ञ"));
export const DRILL_EXCLUDED_MATRAS: ReadonlySet<string> = new Set(list("ॆ ॊ ॅ ॉ ॄ ॢ ॣ"));

export const HALANT = "\u094D";
export const I_SIGN = "\u093F";
