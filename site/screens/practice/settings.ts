import { LESSONS, MATRA_SETS } from "@/content";

/** The learner's aids, one record for all layouts ("zv:wheels"). */
export interface TrainingWheels {
  hints: "always" | "pause" | "off";
  colours: "fingers" | "speed" | "off";
  keyboard: boolean;
  backspace: boolean;
  /** Older flag, never written by this page; read only when `colours` is absent. */
  fingers?: boolean;
}

/** What to practise ("zv:practice"). */
export interface PracticeConfig {
  source: string;
  lesson: number;
  step: number;
  mode: "words" | "time";
  limit: number;
  matra?: number;
  special?: number;
}

export type ScreenView = "flow" | "split";

export const DEFAULT_WHEELS: TrainingWheels = { hints: "always", colours: "fingers", keyboard: true, backspace: true };
export const DEFAULT_PRACTICE: PracticeConfig = { source: "path", lesson: 0, step: 0, mode: "words", limit: 25 };

export const SOURCE_TABS = [
  { source: "path", label: "key path" },
  { source: "lesson", label: "lessons" },
  { source: "words", label: "words" },
  { source: "sentences", label: "sentences" },
  { source: "weak", label: "weak keys" },
  { source: "matra", label: "matras" },
  { source: "special", label: "special keys" },
] as const;

export type PracticeSource = (typeof SOURCE_TABS)[number]["source"];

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

export const WORD_LIMITS = [10, 25, 50, 100] as const;
export const TIME_LIMITS = [30, 60, 120, 300] as const;

export function lengthLabel(mode: "words" | "time", n: number): string {
  if (mode === "words") return String(n);
  return n >= 60 ? `${n / 60} min` : `${n}s`;
}

/** Local settings under "zv:<name>", as JSON; any failure reads as the fallback and writes nothing. */
export const settingsStore = {
  get<T>(name: string, fallback: T): T | unknown {
    try {
      const raw = localStorage.getItem(`zv:${name}`);
      if (raw === null || raw === "") return fallback;
      return JSON.parse(raw) as unknown;
    } catch {
      return fallback;
    }
  },
  set(name: string, value: unknown): void {
    try {
      localStorage.setItem(`zv:${name}`, JSON.stringify(value));
    } catch {
      // The page goes on with the value in memory.
    }
  },
};

const isRecord = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);
const isIndex = (v: unknown, below: number): v is number => Number.isInteger(v) && (v as number) >= 0 && (v as number) < below;
const SOURCES: readonly string[] = SOURCE_TABS.map((t) => t.source);

export function isPracticeSource(v: unknown): v is PracticeSource {
  return typeof v === "string" && SOURCES.includes(v);
}

export function readView(stored: unknown): ScreenView {
  return stored === "split" ? "split" : "flow";
}

/** Stored wheels, each field checked on its own; anything damaged falls back to its default. */
export function readWheels(stored: unknown): TrainingWheels {
  const s = isRecord(stored) ? stored : {};
  const wheels: TrainingWheels = { ...DEFAULT_WHEELS };
  if (s.hints === "always" || s.hints === "pause" || s.hints === "off") wheels.hints = s.hints;
  if (typeof s.keyboard === "boolean") wheels.keyboard = s.keyboard;
  if (typeof s.backspace === "boolean") wheels.backspace = s.backspace;
  if (typeof s.fingers === "boolean") wheels.fingers = s.fingers;
  if (s.colours === "fingers" || s.colours === "speed" || s.colours === "off") wheels.colours = s.colours;
  else wheels.colours = s.fingers === false ? "off" : "fingers";
  return wheels;
}

/**
 * Stored practice choice, each field checked on its own: a damaged field takes its default
 * (the length takes the default of its mode) instead of reaching the test.
 */
export function readPractice(stored: unknown): PracticeConfig {
  if (!isRecord(stored)) return { ...DEFAULT_PRACTICE };
  const mode = stored.mode === "time" || stored.mode === "words" ? stored.mode : DEFAULT_PRACTICE.mode;
  const lengths: readonly number[] = mode === "time" ? TIME_LIMITS : WORD_LIMITS;
  const config: PracticeConfig = {
    source: isPracticeSource(stored.source) ? stored.source : DEFAULT_PRACTICE.source,
    lesson: isIndex(stored.lesson, LESSONS.length) ? stored.lesson : 0,
    step: isIndex(stored.step, Number.MAX_SAFE_INTEGER) ? stored.step : 0,
    mode,
    limit: lengths.includes(stored.limit as number) ? (stored.limit as number) : mode === "time" ? 60 : 25,
  };
  if (isIndex(stored.matra, MATRA_SETS.length)) config.matra = stored.matra;
  // Limited to the layout's sets where it is used, since the number of sets depends on the layout.
  if (isIndex(stored.special, Number.MAX_SAFE_INTEGER)) config.special = stored.special;
  return config;
}

/** A practice choice laid over the current one; a new mode brings its default length. */
export function choose(current: PracticeConfig, patch: Partial<PracticeConfig>): PracticeConfig {
  const next = { ...current, ...patch };
  if (patch.mode !== undefined && patch.mode !== current.mode) next.limit = patch.mode === "time" ? 60 : 25;
  return next;
}
