import { EMPTY, sameState } from "./state";
import type { ComposeState, KeyProgress, Layout, Token } from "./types";

/**
 * How far along a word's key sequence a learner stands. Replays the word's own
 * keys and keeps the position after the last replay state equal to the given
 * one. A correct beginning typed with other keys measures against the keys of
 * the rest of the word instead, unless that rest cannot start on this layout.
 */
export function progress(layout: Layout, word: string, state: ComposeState): KeyProgress {
  const seq = layout.encode(word);
  let replay: ComposeState = EMPTY;
  let next = sameState(replay, state) ? 0 : -1;
  for (let i = 0; i < seq.length; i++) {
    const token = seq[i];
    if (token === null) break;
    replay = layout.apply(replay, token) ?? replay;
    if (sameState(replay, state)) next = i + 1;
  }
  if (next === -1 && !state.pendingI) {
    const nfc = word.normalize("NFC");
    if (nfc.startsWith(state.out)) {
      const rest = layout.encode(nfc.slice(state.out.length));
      // A rest that begins with a key-less character (on Remington, a ि whose
      // consonant is already typed) would leave the learner stuck on a null.
      if (rest.length === 0 || rest[0] !== null) return { seq: rest, next: 0 };
    }
  }
  return { seq, next };
}

/** Applies tokens in order; a null entry or a token the layout does not type changes nothing. */
export function run(layout: Layout, tokens: readonly (Token | null)[], state: ComposeState = EMPTY): ComposeState {
  let s = state;
  for (const token of tokens) {
    if (token === null) continue;
    s = layout.apply(s, token) ?? s;
  }
  return s;
}
