// Reads by name: every page asks the store for what it needs instead of writing its own
// Dexie query, so index names and row shapes stay inside this module.
import { useLiveQuery } from "dexie-react-hooks";
import { db } from "./db";
import type { KeyStat, LayoutId, ProfileRecord, ResultRecord } from "./types";

const NO_ROWS: KeyStat[] = [];

/**
 * A live query whose answer is handed out only for the key it was asked with: when the key
 * changes (another profile or layout), the hook says "loading" until the new answer arrives
 * instead of the previous key's rows, which the live-query hook would otherwise keep showing.
 */
function useKeyedLiveQuery<T>(key: string, query: () => Promise<T>): T | undefined {
  const answer = useLiveQuery(async () => ({ key, value: await query() }), [key]);
  return answer && answer.key === key ? answer.value : undefined;
}

/** The profile's statistics rows for a layout, read once. */
export function keyStatsOf(profileId: number, layout: LayoutId): Promise<KeyStat[]> {
  return db.keystats.where("[profileId+layout]").equals([profileId, layout]).toArray();
}

/** The profile's statistics rows for a layout, live; `[]` without a profile id, undefined while loading. */
export function useKeyStats(profileId: number | undefined, layout: LayoutId): KeyStat[] | undefined {
  const rows = useKeyedLiveQuery(`${profileId}|${layout}`, () =>
    profileId === undefined ? Promise.resolve(NO_ROWS) : keyStatsOf(profileId, layout),
  );
  return profileId === undefined ? NO_ROWS : rows;
}

/** The profile's results, oldest first; with `since` (ms, inclusive) only those from then on. */
export function resultsOf(profileId: number, since?: number): Promise<ResultRecord[]> {
  return db.results
    .where("[profileId+ts]")
    .between([profileId, since ?? -Infinity], [profileId, Infinity], true, true)
    .toArray();
}

/** The best net speed among the profile's results with this test label and layout; null when there is none. */
export async function bestNetWpm(profileId: number, test: string, layout: LayoutId): Promise<number | null> {
  const rows = await db.results.where("[profileId+layout+test]").equals([profileId, layout, test]).toArray();
  let best: number | null = null;
  for (const r of rows) if (best === null || r.netWpm > best) best = r.netWpm;
  return best;
}

/** `resultsOf`, live; undefined while loading or without a profile id. */
export function useResults(profileId: number | undefined, since?: number): ResultRecord[] | undefined {
  const rows = useKeyedLiveQuery(`${profileId}|${since}`, () =>
    profileId === undefined ? Promise.resolve(undefined) : resultsOf(profileId, since),
  );
  return profileId === undefined ? undefined : rows;
}

/** Every profile in id order, live. */
export function useProfiles(): ProfileRecord[] | undefined {
  return useLiveQuery(() => db.profiles.toArray(), []);
}

/**
 * How many results each stored profile has, by profile id, live. The database counts each profile's
 * entries of the index itself, so no result row or key is brought into the page.
 */
export function useResultCounts(): Map<number, number> | undefined {
  return useLiveQuery(async () => {
    // Reading the total makes every result added or removed run this again, also those of a profile
    // that a restore adds together with its results (a key-only read of the profiles alone would not).
    await db.results.count();
    const ids = (await db.profiles.toCollection().primaryKeys()) as number[];
    const counts = await Promise.all(ids.map((id) => db.results.where("profileId").equals(id).count()));
    return new Map(ids.map((id, i) => [id, counts[i]]));
  }, []);
}

/** Statistics rows by token: the one mapping every view and generator uses. */
export function statsByToken(rows: readonly KeyStat[]): Map<string, KeyStat> {
  return new Map(rows.map((r) => [r.token, r]));
}
