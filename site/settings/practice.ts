// The stored forms of the practice page's settings, each field checked on its own.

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

export const PRACTICE_SOURCES = ["path", "lesson", "words", "sentences", "weak", "matra", "special"] as const;
export type PracticeSource = (typeof PRACTICE_SOURCES)[number];

export const DEFAULT_WHEELS: TrainingWheels = { hints: "always", colours: "fingers", keyboard: true, backspace: true };
export const DEFAULT_PRACTICE: PracticeConfig = { source: "path", lesson: 0, step: 0, mode: "words", limit: 25 };

export const WORD_LIMITS = [10, 25, 50, 100] as const;
export const TIME_LIMITS = [30, 60, 120, 300] as const;

const isRecord = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);
/** A whole number from 0 up to (not including) `below`. */
export const isIndex = (v: unknown, below: number): v is number => Number.isInteger(v) && (v as number) >= 0 && (v as number) < below;
const SOURCES: readonly string[] = PRACTICE_SOURCES;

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
 * (the length takes the default of its mode). Lesson, matra and special set indexes are
 * checked to be indexes here; the practice page limits them to the sets that exist.
 */
export function readPracticeRecord(stored: unknown): PracticeConfig {
  if (!isRecord(stored)) return { ...DEFAULT_PRACTICE };
  const mode = stored.mode === "time" || stored.mode === "words" ? stored.mode : DEFAULT_PRACTICE.mode;
  const lengths: readonly number[] = mode === "time" ? TIME_LIMITS : WORD_LIMITS;
  const config: PracticeConfig = {
    source: isPracticeSource(stored.source) ? stored.source : DEFAULT_PRACTICE.source,
    lesson: isIndex(stored.lesson, Number.MAX_SAFE_INTEGER) ? stored.lesson : 0,
    step: isIndex(stored.step, Number.MAX_SAFE_INTEGER) ? stored.step : 0,
    mode,
    limit: lengths.includes(stored.limit as number) ? (stored.limit as number) : mode === "time" ? 60 : 25,
  };
  if (isIndex(stored.matra, Number.MAX_SAFE_INTEGER)) config.matra = stored.matra;
  if (isIndex(stored.special, Number.MAX_SAFE_INTEGER)) config.special = stored.special;
  return config;
}
