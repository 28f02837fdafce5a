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

/** What a syllable is made of, read from the text at a consonant. */
interface Syllable {
  cluster: Letter[];
  trailingHalant: boolean;
  /** The text of the cluster and its trailing halant. */
  core: string;
  matra: string | undefined;
  signs: string[];
  /** Where the text after the syllable starts. */
  end: number;
}

function readSyllable(cps: readonly string[], start: number): Syllable {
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
  const core = cps.slice(start, j).join("");
  const matra = isMatra(cps[j]) ? cps[j++] : undefined;
  const signs: string[] = [];
  while (isSign(cps[j])) signs.push(cps[j++]);
  return { cluster, trailingHalant, core, matra, signs, end: j };
}

/**
 * The keys a typist presses for a syllable, in the typewriter's order: ि
 * first, the letters, ्र, the vowel sign, the reph and the signs last.
 */
function syllableKeys({ cluster: read, trailingHalant, matra, signs }: Syllable): (Token | null)[] {
  const keys: (Token | null)[] = [];
  const cluster = [...read];
  const reph = cluster.length >= 2 && cluster[0].ch === RA && !cluster[0].nukta;
  if (reph) cluster.shift();
  const n = cluster.length;
  // त्र and श्र stay whole: a र that ends one of them is not written as ्र.
  const rakar = n >= 2 && cluster[n - 1].ch === RA && !cluster[n - 1].nukta && !conjunctOf(cluster[n - 2], cluster[n - 1]);
  const loneRa = n === 1 && cluster[0].ch === RA && !cluster[0].nukta;
  if (rakar) cluster.pop();

  // "Z" finds the start of the cluster by walking back over half letters, and
  // a nukta before a halant stops that walk: the reph then goes on as soon as
  // the first such letter is typed in full, before its halant.
  let rephAfter = -1;
  if (reph) rephAfter = cluster.findIndex((l, k) => l.nukta && (k < cluster.length - 1 || rakar));
  // After a halant "Z" would append र् and "k" would drop the halant, so a
  // trailing halant that must follow ्र or the reph comes last, on a full letter.
  const halantLast = trailingHalant && (rakar || (reph && rephAfter < 0));

  if (matra === I_MATRA) keys.push("f");
  for (let k = 0; k < cluster.length; ) {
    const conjunct = conjunctOf(cluster[k], cluster[k + 1]);
    const step = conjunct ? 2 : 1;
    const last = k + step >= cluster.length;
    const wantHalf = last ? trailingHalant && !halantLast : true;
    if (conjunct) {
      pushLetter(keys, conjunct.typesHalf ? undefined : conjunct.key, conjunct.typesHalf ? conjunct.key : undefined, wantHalf);
    } else if (k === rephAfter) {
      pushLetter(keys, FULL_KEYS.get(cluster[k].ch), HALF_KEYS.get(cluster[k].ch), false);
      keys.push("+", "Z");
      if (wantHalf) keys.push("~");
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

  if (reph && rephAfter < 0) keys.push("Z");
  if (halantLast) keys.push("~");
  for (const sign of signs) pushKeys(keys, SIGN_KEYS, sign);
  return keys;
}

/** The keys of one code point that stands outside a syllable. */
function loneKeys(c: string): (Token | null)[] {
  const keys: (Token | null)[] = [];
  if (c === " ") keys.push(" ");
  else if (isMatra(c)) pushKeys(keys, MATRA_KEYS, c);
  else if (isSign(c)) pushKeys(keys, SIGN_KEYS, c);
  else if (c === HALANT) keys.push("~");
  else if (c === NUKTA) keys.push("+");
  else pushKeys(keys, PUNCT_KEYS, c);
  return keys;
}

/**
 * Text to the keys a typist presses on the typewriter, in typing order; a
 * null stands for a character that cannot be typed where it stands.
 *
 * Each piece of the text (a syllable, a vowel with its signs, any other
 * character) is typed over what the text before it composes to, and its keys
 * are kept only when they give exactly that text followed by the piece: a key
 * can fold into the character before it ("a" after ॉ gives ाँ, "k" after अ
 * gives आ), so a piece that cannot be typed there is split into its parts and
 * the parts that still do not type back become nulls.
 */
export function makeRemingtonEncoder(apply: Composer): Encoder {
  /** The state after typing keys over a word's text so far, or null when a key is refused. */
  const typeOver = (word: string, keys: readonly (Token | null)[]): ComposeState | null => {
    let s: ComposeState | null = { out: word, pendingI: false };
    for (const k of keys) {
      if (k === null) return null;
      s = apply(s, k);
      if (!s) return null;
    }
    return s;
  };

  return (text) => {
    const cps = [...text.normalize("NFC")];
    const keys: (Token | null)[] = [];
    // The current word's text as far as it has been read; the composer never
    // looks back past a space, so each piece is tried over this alone.
    let word = "";

    /** Appends the keys of a part when they type it back; else splits it, or gives a null for each of its characters. */
    const part = (partText: string, partKeys: readonly (Token | null)[], split?: () => void): void => {
      if (partKeys.includes(null)) {
        keys.push(...partKeys);
        word += partText;
        return;
      }
      const s = typeOver(word, partKeys);
      if (s && !s.pendingI && s.out === word + partText) {
        keys.push(...partKeys);
        word += partText;
      } else if (split) {
        split();
      } else {
        for (const _ of partText) keys.push(null);
        word += partText;
      }
    };
    const signsOneByOne = (signs: readonly string[]) => {
      for (const sign of signs) part(sign, SIGN_KEYS.get(sign)!);
    };

    let i = 0;
    while (i < cps.length) {
      const c = cps[i];
      if (c === " ") {
        keys.push(" ");
        word = "";
        i += 1;
      } else if (VOWEL_KEYS.has(c)) {
        const signs: string[] = [];
        for (i += 1; isSign(cps[i]); i += 1) signs.push(cps[i]);
        const vowelKeys = VOWEL_KEYS.get(c)!;
        part(c + signs.join(""), [...vowelKeys, ...signs.flatMap((s) => SIGN_KEYS.get(s)!)], () => {
          part(c, vowelKeys);
          signsOneByOne(signs);
        });
      } else if (isConsonant(c)) {
        const syl = readSyllable(cps, i);
        const { core, signs } = syl;
        const matra = syl.matra ?? "";
        part(core + matra + signs.join(""), syllableKeys(syl), () => {
          part(core + matra, syllableKeys({ ...syl, signs: [] }), () => {
            part(core, syllableKeys({ ...syl, matra: undefined, signs: [] }));
            if (matra) part(matra, loneKeys(matra));
          });
          signsOneByOne(signs);
        });
        i = syl.end;
      } else {
        part(c, loneKeys(c));
        i += 1;
      }
    }
    return keys;
  };
}
