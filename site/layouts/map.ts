import { MAP_KEY_ORDER } from "./keys";
import { ALT_MARK } from "./tokens";
import type { LayoutMap, LayoutTable } from "./types";

/**
 * Turns a 47-key chart into a token map. Tokens enter key by key (digit keys
 * first) as alone, Shift, Alt, Alt+Shift. A plain object keeps its integer keys
 * "0" to "9" first in ascending order and the rest in insertion order, which is
 * exactly the map order that ties are broken by.
 */
export function buildMap(table: LayoutTable): LayoutMap {
  const map: Record<string, string> = {};
  for (const [code, alone, shifted] of MAP_KEY_ORDER) {
    const cells = table[code];
    if (!cells) throw new Error(`layout table has no key ${code}`);
    const tokens = [alone, shifted, ALT_MARK + alone, ALT_MARK + shifted];
    cells.forEach((text, i) => {
      if (text !== "") map[tokens[i]] = text.normalize("NFC");
    });
  }
  return Object.freeze(map);
}

/** The map's text for a token, ignoring anything inherited from Object. */
export function lookup(map: LayoutMap, token: string): string | undefined {
  return Object.hasOwn(map, token) ? map[token] : undefined;
}
