import { db } from "./db";
import { activeProfileId, setActiveProfileId } from "./activeProfile";
import type { LayoutId, ProfileRecord } from "./types";

/** A profile has a PIN exactly when it carries a non-empty hash. */
export function hasPin(profile: ProfileRecord): boolean {
  return typeof profile.pinHash === "string" && profile.pinHash !== "";
}

/**
 * The profile the store makes active by itself: the lowest id without a PIN. A PIN profile is opened
 * only through its PIN, so none is chosen when every profile has one.
 */
export function firstOpenProfile(profiles: readonly ProfileRecord[]): ProfileRecord | undefined {
  let first: ProfileRecord | undefined;
  for (const p of profiles) {
    if (!hasPin(p) && p.id != null && (first === undefined || p.id < (first.id as number))) first = p;
  }
  return first;
}

export function newGuest(layout: LayoutId): ProfileRecord {
  return { name: "Guest", exam: "general", layout, createdAt: Date.now() };
}

/**
 * Returns the active profile. When the stored id names no profile, the lowest-id profile without a PIN
 * takes its place (a PIN profile is opened only through its PIN), else a new Guest is made.
 * One read-write transaction, so two calls at once on an empty database make a single Guest.
 */
export async function ensureProfile(layout: LayoutId): Promise<ProfileRecord> {
  const { profile, activate } = await db.transaction("rw", db.profiles, async () => {
    const stored = activeProfileId();
    if (stored !== null) {
      const current = await db.profiles.get(stored);
      if (current) return { profile: current, activate: false };
    }
    const open = firstOpenProfile(await db.profiles.toArray());
    if (open) return { profile: open, activate: true };
    const guest = newGuest(layout);
    guest.id = (await db.profiles.add(guest)) as number;
    return { profile: guest, activate: true };
  });
  if (activate) setActiveProfileId(profile.id as number);
  return profile;
}

/** Removes a profile with its results and statistics, all or nothing; the active id is left alone. */
export async function deleteProfile(id: number): Promise<void> {
  await db.transaction("rw", [db.profiles, db.results, db.keystats], async () => {
    await db.results.where("profileId").equals(id).delete();
    await db.keystats.where("profileId").equals(id).delete();
    await db.profiles.delete(id);
  });
}
