import { db } from "./db";
import { activeProfileId, clearActiveProfileId, setActiveProfileId } from "./activeProfile";
import { firstOpenProfile } from "./profiles";
import type { ProfileRecord } from "./types";

/** Adds a profile as given and returns its id; making it active is the caller's choice. */
export async function addProfile(profile: Omit<ProfileRecord, "id">): Promise<number> {
  return (await db.profiles.add(profile as ProfileRecord)) as number;
}

/**
 * After a profile is deleted: when it was the active one, the first profile without a PIN takes its place;
 * when there is none, the active id is removed, so the profile context makes a new Guest.
 * Reads the active id now, not when the deletion was asked for.
 */
export async function replaceDeletedActive(deletedId: number): Promise<void> {
  if (activeProfileId() !== deletedId) return;
  const next = firstOpenProfile(await db.profiles.toArray());
  if (next) setActiveProfileId(next.id as number);
  else clearActiveProfileId();
}
