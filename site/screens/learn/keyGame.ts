// The key game's rules: which keys a set asks on a layout, how targets are
// drawn, the figures at the end of a game, the reaction-time shading and when
// a finished game becomes the best time.
import type { KeyHeat } from "@/keyboard";
import { chordLabel, type Layout, type Token } from "@/layouts";

export interface KeySet {
  name: string;
  /** One token per character. */
  keys: string;
}

const HOME_ROW = "asdfghjkl;'";
const ALL_LETTERS = HOME_ROW + "qwertyuiop[]" + "zxcvbnm,./";

export const KEYGAME_SETS: readonly KeySet[] = [
  { name: "home row", keys: HOME_ROW },
  { name: "all letters", keys: ALL_LETTERS },
  { name: "with shift", keys: ALL_LETTERS + 'ASDFGHJKL:"' + "QWERTYUIOP{}" + "ZXCVBNM<>?" },
];

/** Right answers in one game. */
export const GAME_LENGTH = 30;
/** How long a target stands before its hint shows. */
export const HINT_DELAY_MS = 2000;
/** How long a wrongly pressed key stays flashed. */
export const FLASH_MS = 220;

/** The layout's text for a token, ignoring anything inherited from Object. */
export function outputOf(layout: Layout, token: Token): string | undefined {
  return Object.hasOwn(layout.map, token) ? layout.map[token] : undefined;
}

/** The tokens of a set that type something visible on the layout. */
export function poolFor(layout: Layout, setIndex: number): Token[] {
  return [...KEYGAME_SETS[setIndex].keys].filter((t) => (outputOf(layout, t)?.trim() ?? "") !== "");
}

/** A token drawn at random from the pool, never the one just answered unless the pool holds nothing else. */
export function drawTarget(pool: readonly Token[], previous: Token | null, random: () => number = Math.random): Token {
  for (;;) {
    const t = pool[Math.min(pool.length - 1, Math.floor(random() * pool.length))];
    if (pool.length <= 1 || t !== previous) return t;
  }
}

/**
 * What the game shows for a target: the layout's text (the token itself when
 * there is none), on a dotted circle when it starts with a vowel sign or is a
 * lone virama, anusvara, chandrabindu, visarga or nukta.
 */
export function targetGlyph(layout: Layout, token: Token): string {
  const out = outputOf(layout, token) || token;
  const cp = out.codePointAt(0)!;
  const sign = (cp >= 0x093e && cp <= 0x094c) || ["\u094D", "ं", "ँ", "ः", "़"].includes(out);
  return sign ? `◌${out}` : out;
}

/** The nearest whole number to a / b for whole a ≥ 0 and b > 0, an exact half going up. */
const roundedRatio = (a: number, b: number): number => Math.floor((2 * a + b) / (2 * b));

/**
 * Reaction times as whole microseconds: the clock's own resolution is coarser,
 * so nothing is lost, and sums and halves are exact.
 */
const micros = (ms: number): number => Math.round(ms * 1000);

/** The mean of reaction times in whole milliseconds, an exact half going up. */
export function meanMs(times: readonly number[]): number {
  const total = times.reduce((sum, t) => sum + micros(t), 0);
  return roundedRatio(total, times.length * 1000);
}

export interface GameResult {
  avg: number;
  /** Slowest first; equal times in the order the keys were first answered. */
  perKey: { t: Token; ms: number }[];
  accuracy: number;
}

/** The figures of a finished game from the times of each key (in first-answered order) and the wrong presses. */
export function gameResult(times: ReadonlyMap<Token, readonly number[]>, wrong: number): GameResult {
  const all = [...times.values()].flat();
  const perKey = [...times].map(([t, ms]) => ({ t, ms: meanMs(ms) }));
  perKey.sort((a, b) => b.ms - a.ms);
  return { avg: meanMs(all), perKey, accuracy: roundedRatio(all.length * 100, all.length + wrong) };
}

/** The shade of a key by its mean reaction time: 0 under 700 ms up to 4 at 2000 ms or more. */
export function heatStep(ms: number): 0 | 1 | 2 | 3 | 4 {
  if (ms < 700) return 0;
  if (ms < 1000) return 1;
  if (ms < 1400) return 2;
  if (ms < 2000) return 3;
  return 4;
}

/** The keyboard's shading after a game, keyed by token; the keyboard reads unshifted keys only. */
export function reactionHeat(layout: Layout, perKey: GameResult["perKey"], altLabel: string): KeyHeat {
  const heat: Record<string, { step: 0 | 1 | 2 | 3 | 4; label: string }> = {};
  for (const { t, ms } of perKey) {
    heat[t] = { step: heatStep(ms), label: `${outputOf(layout, t) ?? t} ${chordLabel(t, altLabel)}: ${ms} ms` };
  }
  return heat;
}

/** A finished game's mean becomes the best when there is none yet or it is lower; an equal one does not. */
export function beatsBest(avg: number, best: number | null): boolean {
  return best === null || avg < best;
}

/** The line under the result's heading: accuracy, and how the game stands against the previous best. */
export function resultLine(result: GameResult, previous: number | null): string {
  const line = `${result.accuracy}% first-try accuracy`;
  if (previous === null) return line;
  return result.avg < previous ? `${line} · new best (was ${previous} ms)` : `${line} · best ${previous} ms`;
}

/** The five slowest keys as the result shows them. */
export function slowestLine(layout: Layout, perKey: GameResult["perKey"]): string {
  return "Slowest: " + perKey.slice(0, 5).map(({ t, ms }) => `${outputOf(layout, t) ?? t} (${ms} ms)`).join(", ");
}

/** The mascot for a finished game: the winner under 900 ms per key. */
export const resultPose = (avg: number): string => (avg < 900 ? "/brand/poses/winner.webp" : "/brand/poses/excited.webp");
