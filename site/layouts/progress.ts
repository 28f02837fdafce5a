import { EMPTY, sameState } from "./state";
import type { ComposeState, KeyProgress, Layout, Token } from "./types";

/** A word's key sequence and the replay state after each of its keys, up to its first null. */
interface WordPath {
  seq: readonly (Token | null)[];
  states: readonly ComposeState[];
}

// progress runs on every key press and redraw; the path of the word being
// typed is kept so that each call only compares states. Bounded per layout.
const PATHS_PER_LAYOUT = 64;
const paths = new WeakMap<Layout, Map<string, WordPath>>();

function pathOf(layout: Layout, word: string): WordPath {
  let byWord = paths.get(layout);
  if (!byWord) paths.set(layout, (byWord = new Map()));
  const known = byWord.get(word);
  if (known) return known;
  const seq = Object.freeze(layout.encode(word));
  const states: ComposeState[] = [EMPTY];
  let replay: ComposeState = EMPTY;
  for (const token of seq) {
    if (token === null) break;
    replay = layout.apply(replay, token) ?? replay;
    states.push(replay);
  }
  const path = { seq, states };
  if (byWord.size >= PATHS_PER_LAYOUT) byWord.delete(byWord.keys().next().value!);
  byWord.set(word, path);
  return path;
}

/**
 * How far along a word's key sequence a learner stands. Replays the word's own
 * keys and keeps the position after the last replay state equal to the given
 * one. A correct beginning typed with other keys measures against the keys of
 * the rest of the word instead, unless that rest cannot start on this layout.
 */
export function progress(layout: Layout, word: string, state: ComposeState): KeyProgress {
  const { seq, states } = pathOf(layout, word);
  let next = -1;
  for (let i = 0; i < states.length; i++) if (sameState(states[i], state)) next = i;
  if (next === -1 && !state.pendingI) {
    const nfc = word.normalize("NFC");
    if (nfc.startsWith(state.out)) {
      const rest = pathOf(layout, nfc.slice(state.out.length)).seq;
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
