import { estimatedMarks } from "@/exams";
import type { Layout } from "@/layouts";
import type { KeyTally } from "@/store";
import { isTimed, type CharCounts, type SlowKey, type TestConfig, type TestState, type WeakKey, type WrongWord } from "./types";

/** Rounds halves upwards, as every figure of a test is rounded. */
export function roundHalfUp(x: number): number {
  return Math.floor(x + 0.5);
}

/** The test's time in ms: elapsed time, capped at the limit in timed tests (the limit itself when that gives 0). */
function testMillis(s: TestState, config: TestConfig, now: number): number {
  const t = s.started ? now - s.t0 : 0;
  if (!isTimed(config)) return t;
  const capped = Math.min(t, config.limit * 1000);
  return capped > 0 ? capped : config.limit * 1000;
}

/** The test's seconds: elapsed time, capped at the limit in timed tests (the limit itself when that gives 0). */
export function testSeconds(s: TestState, config: TestConfig, now: number): number {
  return testMillis(s, config, now) / 1000;
}

/** Locked words plus an unfinished last word (a lone waiting ि is not a word). */
export function typedWords(s: TestState): string[] {
  if (s.cur.out !== "" && s.typed.length === s.idx) return [...s.typed, s.cur.out];
  return s.typed;
}

function codePoints(text: string): string[] {
  return Array.from(text);
}

/** Position-by-position comparison of each typed word with its target, no alignment. */
export function charCounts(typed: string[], words: string[]): CharCounts {
  const c: CharCounts = { correct: 0, incorrect: 0, extra: 0, missed: 0 };
  typed.forEach((got, i) => {
    const t = codePoints(got);
    const w = codePoints(words[i] ?? "");
    const n = Math.max(t.length, w.length);
    for (let p = 0; p < n; p++) {
      if (p >= t.length) c.missed++;
      else if (p >= w.length) c.extra++;
      else if (t[p] === w[p]) c.correct++;
      else c.incorrect++;
    }
  });
  return c;
}

export function wrongWords(typed: string[], words: string[]): WrongWord[] {
  const out: WrongWord[] = [];
  typed.forEach((got, i) => {
    const want = words[i] ?? "";
    if (got !== want) out.push({ want, got });
  });
  return out;
}

/** Evenness of keystrokes per second: 100 × (1 − sd / mean), never below 0. */
export function consistency(perSec: number[]): number {
  if (perSec.length === 0) return 0;
  const m = perSec.reduce((a, b) => a + b, 0) / perSec.length;
  if (m <= 0) return 0;
  const variance = perSec.reduce((a, b) => a + (b - m) ** 2, 0) / perSec.length;
  return Math.max(0, roundHalfUp(100 * (1 - Math.sqrt(variance) / m)));
}

/**
 * Tallies in the order ties keep: single digits first, ascending, then the rest as first booked.
 * A plain object already iterates that way; this states it rather than relying on it.
 */
function tallyOrder(keys: Record<string, KeyTally>): [string, KeyTally][] {
  const entries = Object.entries(keys);
  const digits = entries.filter(([t]) => /^[0-9]$/.test(t)).sort(([a], [b]) => a.localeCompare(b));
  return [...digits, ...entries.filter(([t]) => !/^[0-9]$/.test(t))];
}

function outOf(layout: Layout, token: string): string {
  return layout.map[token] ?? token;
}

export function weakKeys(keys: Record<string, KeyTally>, layout: Layout): WeakKey[] {
  return tallyOrder(keys)
    .filter(([, t]) => t[1] > 0)
    .map(([token, t]) => ({ token, out: outOf(layout, token), miss: t[1] }))
    .sort((a, b) => b.miss - a.miss)
    .slice(0, 6);
}

export function slowKeys(keys: Record<string, KeyTally>, layout: Layout): SlowKey[] {
  return tallyOrder(keys)
    .filter(([token, t]) => t[3] >= 2 && token !== " ")
    .map(([token, t]) => ({ token, out: outOf(layout, token), ms: roundHalfUp(t[2] / t[3]) }))
    .sort((a, b) => b.ms - a.ms)
    .slice(0, 5);
}

export interface TestMetrics {
  seconds: number;
  secs: number;
  netWpm: number;
  grossWpm: number;
  accuracy: number;
  kdph: number;
  consistency: number;
  words: number;
  correctWords: number;
  keystrokes: number;
  errors: number;
  marks: number | null;
  typed: string[];
}

/** Every figure of a finished test, from its final state and the clock reading at the end. */
export function measure(s: TestState, config: TestConfig, now: number): TestMetrics {
  const ms = testMillis(s, config, now);
  const typed = typedWords(s);
  let C = 0;
  typed.forEach((t, i) => {
    if (t === s.words[i]) C++;
  });
  // Each figure is one division of whole numbers (times at least one second), so a result
  // that is exactly a half stays a half and rounds upwards: 3 words in 1.6 s are 112.5 wpm, not 112.49….
  const msAtLeast1s = Math.max(ms, 1000);
  return {
    seconds: ms / 1000,
    secs: roundHalfUp(ms / 1000),
    netWpm: roundHalfUp((C * 60_000) / msAtLeast1s),
    grossWpm: roundHalfUp((s.keystrokes * 12_000) / msAtLeast1s),
    accuracy: s.keystrokes > 0 ? roundHalfUp((s.correct * 1000) / s.keystrokes) / 10 : 0,
    kdph: roundHalfUp((s.keystrokes * 3_600_000) / msAtLeast1s),
    consistency: consistency(s.perSec),
    words: typed.length,
    correctWords: C,
    keystrokes: s.keystrokes,
    errors: s.errors,
    marks: estimatedMarks(config.preset, C),
    typed,
  };
}
