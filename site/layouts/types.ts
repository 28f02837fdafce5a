/**
 * One key press, named by the US-QWERTY character of the physical key
 * ("k", "K"), with a leading "⌥" when Alt is held ("⌥k"), or " " for the space bar.
 */
export type Token = string;

/** A physical key: its key code, its character alone and its character with Shift. */
export type KeyDef = readonly [code: string, alone: string, shifted: string];

/** What a token means physically. */
export interface Chord {
  /** Key code of the physical key ("Space" for the space bar). */
  code: string;
  shift: boolean;
  alt: boolean;
  /** The key's unshifted character ("space" for the space bar). */
  base: string;
}

export type LayoutId = "remington" | "inscript" | "macqwerty" | "english";

export type Lang = "hi" | "en";

/** The text of the current word as composed so far. */
export interface ComposeState {
  readonly out: string;
  /** True while a Remington ि typed before its consonant waits for it. */
  readonly pendingI: boolean;
}

/** One composer step; null when the layout does not type the token. */
export type Composer = (state: ComposeState, token: Token) => ComposeState | null;

/** Text to one entry per key press; null stands for a character the layout cannot type. */
export type Encoder = (text: string) => (Token | null)[];

/** Token to output text, in map order: "0" to "9" first, then insertion order. */
export type LayoutMap = Readonly<Record<Token, string>>;

/** Four cells per key: [alone, Shift, Alt, Alt+Shift]; "" types nothing. */
export type LayoutCells = readonly [alone: string, shift: string, alt: string, altShift: string];

/** A layout chart: the four cells of each of the 47 keys, by key code. */
export type LayoutTable = Readonly<Record<string, LayoutCells>>;

export interface Layout {
  id: LayoutId;
  name: string;
  short: string;
  /** The record's own name for its Alt layer; views show the profile's label instead. */
  altLabel: "AltGr" | "⌥";
  /** Whether the on-screen keyboard draws a numeric keypad. */
  numpad: boolean;
  blurb: string;
  map: LayoutMap;
  lang: Lang;
  apply: Composer;
  encode: Encoder;
}

/** Where a learner stands on a word's key sequence. */
export interface KeyProgress {
  seq: readonly (Token | null)[];
  /** Index of the next key; seq.length when replayed in full; -1 when off the word's path. */
  next: number;
}

/** The parts of a key event that decide its token; a DOM KeyboardEvent fits. */
export interface KeyEventLike {
  code: string;
  shiftKey: boolean;
  altKey: boolean;
  getModifierState?: (key: string) => boolean;
}
