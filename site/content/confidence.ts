import type { Token } from "@/layouts";
import type { KeyStat } from "@/store";
import { msPerKey } from "./targets";

/** The fields of a key's statistics that the key path reads. */
export type KeyStatLike = Pick<KeyStat, "token" | "hit" | "miss"> & Partial<Pick<KeyStat, "n" | "ema" | "acc">>;

/** Fewer timed gaps than this say nothing about a key's speed. */
export const MIN_SAMPLES = 12;

/** The accuracy that, at exactly the target speed, reaches the target. */
const GOOD_ACCURACY = 0.95;

function accuracyOf(stat: KeyStatLike): number {
  if (typeof stat.acc === "number") return stat.acc;
  const presses = stat.hit + stat.miss;
  return presses > 0 ? stat.hit / presses : 0;
}

/**
 * How near a key is to the target speed with good accuracy: 1 means reached,
 * up to 1.5 for typing faster than the target; 0 without enough data.
 */
export function confidence(stat: KeyStatLike | null | undefined, target: number): number {
  if (!stat || !stat.ema || (stat.n ?? 0) < MIN_SAMPLES) return 0;
  const speed = Math.min(msPerKey(target) / stat.ema, 1.5);
  return speed * Math.min(1, accuracyOf(stat) / GOOD_ACCURACY);
}

/** The keys below the target, weakest first, at most `maximum` of them. */
export function weakByConfidence(rows: readonly KeyStatLike[], target: number, maximum = 8): Token[] {
  return rows
    .filter((r) => r.token !== " " && r.hit + r.miss >= 3)
    .map((r) => ({
      token: r.token,
      // Without timings the score stays below 1, so a key known only by its hits and misses is always weak.
      score: r.ema
        ? confidence({ ...r, n: Math.max(r.n ?? 0, MIN_SAMPLES) }, target)
        : 0.99 * Math.min(1, r.hit / (r.hit + r.miss) / GOOD_ACCURACY),
    }))
    .filter((s) => s.score < 1)
    .sort((a, b) => a.score - b.score)
    .slice(0, maximum)
    .map((s) => s.token);
}
