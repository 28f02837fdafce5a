// US-QWERTY for the browser benchmarks: character → Playwright key name (Shift+ when shifted).
const ROWS = [
  ["Backquote", "`", "~"], ["Digit1", "1", "!"], ["Digit2", "2", "@"], ["Digit3", "3", "#"], ["Digit4", "4", "$"],
  ["Digit5", "5", "%"], ["Digit6", "6", "^"], ["Digit7", "7", "&"], ["Digit8", "8", "*"], ["Digit9", "9", "("],
  ["Digit0", "0", ")"], ["Minus", "-", "_"], ["Equal", "=", "+"], ["BracketLeft", "[", "{"], ["BracketRight", "]", "}"],
  ["Backslash", "\\", "|"], ["Semicolon", ";", ":"], ["Quote", "'", '"'], ["Comma", ",", "<"], ["Period", ".", ">"],
  ["Slash", "/", "?"],
  ..."abcdefghijklmnopqrstuvwxyz".split("").map((c) => [`Key${c.toUpperCase()}`, c, c.toUpperCase()]),
];
const KEY = new Map();
for (const [code, alone, shifted] of ROWS) {
  KEY.set(alone, code);
  KEY.set(shifted, `Shift+${code}`);
}

/** The key of each character of a word; null for a character no key types. */
export const keysOf = (word) => [...word].map((c) => KEY.get(c) ?? null);
