import type { Token } from "./types";

/**
 * The Remington encoder's key tables: which keys a typist presses for each
 * letter, vowel, sign and punctuation mark, and the two-key combinations the
 * composer folds back into one character.
 */

/** Key pressed after a last character that turns it into another: [key, last, becomes]; first fit wins. */
export const REMINGTON_COMBOS: readonly (readonly [key: Token, last: string, becomes: string])[] = [
  ["k", "अ", "आ"], // 0905 → 0906
  ["s", "आ", "ओ"], // 0906 → 0913
  ["s", "ा", "ो"], // 093E → 094B
  ["s", "ए", "ऐ"], // 090F → 0910
  ["S", "आ", "औ"], // 0906 → 0914
  ["S", "ा", "ौ"], // 093E → 094C
  ["W", "आ", "ऑ"], // 0906 → 0911
  ["W", "ा", "ॉ"], // 093E → 0949
  ["W", "ए", "ऍ"], // 090F → 090D
  ["W", "ं", "ँ"], // 0902 → 0901
  ["a", "ॅ", "ँ"], // 0945 → 0901
  ["a", "ॉ", "ाँ"], // 0949 → 093E 0901
  ["a", "ऑ", "आँ"], // 0911 → 0906 0901
  ["a", "ऍ", "एँ"], // 090D → 090F 0901
  ["q", "उ", "ऊ"], // 0909 → 090A
  ["`", "ृ", "ॄ"], // 0943 → 0944
  ["A", "।", "॥"], // 0964 → 0965
  ["Z", "इ", "ई"], // 0907 → 0908
];

/** Consonant to the key that types it as a full letter. */
export const FULL_KEYS: ReadonlyMap<string, Token> = new Map([
  ["क", "d"], // 0915
  ["ग", "x"], // 0917
  ["ङ", "⌥!"], // 0919
  ["च", "p"], // 091A
  ["छ", "N"], // 091B
  ["ज", "t"], // 091C
  ["झ", ">"], // 091D
  ["ञ", "⌥-"], // 091E
  ["ट", "V"], // 091F
  ["ठ", "B"], // 0920
  ["ड", "M"], // 0921
  ["ढ", "<"], // 0922
  ["त", "r"], // 0924
  ["द", "n"], // 0926
  ["न", "u"], // 0928
  ["प", "i"], // 092A
  ["फ", "Q"], // 092B
  ["ब", "c"], // 092C
  ["म", "e"], // 092E
  ["य", ";"], // 092F
  ["र", "j"], // 0930
  ["ल", "y"], // 0932
  ["ळ", "G"], // 0933
  ["व", "o"], // 0935
  ["स", "l"], // 0938
  ["ह", "g"], // 0939
]);

/** Consonant to the key that types it as a half letter (with halant). */
export const HALF_KEYS: ReadonlyMap<string, Token> = new Map([
  ["क", "D"], // 0915
  ["ख", "["], // 0916
  ["ग", "X"], // 0917
  ["घ", "?"], // 0918
  ["च", "P"], // 091A
  ["ज", "T"], // 091C
  ["ण", "."], // 0923
  ["त", "R"], // 0924
  ["थ", "F"], // 0925
  ["ध", "/"], // 0927
  ["न", "U"], // 0928
  ["प", "I"], // 092A
  ["ब", "C"], // 092C
  ["भ", "H"], // 092D
  ["म", "E"], // 092E
  ["ल", "Y"], // 0932
  ["व", "O"], // 0935
  ["श", "'"], // 0936
  ["ष", '"'], // 0937
  ["स", "L"], // 0938
]);

/** Two consonants joined by a halant that one key types; the key of क्ष types its half form. */
export const CONJUNCT_KEYS: readonly { text: string; key: Token; typesHalf: boolean }[] = [
  { text: "क्ष", key: "{", typesHalf: true }, // 0915 094D 0937
  { text: "त्र", key: "=", typesHalf: false }, // 0924 094D 0930
  { text: "श्र", key: "J", typesHalf: false }, // 0936 094D 0930
  { text: "ज्ञ", key: "K", typesHalf: false }, // 091C 094D 091E
  { text: "द्ध", key: ")", typesHalf: false }, // 0926 094D 0927
  { text: "द्य", key: "|", typesHalf: false }, // 0926 094D 092F
  { text: "द्व", key: "}", typesHalf: false }, // 0926 094D 0935
];

/** Vowel sign to its keys; ि has none, as it is typed as "f" before its consonant. */
export const MATRA_KEYS: ReadonlyMap<string, readonly Token[]> = new Map([
  ["ा", ["k"]], // 093E
  ["ी", ["h"]], // 0940
  ["ु", ["q"]], // 0941
  ["ू", ["w"]], // 0942
  ["ृ", ["`"]], // 0943
  ["े", ["s"]], // 0947
  ["ै", ["S"]], // 0948
  ["ो", ["k", "s"]], // 094B
  ["ौ", ["k", "S"]], // 094C
  ["ॉ", ["k", "W"]], // 0949
  ["ॅ", ["W"]], // 0945
  ["ॄ", ["`", "`"]], // 0944
]);

/** Independent vowel to its keys. */
export const VOWEL_KEYS: ReadonlyMap<string, readonly Token[]> = new Map([
  ["अ", ["v"]], // 0905
  ["आ", ["v", "k"]], // 0906
  ["इ", ["b"]], // 0907
  ["ई", ["b", "Z"]], // 0908
  ["उ", ["m"]], // 0909
  ["ऊ", ["m", "q"]], // 090A
  ["ऋ", ["_"]], // 090B
  ["ए", [","]], // 090F
  ["ऐ", [",", "s"]], // 0910
  ["ओ", ["v", "k", "s"]], // 0913
  ["औ", ["v", "k", "S"]], // 0914
  ["ऑ", ["v", "k", "W"]], // 0911
  ["ऍ", [",", "W"]], // 090D
]);

/** ं, ँ and ः to their keys. */
export const SIGN_KEYS: ReadonlyMap<string, readonly Token[]> = new Map([
  ["ं", ["a"]], // 0902
  ["ँ", ["W", "a"]], // 0901
  ["ः", ["%"]], // 0903
]);

/** Punctuation and digits to their keys. */
export const PUNCT_KEYS: ReadonlyMap<string, readonly Token[]> = new Map<string, readonly Token[]>([
  ["।", ["A"]], // 0964
  ["॥", ["A", "A"]], // 0965
  [",", ["]"]],
  [".", ["-"]],
  ["?", ["\\"]],
  ["–", ["&"]], // 2013
  ["/", ["@"]],
  ["!", ["!"]],
  ["+", ["$"]],
  ["‘", ["^"]], // 2018
  ["’", ["*"]], // 2019
  [";", ["("]],
  ...[..."0123456789"].map((d): [string, readonly Token[]] => [d, [d]]),
]);
