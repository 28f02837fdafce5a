import type { KeyDef } from "./types";

/** The typing block of a US ANSI keyboard, row by row, in drawing order. */
export const KEY_ROWS: readonly (readonly KeyDef[])[] = [
  [
    ["Backquote", "`", "~"],
    ["Digit1", "1", "!"],
    ["Digit2", "2", "@"],
    ["Digit3", "3", "#"],
    ["Digit4", "4", "$"],
    ["Digit5", "5", "%"],
    ["Digit6", "6", "^"],
    ["Digit7", "7", "&"],
    ["Digit8", "8", "*"],
    ["Digit9", "9", "("],
    ["Digit0", "0", ")"],
    ["Minus", "-", "_"],
    ["Equal", "=", "+"],
  ],
  [
    ["KeyQ", "q", "Q"],
    ["KeyW", "w", "W"],
    ["KeyE", "e", "E"],
    ["KeyR", "r", "R"],
    ["KeyT", "t", "T"],
    ["KeyY", "y", "Y"],
    ["KeyU", "u", "U"],
    ["KeyI", "i", "I"],
    ["KeyO", "o", "O"],
    ["KeyP", "p", "P"],
    ["BracketLeft", "[", "{"],
    ["BracketRight", "]", "}"],
    ["Backslash", "\\", "|"],
  ],
  [
    ["KeyA", "a", "A"],
    ["KeyS", "s", "S"],
    ["KeyD", "d", "D"],
    ["KeyF", "f", "F"],
    ["KeyG", "g", "G"],
    ["KeyH", "h", "H"],
    ["KeyJ", "j", "J"],
    ["KeyK", "k", "K"],
    ["KeyL", "l", "L"],
    ["Semicolon", ";", ":"],
    ["Quote", "'", '"'],
  ],
  [
    ["KeyZ", "z", "Z"],
    ["KeyX", "x", "X"],
    ["KeyC", "c", "C"],
    ["KeyV", "v", "V"],
    ["KeyB", "b", "B"],
    ["KeyN", "n", "N"],
    ["KeyM", "m", "M"],
    ["Comma", ",", "<"],
    ["Period", ".", ">"],
    ["Slash", "/", "?"],
  ],
];

/** All 47 keys in row order. */
export const ALL_KEYS: readonly KeyDef[] = KEY_ROWS.flat();

/** Key code to its key. */
export const KEY_BY_CODE: ReadonlyMap<string, KeyDef> = new Map(ALL_KEYS.map((k) => [k[0], k]));

/** Character to the key that types it and whether Shift is needed; the 94 characters are distinct. */
export const KEY_BY_CHAR: ReadonlyMap<string, { key: KeyDef; shift: boolean }> = new Map(
  ALL_KEYS.flatMap((k): [string, { key: KeyDef; shift: boolean }][] => [
    [k[1], { key: k, shift: false }],
    [k[2], { key: k, shift: true }],
  ]),
);

/** The order in which a layout's tokens enter its map: the digit keys 0 to 9, then the rest by row. */
export const MAP_KEY_ORDER: readonly KeyDef[] = [
  ...["Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9"].map(
    (code) => KEY_BY_CODE.get(code)!,
  ),
  ...ALL_KEYS.filter((k) => !k[0].startsWith("Digit")),
];
