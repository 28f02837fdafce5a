import { ALL_KEYS } from "./keys";
import type { LayoutTable } from "./types";

/** English QWERTY: every key types its own character, Shift its shifted one; no Alt layer. */
export const ENGLISH_TABLE: LayoutTable = Object.fromEntries(
  ALL_KEYS.map(([code, alone, shifted]) => [code, [alone, shifted, "", ""] as const]),
);
