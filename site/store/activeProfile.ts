export const ACTIVE_PROFILE_KEY = "zv:activeProfile";
/** Window event: the active profile may have changed and is to be read again. */
export const PROFILE_EVENT = "zv:profile";

/** The stored active profile id; anything but a positive whole number counts as none. */
export function activeProfileId(): number | null {
  let raw: string | null;
  try {
    raw = window.localStorage.getItem(ACTIVE_PROFILE_KEY);
  } catch {
    return null;
  }
  if (raw === null || !/^\d+$/.test(raw)) return null;
  const id = Number(raw);
  return Number.isSafeInteger(id) && id > 0 ? id : null;
}

/** Stores the active profile and always announces it, even when the write fails or nothing changed. */
export function setActiveProfileId(id: number): void {
  try {
    window.localStorage.setItem(ACTIVE_PROFILE_KEY, String(id));
  } catch {
    // Storage may be full or blocked; the announcement still lets views reload.
  }
  window.dispatchEvent(new Event(PROFILE_EVENT));
}
