import type { ComposeState } from "@/layouts";
import type { KeyTally, LayoutId } from "@/store";
import { rulesOf } from "./rules";

/** What the test reads of an exam profile; the exam page hands the whole profile. */
export interface TestPreset {
  slug: string;
  short: string;
  minutes: number;
  marksPerWord?: number;
  maxMarks?: number;
  qualifying?: number;
}

export interface Passage {
  title: string;
  text: string;
}

/** What a test is; made by the host page. Any other field is ignored. */
export interface TestConfig {
  source: string;
  lesson: number;
  step?: number;
  mode: "words" | "time";
  /** Words in "words" mode; seconds in timed tests and exams. */
  limit: number;
  kind: "practice" | "exam";
  preset?: TestPreset;
  layout?: LayoutId;
  passage?: Passage | null;
  noBackspace?: boolean;
}

export interface SpeedSample {
  net: number;
  raw: number;
}

/** The running test: one record per set of words. */
export interface TestState {
  words: string[];
  title?: string;
  idx: number;
  cur: ComposeState;
  /** Every state of each word since it began, oldest first, starting with EMPTY. */
  hist: ComposeState[][];
  /** The locked text of every word before `idx`. */
  typed: string[];
  started: boolean;
  /** Monotonic clock (ms) at the first key. */
  t0: number;
  done: boolean;
  keystrokes: number;
  correct: number;
  errors: number;
  /** Per-token tallies, in the order this test first booked them. */
  keys: Record<string, KeyTally>;
  perSec: number[];
  errSec: number[];
  samples: SpeedSample[];
  lastKeyAt: number;
  elapsed: number;
}

export interface CharCounts {
  correct: number;
  incorrect: number;
  extra: number;
  missed: number;
}

export interface WrongWord {
  want: string;
  got: string;
}

export interface WeakKey {
  token: string;
  out: string;
  miss: number;
}

export interface SlowKey {
  token: string;
  out: string;
  ms: number;
}

/** What a finished test hands to its host page and its report. */
export interface TestReport {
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
  chars: CharCounts;
  samples: SpeedSample[];
  errSec: number[];
  wrongWords: WrongWord[];
  marks: number | null;
  pb: boolean;
  prevBest: number | null;
  testLabel: string;
  weakKeys: WeakKey[];
  slowKeys: SlowKey[];
  opened?: string;
}

/** A test is timed in "time" mode and in every kind that is always timed (exams). */
export function isTimed(config: Pick<TestConfig, "mode" | "kind">): boolean {
  return config.mode === "time" || rulesOf(config).alwaysTimed;
}
