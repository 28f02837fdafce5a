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

/**
 * Where "Z" puts the reph: in front of the consonant cluster of the last
 * syllable, skipping back over its vowel signs, signs and nukta; at the end
 * when the text does not end in a syllable.
 */
function rephPosition(cps: readonly string[]): number {
  let i = cps.length - 1;
  while (i >= 0 && (isMatra(cps[i]) || isSign(cps[i]) || cps[i] === NUKTA)) i -= 1;
  if (i < 0 || !isConsonant(cps[i])) return cps.length;
  while (i >= 2 && cps[i - 1] === HALANT && isConsonant(cps[i - 2])) i -= 2;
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
    const text = lookup(map, token);
    if (text === undefined) return null;

    let cps = [...state.out];
    const last = cps.length ? cps[cps.length - 1] : undefined;
    let pendingI = state.pendingI;
    const combo = REMINGTON_COMBOS.find(([key, from]) => key === token && from === last);

    if (token === "~" && last === I_MATRA && !pendingI) {
      // A half letter after a ि that has already found its consonant: the ि
      // belongs to the whole cluster, so it waits again for the next letter.
      cps = [...cps.slice(0, -1), HALANT];
      pendingI = true;
    } else if (combo) {
      cps = [...cps.slice(0, -1), ...combo[2]];
    } else if (token === "k" && last === HALANT) {
      cps = cps.slice(0, -1);
    } else if (token === "Z") {
      const at = rephPosition(cps);
      cps = [...cps.slice(0, at), ...REPH, ...cps.slice(at)];
    } else if ((token === "z" || token === "+") && last === I_MATRA) {
      // ्र and the nukta join the consonant that the ि belongs to.
      cps = [...cps.slice(0, -1), ...text, I_MATRA];
    } else {
      cps = [...cps, ...text];
    }

    if (pendingI) {
      const end = cps[cps.length - 1];
      if (isConsonant(end) || (end === NUKTA && isConsonant(cps[cps.length - 2]))) {
        cps.push(I_MATRA);
        pendingI = false;
      }
    }
    return { out: cps.join("").normalize("NFC"), pendingI };
  };
}

interface Letter {
  ch: string;
  nukta: boolean;
}

interface KeyEntry {
  full?: Token;
  half?: Token;
  nukta: boolean;
}

function keysOf(table: ReadonlyMap<string, readonly Token[]>, ch: string): readonly (Token | null)[] {
  return table.get(ch) ?? [null];
}

function letterText(letters: readonly Letter[]): string {
  return letters.map((l) => l.ch + (l.nukta ? NUKTA : "")).join(HALANT);
}

/** Splits a consonant cluster into key entries, one-key conjuncts taking two letters at once. */
function keyEntries(cluster: readonly Letter[]): KeyEntry[] {
  const entries: KeyEntry[] = [];
  for (let k = 0; k < cluster.length; ) {
    const a = cluster[k];
    const b = cluster[k + 1];
    const conjunct = b && !a.nukta && !b.nukta ? CONJUNCT_KEYS.find((c) => c.text === a.ch + HALANT + b.ch) : undefined;
    if (conjunct) {
      entries.push(conjunct.typesHalf ? { half: conjunct.key, nukta: false } : { full: conjunct.key, nukta: false });
      k += 2;
    } else {
      entries.push({ full: FULL_KEYS.get(a.ch), half: HALF_KEYS.get(a.ch), nukta: a.nukta });
      k += 1;
    }
  }
  return entries;
}

/** Reads the syllable that starts at a consonant and pushes the keys a typist presses for it. */
function encodeSyllable(cps: readonly string[], start: number, keys: (Token | null)[]): number {
  let j = start;
  const cluster: Letter[] = [];
  const takeLetter = () => {
    const nukta = cps[j + 1] === NUKTA;
    cluster.push({ ch: cps[j], nukta });
    j += nukta ? 2 : 1;
  };
  takeLetter();
  while (cps[j] === HALANT && isConsonant(cps[j + 1])) {
    j += 1;
    takeLetter();
  }
  const trailingHalant = cps[j] === HALANT;
  if (trailingHalant) j += 1;
  const matra = isMatra(cps[j]) ? cps[j++] : undefined;
  const signs: string[] = [];
  while (isSign(cps[j])) signs.push(cps[j++]);

  const reph = cluster.length >= 2 && cluster[0].ch === RA && !cluster[0].nukta;
  if (reph) cluster.shift();
  const tail = cluster[cluster.length - 1];
  const text = letterText(cluster);
  const rakar =
    cluster.length >= 2 && tail.ch === RA && !tail.nukta && !CONJUNCT_KEYS.some((c) => text.endsWith(c.text));
  if (rakar) cluster.pop();

  if (matra === I_MATRA) keys.push("f");
  const entries = keyEntries(cluster);
  entries.forEach((entry, n) => {
    const wantHalf = trailingHalant || n < entries.length - 1;
    if (wantHalf) {
      if (entry.half) keys.push(entry.half);
      else if (entry.full) keys.push(entry.full, "~");
      else keys.push(null);
    } else if (entry.full) keys.push(entry.full);
    else if (entry.half) keys.push(entry.half, "k");
    else keys.push(null);
    if (entry.nukta) keys.push("+");
  });
  if (rakar) keys.push("z");

  // रु and रू have keys of their own.
  const lone = !reph && text === RA && keys[keys.length - 1] === "j";
  if (lone && matra === "ू") keys[keys.length - 1] = ":";
  else if (lone && matra === "ु") keys[keys.length - 1] = "#";
  else if (matra !== undefined && matra !== I_MATRA) keys.push(...keysOf(MATRA_KEYS, matra));

  if (reph) keys.push("Z");
  for (const s of signs) keys.push(...keysOf(SIGN_KEYS, s));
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
      keys.push(...VOWEL_KEYS.get(c)!);
      i += 1;
      while (isSign(cps[i])) keys.push(...keysOf(SIGN_KEYS, cps[i++]));
    } else if (isConsonant(c)) {
      i = encodeSyllable(cps, i, keys);
    } else {
      if (isMatra(c)) keys.push(...keysOf(MATRA_KEYS, c));
      else if (isSign(c)) keys.push(...keysOf(SIGN_KEYS, c));
      else if (c === HALANT) keys.push("~");
      else if (c === NUKTA) keys.push("+");
      else keys.push(...keysOf(PUNCT_KEYS, c));
      i += 1;
    }
  }
  return keys;
};
