import { db } from "./db";
import { bestNetWpm } from "./queries";
import type { KeyStat, KeyTally, LayoutId, ResultRecord } from "./types";

export function keyStatId(profileId: number, layout: LayoutId, token: string): string {
  return `${profileId}|${layout}|${token}`;
}

// Weight of the stored value in the moving averages of speed and accuracy.
const KEEP = 0.7;
const TAKE = 0.3;

/** Folds one test's tally of a key into its stored statistics (`old` may be absent). */
export function mergeTally(
  old: KeyStat | undefined,
  profileId: number,
  layout: LayoutId,
  token: string,
  [hits, misses, msSum, msCount]: KeyTally,
): KeyStat {
  const row: KeyStat = {
    ...old,
    id: keyStatId(profileId, layout, token),
    profileId,
    layout,
    token,
    hit: (old?.hit ?? 0) + hits,
    miss: (old?.miss ?? 0) + misses,
    n: (old?.n ?? 0) + msCount,
  };
  if (msCount >= 2) {
    const mean = msSum / msCount;
    // A stored average of 0 means no real timing yet, so it restarts.
    row.ema = old?.ema ? KEEP * old.ema + TAKE * mean : mean;
    row.last = Math.round(mean);
    if (msCount >= 3) {
      const oldBest = typeof old?.best === "number" ? old.best : Infinity;
      row.best = Math.round(Math.min(oldBest, mean));
    }
  }
  const presses = hits + misses;
  if (presses >= 2) {
    const a = hits / presses;
    row.acc = typeof old?.acc === "number" ? KEEP * old.acc + TAKE * a : a;
  }
  return row;
}

/**
 * Adds a finished test and merges its per-key tallies, all in one transaction: all of it or none.
 * Returns the best net speed stored before it under the same profile, layout and label, read in
 * that transaction before the result goes in (so a result never beats itself): one transaction
 * in place of a read and a write, and each step's requests go out together. `read` is given the
 * best as soon as it is known, so a caller keeps it even when the writes then fail.
 */
export async function saveResult(
  record: Omit<ResultRecord, "id">,
  tallies: Record<string, KeyTally>,
  read?: (best: number | null) => void,
): Promise<number | null> {
  const entries = Object.entries(tallies);
  const ids = entries.map(([token]) => keyStatId(record.profileId, record.layout, token));
  return db.transaction("rw", [db.results, db.keystats], async () => {
    const [best, old] = await Promise.all([bestNetWpm(record.profileId, record.test, record.layout), db.keystats.bulkGet(ids)]);
    read?.(best);
    await Promise.all([
      // A copy, so the caller's record does not gain the assigned id.
      db.results.add({ ...record } as ResultRecord),
      db.keystats.bulkPut(entries.map(([token, tally], i) => mergeTally(old[i], record.profileId, record.layout, token, tally))),
    ]);
    return best;
  });
}
