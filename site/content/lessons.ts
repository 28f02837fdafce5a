import { KEY_ROWS, type Token } from "@/layouts";
import type { Lesson } from "./types";

const keys = (spaced: string): Token[] => spaced.split(" ");

const ALT = "⌥";
const ALL_KEYS = KEY_ROWS.flat();
// The Alt layer in keyboard order: every unshifted character, then every shifted one.
const ALT_KEYS: Token[] = [...ALL_KEYS.map((k) => ALT + k[1]), ...ALL_KEYS.map((k) => ALT + k[2])];

/** The nine lessons that open the keyboard row by row; the index is the stored lesson. */
export const LESSONS: readonly Lesson[] = [
  { name: "Home row", hindi: "बीच की पंक्ति", keys: keys("a s d f g h j k l ; '") },
  { name: "Top row", hindi: "ऊपर की पंक्ति", keys: keys("q w e r t y u i o p [ ] \\") },
  { name: "Bottom row", hindi: "नीचे की पंक्ति", keys: keys("z x c v b n m , . /") },
  { name: "Shift + home row", hindi: "शिफ्ट + बीच", keys: keys('A S D F G H J K L : "') },
  { name: "Shift + top row", hindi: "शिफ्ट + ऊपर", keys: keys("Q W E R T Y U I O P { } |") },
  { name: "Shift + bottom row", hindi: "शिफ्ट + नीचे", keys: keys("Z X C V B N M < > ?") },
  {
    name: "Number row",
    hindi: "अंक पंक्ति",
    keys: keys("` 1 2 3 4 5 6 7 8 9 0 - = ~ ! @ # $ % ^ & * ( ) _ +"),
  },
  { name: "AltGr / Option keys", hindi: "ऑल्ट कुंजियाँ", keys: ALT_KEYS },
  { name: "Full sentences", hindi: "पूरे वाक्य", keys: [], sentences: true },
];
