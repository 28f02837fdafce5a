import { ACTIVE_PROFILE, PROFILE_EVENT, announce } from "@/settings";

export const ACTIVE_PROFILE_KEY = ACTIVE_PROFILE.key;
/** Window event: the active profile may have changed and is to be read again. */
export { PROFILE_EVENT };

/**
 * The active id this window set while local storage could not keep it (blocked, full, throwing).
 * Without it, a window whose storage fails would find no active id on every load, choose a profile,
 * announce it, and so start the next load without end. Undefined while storage keeps the id.
 */
let held: { id: number | null } | undefined;

/** The stored active profile id; anything but a positive whole number counts as none. */
export function activeProfileId(): number | null {
  return held ? held.id : ACTIVE_PROFILE.read();
}

/**
 * Makes a profile active and always announces it, also when it already was. When storage does not give
 * the id back, this window keeps it in memory, so the load the announcement starts finds it.
 */
export function setActiveProfileId(id: number): void {
  const kept = ACTIVE_PROFILE.write(id) && ACTIVE_PROFILE.read() === id;
  held = kept ? undefined : { id };
  announce(PROFILE_EVENT);
}

/** Forgets the active profile and announces it, so the profile context chooses or makes one again. */
export function clearActiveProfileId(): void {
  const cleared = ACTIVE_PROFILE.clear() && ACTIVE_PROFILE.read() === null;
  held = cleared ? undefined : { id: null };
  announce(PROFILE_EVENT);
}

/** Test support: forgets an id held in memory, as a fresh start of the app does. */
export function forgetHeldActiveProfile(): void {
  held = undefined;
}
