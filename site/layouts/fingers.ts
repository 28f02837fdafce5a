// Which finger presses each physical key, and which fingers hold Shift or Alt
// for a token. Finger index 0..9 runs from the left little finger to the right
// little finger; the thumbs are 4 and 5.
import { chordOf } from "./tokens";

export type Finger = 0 | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9;

export const FINGER_NAMES: Readonly<Record<Finger, { en: string; hi: string }>> = {
  0: { en: "left little finger", hi: "बायाँ छोटी उँगली" },
  1: { en: "left ring finger", hi: "बायाँ अनामिका" },
  2: { en: "left middle finger", hi: "बायाँ मध्यमा" },
  3: { en: "left index finger", hi: "बायाँ तर्जनी" },
  4: { en: "left thumb", hi: "बायाँ अँगूठा" },
  5: { en: "right thumb", hi: "दायाँ अँगूठा" },
  6: { en: "right index finger", hi: "दायाँ तर्जनी" },
  7: { en: "right middle finger", hi: "दायाँ मध्यमा" },
  8: { en: "right ring finger", hi: "दायाँ अनामिका" },
  9: { en: "right little finger", hi: "दायाँ छोटी उँगली" },
};

const CODES_BY_FINGER: ReadonlyArray<[Finger, readonly string[]]> = [
  [0, ["Backquote", "Digit1", "KeyQ", "KeyA", "KeyZ", "Tab", "CapsLock", "ShiftLeft", "ControlLeft"]],
  [1, ["Digit2", "KeyW", "KeyS", "KeyX"]],
  [2, ["Digit3", "KeyE", "KeyD", "KeyC"]],
  [3, ["Digit4", "Digit5", "KeyR", "KeyT", "KeyF", "KeyG", "KeyV", "KeyB"]],
  [5, ["Space"]],
  [6, ["Digit6", "Digit7", "KeyY", "KeyU", "KeyH", "KeyJ", "KeyN", "KeyM"]],
  [7, ["Digit8", "KeyI", "KeyK", "Comma"]],
  [8, ["Digit9", "KeyO", "KeyL", "Period"]],
  [
    9,
    [
      "Digit0", "Minus", "Equal", "KeyP", "BracketLeft", "BracketRight", "Backslash",
      "Semicolon", "Quote", "Slash", "Backspace", "Enter", "ShiftRight", "ControlRight",
    ],
  ],
];

/** Physical key code to finger index. Alt, Meta, Fn, ContextMenu and the keypad have no finger. */
export const FINGER_OF: Readonly<Partial<Record<string, Finger>>> = Object.freeze(
  Object.fromEntries(CODES_BY_FINGER.flatMap(([f, codes]) => codes.map((c) => [c, f]))),
);

/** Finger index to its home-row key code; the thumbs have none. */
export const HOME_KEY: Readonly<Partial<Record<Finger, string>>> = {
  0: "KeyA",
  1: "KeyS",
  2: "KeyD",
  3: "KeyF",
  6: "KeyJ",
  7: "KeyK",
  8: "KeyL",
  9: "Semicolon",
};

export interface TokenFingers {
  /** The finger that presses the key, or null. */
  main: Finger | null;
  /** Fingers holding a modifier: Shift's finger first, then Alt's. */
  hold: Finger[];
}

export const isLeftHand = (f: Finger): boolean => f <= 4;

export function fingersFor(token: string | null, mac = false): TokenFingers {
  if (token === null) return { main: null, hold: [] };
  if (token === "Backspace") return { main: 9, hold: [] };
  const chord = chordOf(token);
  if (!chord) return { main: null, hold: [] };
  const main = FINGER_OF[chord.code] ?? null;
  const left = main !== null && isLeftHand(main);
  const hold: Finger[] = [];
  // Shift is held by the little finger of the other hand.
  if (chord.shift) hold.push(left ? 9 : 0);
  // A Mac's Option keys sit on both sides, so the opposite thumb takes it;
  // a PC's AltGr is only on the right.
  if (chord.alt) hold.push(mac ? (left ? 5 : 4) : 5);
  return { main, hold };
}

const capitalise = (s: string) => s.charAt(0).toUpperCase() + s.slice(1);

export function fingerSentence(token: string, mac = false): string {
  const { main, hold } = fingersFor(token, mac);
  if (main === null) return "";
  const shift = chordOf(token)?.shift ?? false;
  const phrases = hold.map((f) => {
    const key = shift && (f === 0 || f === 9) ? "⇧" : mac ? "⌥" : "AltGr";
    return `${key} with your ${FINGER_NAMES[f].en}`;
  });
  const name = capitalise(FINGER_NAMES[main].en);
  return phrases.length ? `${name}, holding ${phrases.join(" and ")}` : name;
}
