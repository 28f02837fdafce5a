import { getTarget, keyStates, openCount, readyToOpen } from "@/content";
import type { Layout } from "@/layouts";
import { bestNetWpm, saveResult, statsByToken, type KeyTally, type ProfileRecord, type ResultRecord } from "@/store";
import { readKeyStats } from "./words";

export interface SaveOutcome {
  prevBest: number | null;
  opened?: string;
  /** Set when the result itself could not be stored: the learner is told, and may try again. */
  failed?: true;
}

/**
 * Stores a finished test for a stored profile: previous best, the result with its tallies,
 * and one step of the key path. The result and its tallies are stored together or not at
 * all; when the previous best cannot be read or they cannot be stored, nothing is stored and
 * the outcome says so. A failure after that (the key-path step) leaves the stored result.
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
    // Read before the save (in its transaction), so a result never beats itself.
    if (record.words === 0) {
      outcome.prevBest = await bestNetWpm(profile.id, record.test, layout.id);
      return outcome;
    }
    outcome.prevBest = await saveResult(record, keys, (best) => (outcome.prevBest = best));
  } catch {
    outcome.failed = true;
    return outcome;
  }
  if (record.source !== "path") return outcome;
  try {
    const rows = await readKeyStats(profile, layout);
    const open = openCount(profile, layout);
    const states = keyStates(layout, open, statsByToken(rows), getTarget(layout.lang));
    const nextOpen = readyToOpen(states) ? open + 1 : open;
    if (nextOpen !== profile.keysOpen?.[layout.id]) {
      await update({ keysOpen: { ...profile.keysOpen, [layout.id]: nextOpen } });
    }
    if (nextOpen > open) outcome.opened = states[open]?.token;
  } catch {
    // The key path moves on at the next saved test.
  }
  return outcome;
}
