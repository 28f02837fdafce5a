// Pure figures of the progress page: totals, chart points, the miss-rate heat map,
// worst keys and the rows of the recent-tests table. No store, no React.
import type { KeyHeat } from "@/keyboard";
import { ALL_LAYOUTS, DEFAULT_LAYOUT, chordLabel, type Layout, type LayoutId } from "@/layouts";
import type { KeyStat, ResultRecord } from "@/store";

/** A layout id as stored, or "remington" when a restored or damaged record holds anything else. */
export function knownLayout(id: unknown): LayoutId {
  return typeof id === "string" && (ALL_LAYOUTS as readonly string[]).includes(id) ? (id as LayoutId) : DEFAULT_LAYOUT;
}

/**
 * Halves-up rounding of `num / den` for whole numbers, without floating-point drift
 * (23 / 40 = 57.5 % gives 58; 965 tenths over 10 gives 96.5, shown 97).
 */
export function roundRatio(num: number, den: number): number {
  if (den <= 0) return 0;
  return Math.floor((2 * num + den) / (2 * den));
}

/** Mean of values with at most one decimal, rounded to a whole number, halves up. */
export function meanRounded(values: readonly number[]): number {
  if (values.length === 0) return 0;
  let tenths = 0;
  for (const v of values) tenths += Math.round(v * 10);
  return roundRatio(tenths, values.length * 10);
}

/** A miss rate as a whole percent, halves up. */
export function missPercent(miss: number, presses: number): number {
  return roundRatio(miss * 100, presses);
}

export interface ProgressTotals {
  tests: number;
  best: number;
  avg10: number;
  acc10: number;
  minutes: number;
}

type TotalsFields = Pick<ResultRecord, "netWpm" | "accuracy" | "secs">;

/** The five figures over results oldest first; the last 10 are the newest. */
export function progressTotals(results: readonly TotalsFields[]): ProgressTotals {
  let best = 0;
  let secs = 0;
  for (const r of results) {
    if (r.netWpm > best) best = r.netWpm;
    secs += Math.round(r.secs);
  }
  const last = results.slice(-10);
  return {
    tests: results.length,
    best,
    avg10: meanRounded(last.map((r) => r.netWpm)),
    acc10: meanRounded(last.map((r) => r.accuracy)),
    minutes: roundRatio(secs, 60),
  };
}

export interface ChartPoints {
  /** "#<place>" of each point in the whole list on the layout, counted from 1. */
  labels: string[];
  net: number[];
  accuracy: number[];
}

export const CHART_TESTS = 30;

/** The newest 30 results (fewer when there are fewer), oldest first. */
export function chartPoints(results: readonly Pick<ResultRecord, "netWpm" | "accuracy">[]): ChartPoints {
  const n = results.length;
  const start = Math.max(0, n - CHART_TESTS);
  const shown = results.slice(start);
  return {
    labels: shown.map((_, i) => `#${start + i + 1}`),
    net: shown.map((r) => r.netWpm),
    accuracy: shown.map((r) => r.accuracy),
  };
}

export type HeatStep = 0 | 1 | 2 | 3 | 4;

export const HEAT_BANDS: ReadonlyArray<{ max: number; label: string }> = [
  { max: 0.02, label: "under 2% missed" },
  { max: 0.05, label: "2–5%" },
  { max: 0.1, label: "5–10%" },
  { max: 0.2, label: "10–20%" },
  { max: 1.01, label: "20% or more" },
];

/** Each shifted US-QWERTY symbol and the unshifted character of its key. */
export const SHIFT_FOLD: Readonly<Record<string, string>> = {
  "~": "`", "!": "1", "@": "2", "#": "3", $: "4", "%": "5", "^": "6", "&": "7", "*": "8", "(": "9", ")": "0",
  _: "-", "+": "=", "{": "[", "}": "]", "|": "\\", ":": ";", '"': "'", "<": ",", ">": ".", "?": "/",
};

const ALT = "⌥";
const MIN_PRESSES = 3;

/** The bands' bounds in whole percent, so that a rate is compared with them without rounding. */
const BAND_PERCENT = HEAT_BANDS.map((band) => Math.round(band.max * 100));

/** The band of a miss rate: the first whose bound is above it. */
export function heatStep(miss: number, presses: number): HeatStep {
  // miss / presses < max, compared in whole numbers for the exact band edges.
  for (let i = 0; i < BAND_PERCENT.length; i++) if (miss * 100 < BAND_PERCENT[i] * presses) return i as HeatStep;
  return 4;
}

/** The key that carries a token on the unshifted layer. */
export function heatKey(token: string): string {
  const folded = SHIFT_FOLD[token];
  if (folded !== undefined) return folded;
  return /[A-Z]/.test(token) ? token.toLowerCase() : token;
}

function outputOf(layout: Layout, token: string): string | undefined {
  return Object.hasOwn(layout.map, token) ? layout.map[token] : undefined;
}

type StatFields = Pick<KeyStat, "token" | "hit" | "miss">;

/** Keyboard shading by miss rate; on equal steps the earlier statistic keeps its place. */
export function missHeat(stats: readonly StatFields[], layout: Layout, altLabel: string): KeyHeat {
  const heat: Record<string, { step: HeatStep; label: string }> = {};
  for (const s of stats) {
    if (s.token.startsWith(ALT)) continue;
    const presses = s.hit + s.miss;
    if (presses < MIN_PRESSES) continue;
    const step = heatStep(s.miss, presses);
    const key = heatKey(s.token);
    const had = Object.hasOwn(heat, key) ? heat[key] : undefined;
    if (had && had.step >= step) continue;
    const glyph = outputOf(layout, s.token) ?? s.token;
    heat[key] = {
      step,
      label: `${glyph} (${chordLabel(s.token, altLabel)}): ${missPercent(s.miss, presses)}% missed of ${presses}`,
    };
  }
  return heat;
}

export interface WorstKey {
  token: string;
  /** The layout's output for the token; "" when it has none. */
  out: string;
  chord: string;
  percent: number;
}

/** The eight keys with the highest miss rate (at least 3 presses); equal rates keep query order. */
export function worstKeys(stats: readonly StatFields[], layout: Layout, altLabel: string): WorstKey[] {
  const rows = stats.filter((s) => s.hit + s.miss >= MIN_PRESSES);
  // Compare miss/presses exactly by cross-multiplying; Array.prototype.sort is stable.
  rows.sort((a, b) => b.miss * (a.hit + a.miss) - a.miss * (b.hit + b.miss));
  return rows.slice(0, 8).map((s) => ({
    token: s.token,
    out: outputOf(layout, s.token) ?? "",
    chord: chordLabel(s.token, altLabel),
    percent: missPercent(s.miss, s.hit + s.miss),
  }));
}

export const TABLE_TESTS = 25;

export interface RecentRow {
  key: number;
  when: string;
  test: string;
  net: number;
  raw: number;
  accuracy: string;
  kdph: string;
  marks: string;
}

const WHEN = new Intl.DateTimeFormat("en-IN", { day: "numeric", month: "short", hour: "2-digit", minute: "2-digit" });
const GROUPING = new Intl.NumberFormat("en-IN");

type RowFields = Pick<ResultRecord, "id" | "ts" | "test" | "netWpm" | "grossWpm" | "accuracy" | "kdph" | "marks">;

export function recentRow(r: RowFields): RecentRow {
  return {
    key: r.id,
    when: WHEN.format(new Date(r.ts)),
    test: r.test,
    net: r.netWpm,
    raw: r.grossWpm,
    accuracy: `${r.accuracy}%`,
    kdph: GROUPING.format(r.kdph),
    marks: typeof r.marks === "number" && Number.isFinite(r.marks) ? r.marks.toFixed(2) : "–",
  };
}

/** The newest 25 results, newest first. */
export function recentRows(results: readonly RowFields[]): RecentRow[] {
  const rows: RecentRow[] = [];
  for (let i = results.length - 1; i >= 0 && rows.length < TABLE_TESTS; i--) rows.push(recentRow(results[i]));
  return rows;
}
