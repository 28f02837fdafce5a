import type { Lang } from "@/layouts";
import { TARGET, TARGET_EVENT, announce } from "@/settings";

/** The selectable target speeds, words per minute. */
export const TARGETS: readonly number[] = [15, 20, 25, 30, 35, 40];

export const DEFAULT_TARGETS: Readonly<Record<Lang, number>> = { hi: 20, en: 30 };

/** Local-storage key and window event of the target speeds. */
export const TARGET_KEY = TARGET.key;
export { TARGET_EVENT };

/** The learner's target speed for a language; the default unless a selectable speed is stored. */
export function getTarget(lang: Lang): number {
  const value = TARGET.read()[lang];
  return typeof value === "number" && TARGETS.includes(value) ? value : DEFAULT_TARGETS[lang];
}

/**
 * Stores a language's target speed, keeping the other language's, and announces the change.
 * A damaged stored value (not JSON, or not an object) is replaced; storage that cannot be
 * read is not written.
 */
export function setTarget(lang: Lang, speed: number): void {
  TARGET.update((targets) => ({ ...targets, [lang]: speed }));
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
