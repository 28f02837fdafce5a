import type { ComposeState } from "./types";

/** The state of a word with nothing typed. */
export const EMPTY: ComposeState = Object.freeze({ out: "", pendingI: false });

/** Two states are equal when both fields are equal. */
export function sameState(a: ComposeState, b: ComposeState): boolean {
  return a.out === b.out && a.pendingI === b.pendingI;
}
