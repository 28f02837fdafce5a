// Turns text into the physical key presses a learner makes for it on a layout.
import { KEY_ROWS, LAYOUTS, type LayoutId } from "../layouts";

const KEY_OF = new Map<string, string>();
for (const row of KEY_ROWS) {
  for (const [code, alone, shifted] of row) {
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
