import { EMPTY, progress, type ComposeState, type Layout } from "@/layouts";
import type { KeyTally } from "@/store";
import { rulesOf } from "./rules";
import { isTimed, type TestConfig, type TestState } from "./types";

/** Gaps of this length or more are pauses, not typing speed. */
export const MAX_TIMED_GAP = 2000;

/** Everything a step needs besides the state: the test, its layout and the monotonic clock. */
export interface StepEnv {
  layout: Layout;
  config: TestConfig;
  now: number;
}

/** What the component has to do after a step; the state itself never touches timers or the page. */
export interface StepEffects {
  /** The clock has just started: start the tick and bring the sheet into view. */
  start?: boolean;
  /** Flash this key code (or "Backspace") as wrong. */
  flash?: string;
  /** A token or a counted Backspace: the caret wakes and the page dims. */
  activity?: boolean;
  /** Fewer than 30 words remain in a timed test. */
  refill?: boolean;
  /** The test has ended; `state.done` is set. */
  end?: boolean;
  /** The state changed in a way the view shows. */
  changed?: boolean;
}

export interface Step {
  state: TestState;
  fx: StepEffects;
}

export function freshState(words: string[], title?: string): TestState {
  return {
    words,
    title,
    idx: 0,
    cur: EMPTY,
    hist: [[EMPTY]],
    typed: [],
    started: false,
    t0: 0,
    done: false,
    keystrokes: 0,
    correct: 0,
    errors: 0,
    keys: {},
    perSec: [],
    errSec: [],
    samples: [],
    lastKeyAt: 0,
    elapsed: 0,
  };
}

const REFILL_BELOW = 30;

function bump(list: number[], by = 1): number[] {
  const next = list.slice();
  next[next.length - 1] = (next[next.length - 1] ?? 0) + by;
  return next;
}

function setAt<T>(list: T[], i: number, value: T): T[] {
  const next = list.slice();
  next[i] = value;
  return next;
}

function book(keys: Record<string, KeyTally>, token: string, right: boolean, gap: number): Record<string, KeyTally> {
  const [hits, misses, msSum, msCount] = keys[token] ?? [0, 0, 0, 0];
  const timed = right && gap < MAX_TIMED_GAP;
  const tally: KeyTally = right
    ? [hits + 1, misses, timed ? msSum + gap : msSum, timed ? msCount + 1 : msCount]
    : [hits, misses + 1, msSum, msCount];
  return { ...keys, [token]: tally };
}

/** A timed test whose limit has passed takes no more keys: it ends now, as its tick would. */
function expired(s: TestState, env: StepEnv): boolean {
  return s.started && isTimed(env.config) && (env.now - s.t0) / 1000 >= env.config.limit - 0.05;
}

/** The one-second tick: a speed sample, the next buckets, and the end of a timed test at its limit. */
export function tick(s: TestState, env: StepEnv): Step {
  if (s.done || !s.started) return { state: s, fx: {} };
  const t = (env.now - s.t0) / 1000;
  let cw = 0;
  for (let i = 0; i < s.typed.length; i++) if (s.typed[i] === s.words[i]) cw++;
  const minutes = Math.max(t, 1) / 60;
  const state: TestState = {
    ...s,
    samples: [...s.samples, { net: cw / minutes, raw: s.keystrokes / 5 / minutes }],
    perSec: [...s.perSec, 0],
    errSec: [...s.errSec, 0],
  };
  if (isTimed(env.config) && t >= env.config.limit - 0.05) {
    return { state: { ...state, done: true }, fx: { end: true, changed: true } };
  }
  return { state, fx: { changed: true } };
}

/**
 * Backspace on the typing surface. `clear` is Alt or Ctrl held: the whole word goes.
 * Before the first token nothing happens; with Backspace switched off it only flashes.
 */
export function backspace(s: TestState, clear: boolean, env: StepEnv): Step {
  if (s.done || !s.started) return { state: s, fx: {} };
  if (expired(s, env)) return tick(s, env);
  if (env.config.noBackspace) return { state: s, fx: { flash: "Backspace" } };
  let state: TestState = s;
  const history = s.hist[s.idx] ?? [EMPTY];
  if (clear) {
    state = { ...s, cur: EMPTY, hist: setAt(s.hist, s.idx, [EMPTY]) };
  } else if (history.length > 1) {
    const shorter = history.slice(0, -1);
    state = { ...s, cur: shorter[shorter.length - 1], hist: setAt(s.hist, s.idx, shorter) };
  } else if (rulesOf(env.config).backIntoWrongWord && s.idx > 0 && s.typed[s.idx - 1] !== s.words[s.idx - 1]) {
    // Step back into a wrong word; its whole history is still there to undo key by key.
    const idx = s.idx - 1;
    const back = s.hist[idx] ?? [EMPTY];
    state = { ...s, idx, typed: s.typed.slice(0, idx), cur: back[back.length - 1] };
  }
  state = {
    ...state,
    keystrokes: s.keystrokes + 1,
    perSec: bump(s.perSec),
    lastKeyAt: env.now,
  };
  return { state, fx: { activity: true, changed: true } };
}

/** Expected key for a word at a state: none when complete, untypeable, or off the path. */
export function expectedKey(layout: Layout, word: string, cur: ComposeState): string | null {
  const p = progress(layout, word, cur);
  if (p.next < 0) return null;
  return p.seq[p.next] ?? null;
}

/** One token pressed on the typing surface (Enter in an exam arrives as " "). */
export function typeToken(s: TestState, token: string, code: string, env: StepEnv): Step {
  if (s.done) return { state: s, fx: {} };
  if (expired(s, env)) return tick(s, env);
  const fx: StepEffects = { activity: true };
  let state: TestState = s;
  if (!s.started) {
    state = { ...state, started: true, t0: env.now, perSec: [0], errSec: [0] };
    fx.start = true;
    fx.changed = true;
  }
  const gap = state.lastKeyAt ? env.now - state.lastKeyAt : Infinity;
  state = { ...state, lastKeyAt: env.now };
  const { layout, config } = env;

  if (token === " ") {
    const cur = state.cur;
    if (cur.out === "" && !cur.pendingI) return { state, fx };
    const target = state.words[state.idx] ?? "";
    const right = cur.out === target;
    const idx = state.idx + 1;
    const hist = state.hist.slice();
    hist[idx] = [EMPTY];
    state = {
      ...state,
      keystrokes: state.keystrokes + 1,
      perSec: bump(state.perSec),
      correct: right ? state.correct + 1 : state.correct,
      errors: right ? state.errors : state.errors + 1,
      errSec: right ? state.errSec : bump(state.errSec),
      typed: setAt(state.typed.slice(0, state.idx), state.idx, cur.out),
      idx,
      cur: EMPTY,
      hist,
    };
    fx.changed = true;
    if (config.mode === "words" && rulesOf(config).endsAtLastWord && idx >= state.words.length) {
      return { state: { ...state, done: true }, fx: { ...fx, end: true } };
    }
    if (isTimed(config) && state.words.length - idx < REFILL_BELOW) fx.refill = true;
    return { state, fx };
  }

  const word = state.words[state.idx] ?? "";
  const expected = expectedKey(layout, word, state.cur);
  const next = layout.apply(state.cur, token);
  if (!next) return { state, fx: { ...fx, flash: code } };
  const right = token === expected || progress(layout, word, next).next !== -1;
  const on = expected ?? token;
  state = {
    ...state,
    keystrokes: state.keystrokes + 1,
    perSec: bump(state.perSec),
    correct: right ? state.correct + 1 : state.correct,
    errors: right ? state.errors : state.errors + 1,
    errSec: right ? state.errSec : bump(state.errSec),
    keys: book(state.keys, on, right, gap),
    cur: next,
    hist: setAt(state.hist, state.idx, [...(state.hist[state.idx] ?? [EMPTY]), next]),
  };
  fx.changed = true;
  if (!right) fx.flash = code;
  if (
    config.mode === "words" &&
    rulesOf(config).endsAtLastWord &&
    state.idx === state.words.length - 1 &&
    next.out === word &&
    !next.pendingI
  ) {
    // The last word needs no Space.
    state = {
      ...state,
      typed: setAt(state.typed.slice(0, state.idx), state.idx, word),
      idx: state.idx + 1,
      cur: EMPTY,
      done: true,
    };
    fx.end = true;
  }
  return { state, fx };
}

/** Words fetched by a refill join the test that asked for them. */
export function appendWords(s: TestState, more: string[]): TestState {
  return { ...s, words: [...s.words, ...more] };
}
