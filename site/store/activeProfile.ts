import { ACTIVE_PROFILE, PROFILE_EVENT, announce } from "@/settings";

export const ACTIVE_PROFILE_KEY = ACTIVE_PROFILE.key;
/** Window event: the active profile may have changed and is to be read again. */
export { PROFILE_EVENT };

/** The stored active profile id; anything but a positive whole number counts as none. */
export function activeProfileId(): number | null {
  return ACTIVE_PROFILE.read();
}

/** Stores the active profile and always announces it, even when the write fails or nothing changed. */
export function setActiveProfileId(id: number): void {
  // Storage may be full or blocked; the announcement still lets views reload.
  ACTIVE_PROFILE.write(id);
  announce(PROFILE_EVENT);
}

/** Forgets the active profile and announces it, so the profile context chooses or makes one again. */
export function clearActiveProfileId(): void {
  try {
    window.localStorage.removeItem(ACTIVE_PROFILE_KEY);
  } catch {
    // As with a failing write: the announcement still lets views reload.
  }
  window.dispatchEvent(new Event(PROFILE_EVENT));
}
