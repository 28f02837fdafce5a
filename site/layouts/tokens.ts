import { KEY_BY_CHAR, KEY_BY_CODE } from "./keys";
import type { Chord, KeyEventLike, Token } from "./types";

/** Marks a chord with an Alt key held (Option, Alt or AltGr). */
export const ALT_MARK = "⌥"; // U+2325

/**
 * The token of a key press, from its physical key code and Shift and Alt state
 * only; null for a key outside the typing block and the space bar.
 */
export function tokenFromEvent(event: KeyEventLike): Token | null {
  if (event.code === "Space") return " ";
  const key = KEY_BY_CODE.get(event.code);
  if (!key) return null;
  // Linux reports a right Alt as the AltGraph modifier rather than altKey.
  const alt =
    event.altKey || (typeof event.getModifierState === "function" && event.getModifierState("AltGraph") === true);
  const ch = event.shiftKey ? key[2] : key[1];
  return alt ? ALT_MARK + ch : ch;
}

/** What a token means physically, or null when it names no key. */
export function chordOf(token: Token | null | undefined): Chord | null {
  if (typeof token !== "string") return null;
  if (token === " ") return { code: "Space", shift: false, alt: false, base: "space" };
  const alt = token.startsWith(ALT_MARK);
  const ch = alt ? token.slice(ALT_MARK.length) : token;
  const hit = KEY_BY_CHAR.get(ch);
  if (!hit) return null;
  return { code: hit.key[0], shift: hit.shift, alt, base: hit.key[1] };
}

/** A token written for people: "k", "⇧ k", "AltGr k", "⌥ ⇧ k", "space"; "?" for no key. */
export function chordLabel(token: Token | null | undefined, altLabel: string = "AltGr"): string {
  const chord = chordOf(token);
  if (!chord) return "?";
  return (chord.alt ? altLabel + " " : "") + (chord.shift ? "⇧ " : "") + chord.base;
}
