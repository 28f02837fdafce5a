// Guarded access to local storage and window events. During the static
// export's prerender there is no window; any failure reads as "absent".

function storage(): Storage | null {
  if (typeof window === "undefined") return null;
  try {
    return window.localStorage ?? null;
  } catch {
    return null;
  }
}

/** The stored text, or null when absent or unreadable. */
export function readSetting(key: string): string | null {
  try {
    return storage()?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

/** The stored text, or null when absent; throws when there is no storage or it cannot be read. */
export function readSettingOrThrow(key: string): string | null {
  const s = storage();
  if (!s) throw new Error("local storage is not available");
  return s.getItem(key);
}

/** Stores a text; false when storage is missing or refuses it. */
export function writeSetting(key: string, value: string): boolean {
  const s = storage();
  if (!s) return false;
  try {
    s.setItem(key, value);
    return true;
  } catch {
    return false;
  }
}

/** Announces a change to every view of the page. */
export function announce(name: string): void {
  if (typeof window === "undefined") return;
  try {
    window.dispatchEvent(new Event(name));
  } catch {
    // Nothing listens where events cannot be made.
  }
}
