import { LESSONS, MATRA_SETS } from "@/content";
import {
  PRACTICE,
  VIEW,
  WHEELS,
  isIndex,
  readPracticeRecord,
  type PracticeConfig,
  type PracticeSource,
  type ScreenView,
  type Setting,
  type TrainingWheels,
} from "@/settings";

export {
  DEFAULT_PRACTICE,
  DEFAULT_WHEELS,
  TIME_LIMITS,
  WORD_LIMITS,
  isPracticeSource,
  readView,
  readWheels,
  type PracticeConfig,
  type PracticeSource,
  type ScreenView,
  type TrainingWheels,
} from "@/settings";

export const SOURCE_TABS: ReadonlyArray<{ source: PracticeSource; label: string }> = [
  { source: "path", label: "key path" },
  { source: "lesson", label: "lessons" },
  { source: "words", label: "words" },
  { source: "sentences", label: "sentences" },
  { source: "weak", label: "weak keys" },
  { source: "matra", label: "matras" },
  { source: "special", label: "special keys" },
];

export function sourceInfo(source: string, short: string): string {
  switch (source) {
    case "path":
      return "New keys open one by one as you get fast and accurate. Lessons lean on your weakest key.";
    case "lesson":
      return "Row by row, from the home row to the AltGr layer.";
    case "words":
      return "Common words with every key, plus your weakest keys mixed in.";
    case "sentences":
      return "Whole sentences, the way exam passages read.";
    case "weak":
      return `Words packed with your weakest keys on ${short}: the slowest or least accurate ones.`;
    case "matra":
      return "The parts of Hindi that trip typists most.";
    default:
      return "Conjuncts, half letters, signs, numbers and punctuation, with the keys for each.";
  }
}

interface PracticeSettings {
  view: ScreenView;
  wheels: TrainingWheels;
  practice: PracticeConfig;
}

const STORED: { [N in keyof PracticeSettings]: Setting<PracticeSettings[N]> } = { view: VIEW, wheels: WHEELS, practice: PRACTICE };

/**
 * The page's three settings by name, stored as JSON under "zv:<name>" through their declarations in
 * `@/settings`: a missing, damaged or unreadable value reads as its default (each field checked on its
 * own); a write that storage refuses leaves the page going on with the value in memory.
 */
export const settingsStore = {
  get<N extends keyof PracticeSettings>(name: N): PracticeSettings[N] {
    return STORED[name].read();
  },
  set<N extends keyof PracticeSettings>(name: N, value: PracticeSettings[N]): void {
    STORED[name].write(value);
  },
};

export function lengthLabel(mode: "words" | "time", n: number): string {
  if (mode === "words") return String(n);
  return n >= 60 ? `${n / 60} min` : `${n}s`;
}

/**
 * Stored practice choice, each field checked on its own: a damaged field takes its default
 * (the length takes the default of its mode) instead of reaching the test, and a lesson or
 * matra set that does not exist is dropped.
 */
export function readPractice(stored: unknown): PracticeConfig {
  const config = readPracticeRecord(stored);
  if (!isIndex(config.lesson, LESSONS.length)) config.lesson = 0;
  if (config.matra !== undefined && !isIndex(config.matra, MATRA_SETS.length)) delete config.matra;
  // The special set is limited to the layout's sets where it is used: their number depends on the layout.
  return config;
}

/** A practice choice laid over the current one; a new mode brings its default length. */
export function choose(current: PracticeConfig, patch: Partial<PracticeConfig>): PracticeConfig {
  const next = { ...current, ...patch };
  if (patch.mode !== undefined && patch.mode !== current.mode) next.limit = patch.mode === "time" ? 60 : 25;
  return next;
}
