// Turns text into the physical key presses a learner makes for it on a layout.
import { KEY_ROWS, LAYOUTS, type LayoutId } from "../layouts";

const KEY_OF = new Map<string, string>();
const CHAR_OF = new Map<string, string>();
for (const row of KEY_ROWS) {
  for (const [code, alone, shifted] of row) {
    CHAR_OF.set(code, alone);
    KEY_OF.set(alone, code);
    KEY_OF.set(shifted, `Shift+${code}`);
  }
}

/** Playwright key names for one token ("Shift+KeyD", "Alt+KeyK", "Space"). */
export function keyForToken(token: string): string {
  if (token === " ") return "Space";
  const alt = token.startsWith("⌥");
  const key = KEY_OF.get(alt ? token.slice(1) : token);
  if (!key) throw new Error(`no key types ${JSON.stringify(token)}`);
  return alt ? `Alt+${key}` : key;
}

/** The presses that type a word on a layout, without the Space that locks it. */
export function keysForWord(layout: LayoutId, word: string): string[] {
  return LAYOUTS[layout].encode(word).map((token) => {
    if (token === null) throw new Error(`${layout} cannot type ${JSON.stringify(word)}`);
    return keyForToken(token);
  });
}

/**
 * The same presses written as characters ("e", "Shift+e", "Alt+k", "Space"), for drivers
 * that name keys by the character they type unshifted.
 */
export function charChordsForWord(layout: LayoutId, word: string): string[] {
  return keysForWord(layout, word).map((key) => {
    const parts = key.split("+");
    const code = parts.pop()!;
    if (code === "Space") return key;
    const alone = CHAR_OF.get(code);
    if (!alone) throw new Error(`no character for ${code}`);
    return [...parts, alone].join("+");
  });
}
