import { getTarget, keyStates, openCount, readyToOpen } from "@/content";
import type { Layout } from "@/layouts";
import { db, saveResult, type KeyTally, type ProfileRecord, type ResultRecord } from "@/store";
import { byToken, readKeyStats } from "./words";

export interface SaveOutcome {
  prevBest: number | null;
  opened?: string;
}

/** Best earlier net speed for a label and layout; read before the save so a result never beats itself. */
export async function previousBest(profileId: number, label: string, layoutId: string): Promise<number | null> {
  const rows = await db.results.where("profileId").equals(profileId).toArray();
  let best: number | null = null;
  for (const r of rows) {
    if (r.test === label && r.layout === layoutId && (best === null || r.netWpm > best)) best = r.netWpm;
  }
  return best;
}

/**
 * Stores a finished test for a stored profile: previous best, the result with its tallies,
 * and one step of the key path. Any failure stops here silently; what was done stays done.
 */
export async function saveTest(
  profile: ProfileRecord | null,
  layout: Layout,
  record: Omit<ResultRecord, "id">,
  keys: Record<string, KeyTally>,
  update: (patch: Partial<ProfileRecord>) => Promise<void> | void,
): Promise<SaveOutcome> {
  const outcome: SaveOutcome = { prevBest: null };
  if (profile?.id == null) return outcome;
  try {
    outcome.prevBest = await previousBest(profile.id, record.test, layout.id);
    if (record.words === 0) return outcome;
    await saveResult(record, keys);
    if (record.source !== "path") return outcome;
    const rows = await readKeyStats(profile, layout);
    const open = openCount(profile, layout);
    const states = keyStates(layout, open, byToken(rows), getTarget(layout.lang));
    const nextOpen = readyToOpen(states) ? open + 1 : open;
    if (nextOpen !== profile.keysOpen?.[layout.id]) {
      await update({ keysOpen: { ...profile.keysOpen, [layout.id]: nextOpen } });
    }
    if (nextOpen > open) outcome.opened = states[open]?.token;
  } catch {
    // Storage errors never keep the report from showing.
  }
  return outcome;
}
