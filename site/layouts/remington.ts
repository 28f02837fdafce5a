import { HALANT, I_MATRA, NUKTA, isConsonant, isMatra, isSign } from "./chars";
import { lookup } from "./map";
import {
  CONJUNCT_KEYS,
  FULL_KEYS,
  HALF_KEYS,
  MATRA_KEYS,
  PUNCT_KEYS,
  REMINGTON_COMBOS,
  SIGN_KEYS,
  VOWEL_KEYS,
} from "./remington-keys";
import type { ComposeState, Composer, Encoder, LayoutMap, Token } from "./types";

const RA = "र"; // U+0930
const REPH = RA + HALANT; // र् U+0930 U+094D

// Every character the composer looks at is one UTF-16 unit, so it works on
// units: a unit of a character outside the BMP never equals one of them.

/** Combination rules by key, then by the last character they replace; the first listed fit wins. */
const COMBOS_BY_KEY = new Map<Token, Map<string, string>>();
for (const [key, last, becomes] of REMINGTON_COMBOS) {
  const byLast = COMBOS_BY_KEY.get(key) ?? new Map<string, string>();
  if (!byLast.has(last)) byLast.set(last, becomes);
  COMBOS_BY_KEY.set(key, byLast);
}

/**
 * Where "Z" puts the reph: in front of the consonant cluster of the last
 * syllable, skipping back over its vowel signs, signs and nukta; at the end
 * when the text does not end in a syllable.
 */
function rephPosition(text: string): number {
  let i = text.length - 1;
  while (i >= 0 && (isMatra(text[i]) || isSign(text[i]) || text[i] === NUKTA)) i -= 1;
  if (i < 0 || !isConsonant(text[i])) return text.length;
  while (i >= 2 && text[i - 1] === HALANT && isConsonant(text[i - 2])) i -= 2;
  return i;
}

/**
 * The typewriter composer: ि ("f") waits for its consonant, "Z" puts the reph
 * on the last syllable, "k" after a half letter makes it full, and two-key
 * vowels and signs fold into one character.
 */
export function makeRemingtonComposer(map: LayoutMap): Composer {
  return (state: ComposeState, token: Token): ComposeState | null => {
    if (token === " ") return { out: state.out + " ", pendingI: false };
    if (token === "f") return { out: state.out, pendingI: true };
    const keyText = lookup(map, token);
    if (keyText === undefined) return null;

    const out = state.out;
    const last = out.length ? out[out.length - 1] : "";
    const head = out.slice(0, -1);
    let pendingI = state.pendingI;
    const combo = COMBOS_BY_KEY.get(token)?.get(last);
    let text: string;

    if (token === "~" && last === I_MATRA && !pendingI) {
      // A half letter after a ि that has already found its consonant: the ि
      // belongs to the whole cluster, so it waits again for the next letter.
      text = head + HALANT;
      pendingI = true;
    } else if (combo !== undefined) {
      text = head + combo;
    } else if (token === "k" && last === HALANT) {
      text = head;
    } else if (token === "Z") {
      const at = rephPosition(out);
      text = out.slice(0, at) + REPH + out.slice(at);
    } else if ((token === "z" || token === "+") && last === I_MATRA) {
      // ्र and the nukta join the consonant that the ि belongs to.
      text = head + keyText + I_MATRA;
    } else {
      text = out + keyText;
    }

    if (pendingI) {
      const end = text[text.length - 1];
      if (isConsonant(end) || (end === NUKTA && isConsonant(text[text.length - 2]))) {
        text += I_MATRA;
        pendingI = false;
      }
    }
    return { out: text.normalize("NFC"), pendingI };
  };
}

interface Letter {
  ch: string;
  nukta: boolean;
}

/** One-key conjuncts by their text. */
const CONJUNCT_BY_TEXT = new Map(CONJUNCT_KEYS.map((c) => [c.text, c]));

/** The one-key conjunct that two letters make, if neither carries a nukta. */
function conjunctOf(a: Letter, b: Letter | undefined) {
  return b && !a.nukta && !b.nukta ? CONJUNCT_BY_TEXT.get(a.ch + HALANT + b.ch) : undefined;
}

function pushKeys(keys: (Token | null)[], table: ReadonlyMap<string, readonly Token[]>, ch: string): void {
  const found = table.get(ch);
  if (found) for (const k of found) keys.push(k);
  else keys.push(null);
}

/**
 * Pushes the keys of one letter (or one-key conjunct) of a cluster: a half
 * letter by its half key, else its full key and the halant; a full letter by
 * its full key, else its half key and "k".
 */
function pushLetter(keys: (Token | null)[], full: Token | undefined, half: Token | undefined, wantHalf: boolean): void {
  if (wantHalf) {
    if (half) keys.push(half);
    else if (full) keys.push(full, "~");
    else keys.push(null);
  } else if (full) keys.push(full);
  else if (half) keys.push(half, "k");
  else keys.push(null);
}

/** Reads the syllable that starts at a consonant, pushes the keys a typist presses for it, and returns where it ends. */
function encodeSyllable(cps: readonly string[], start: number, keys: (Token | null)[]): number {
  let j = start;
  const cluster: Letter[] = [];
  for (;;) {
    const nukta = cps[j + 1] === NUKTA;
    cluster.push({ ch: cps[j], nukta });
    j += nukta ? 2 : 1;
    if (cps[j] === HALANT && isConsonant(cps[j + 1])) j += 1;
    else break;
  }
  const trailingHalant = cps[j] === HALANT;
  if (trailingHalant) j += 1;
  const matra = isMatra(cps[j]) ? cps[j++] : undefined;
  const signsFrom = j;
  while (isSign(cps[j])) j += 1;

  const reph = cluster.length >= 2 && cluster[0].ch === RA && !cluster[0].nukta;
  if (reph) cluster.shift();
  const n = cluster.length;
  // त्र and श्र stay whole: a र that ends one of them is not written as ्र.
  const rakar = n >= 2 && cluster[n - 1].ch === RA && !cluster[n - 1].nukta && !conjunctOf(cluster[n - 2], cluster[n - 1]);
  const loneRa = n === 1 && cluster[0].ch === RA && !cluster[0].nukta;
  if (rakar) cluster.pop();

  if (matra === I_MATRA) keys.push("f");
  for (let k = 0; k < cluster.length; ) {
    const conjunct = conjunctOf(cluster[k], cluster[k + 1]);
    const step = conjunct ? 2 : 1;
    const wantHalf = trailingHalant || k + step < cluster.length;
    if (conjunct) {
      pushLetter(keys, conjunct.typesHalf ? undefined : conjunct.key, conjunct.typesHalf ? conjunct.key : undefined, wantHalf);
    } else {
      pushLetter(keys, FULL_KEYS.get(cluster[k].ch), HALF_KEYS.get(cluster[k].ch), wantHalf);
      if (cluster[k].nukta) keys.push("+");
    }
    k += step;
  }
  if (rakar) keys.push("z");

  // रु and रू have keys of their own.
  const raKey = loneRa && !reph && keys[keys.length - 1] === "j";
  if (raKey && matra === "ू") keys[keys.length - 1] = ":";
  else if (raKey && matra === "ु") keys[keys.length - 1] = "#";
  else if (matra !== undefined && matra !== I_MATRA) pushKeys(keys, MATRA_KEYS, matra);

  if (reph) keys.push("Z");
  for (let k = signsFrom; k < j; k++) pushKeys(keys, SIGN_KEYS, cps[k]);
  return j;
}

/** Text to the keys a typist presses on the typewriter, in typing order. */
export const encodeRemington: Encoder = (text) => {
  const cps = [...text.normalize("NFC")];
  const keys: (Token | null)[] = [];
  let i = 0;
  while (i < cps.length) {
    const c = cps[i];
    if (c === " ") {
      keys.push(" ");
      i += 1;
    } else if (VOWEL_KEYS.has(c)) {
      pushKeys(keys, VOWEL_KEYS, c);
      i += 1;
      while (isSign(cps[i])) pushKeys(keys, SIGN_KEYS, cps[i++]);
    } else if (isConsonant(c)) {
      i = encodeSyllable(cps, i, keys);
    } else {
      if (isMatra(c)) pushKeys(keys, MATRA_KEYS, c);
      else if (isSign(c)) pushKeys(keys, SIGN_KEYS, c);
      else if (c === HALANT) keys.push("~");
      else if (c === NUKTA) keys.push("+");
      else pushKeys(keys, PUNCT_KEYS, c);
      i += 1;
    }
  }
  return keys;
};
