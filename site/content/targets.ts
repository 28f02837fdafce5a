import type { Lang } from "@/layouts";
import { announce, readSetting, readSettingOrThrow, writeSetting } from "./local-setting";

/** The selectable target speeds, words per minute. */
export const TARGETS: readonly number[] = [15, 20, 25, 30, 35, 40];

export const DEFAULT_TARGETS: Readonly<Record<Lang, number>> = { hi: 20, en: 30 };

/** Local-storage key and window event of the target speeds. */
export const TARGET_KEY = "zv:target";
export const TARGET_EVENT = "zv:target";

function isPlainObject(v: unknown): v is Record<string, unknown> {
  return typeof v === "object" && v !== null && !Array.isArray(v);
}

/** The learner's target speed for a language; the default unless a selectable speed is stored. */
export function getTarget(lang: Lang): number {
  try {
    const stored: unknown = JSON.parse(readSetting(TARGET_KEY) ?? "{}");
    const value = isPlainObject(stored) ? stored[lang] : undefined;
    if (typeof value === "number" && TARGETS.includes(value)) return value;
  } catch {
    // Unreadable text falls back to the default.
  }
  return DEFAULT_TARGETS[lang];
}

/** Stores a language's target speed, keeping the other language's, and announces the change. */
export function setTarget(lang: Lang, speed: number): void {
  try {
    // Storage that cannot be read is not overwritten.
    const parsed: unknown = JSON.parse(readSettingOrThrow(TARGET_KEY) ?? "{}");
    // A stored value that is not an object (null, a number, a list) would swallow
    // every later setting; start again from an empty object instead.
    const targets = isPlainObject(parsed) ? parsed : {};
    targets[lang] = speed;
    writeSetting(TARGET_KEY, JSON.stringify(targets));
  } catch {
    // Unreadable storage and text that is not JSON are left as they are.
  }
  announce(TARGET_EVENT);
}

/** Milliseconds per key at a target speed (a word is five keys). */
export function msPerKey(wpm: number): number {
  return 60000 / (5 * wpm);
}

/** Whole words per minute for a time per key. */
export function msToWpm(ms: number): number {
  return Math.floor(60000 / (5 * ms) + 0.5);
}
