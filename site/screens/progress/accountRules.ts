// The account page's rules that need no store and no view: the add form's checks, the backup's file
// name and the restore's size bound.

export const ACCOUNT_TEXT = {
  nameMissing: "Give the profile a name, even just your first name.",
  pinShape: "A PIN is 4 to 6 digits, or leave it empty.",
  pinMismatch: "That PIN doesn’t match. Try again.",
  restored: "Backup restored as a new profile.",
  unreadable: "That file couldn’t be read.",
  tooLarge: "That file is too large to be a Zendrava backup.",
  addFailed: "The profile couldn’t be saved. Try again.",
  pinCheckFailed: "The PIN couldn’t be checked. Try again.",
  backupFailed: "The backup couldn’t be made. Try again.",
} as const;

/** The status line after a deletion failed and its row came back. */
export function deleteFailed(name: string): string {
  return `${name} couldn’t be deleted, so the profile is back in the list.`;
}

/** Longest name the add form takes. */
export const NAME_MAX = 40;

/** A backup of years of daily tests is a few megabytes; anything far beyond is not one of ours. */
export const MAX_BACKUP_BYTES = 50 * 1024 * 1024;

/** How long a deletion waits for Undo. */
export const UNDO_MS = 6000;

export type NewProfileCheck = { ok: true; name: string } | { ok: false; error: string };

/** Four to six ASCII digits and nothing else; other scripts' digits and spaces are refused. */
export function isPinShape(pin: string): boolean {
  return /^[0-9]{4,6}$/.test(pin);
}

/** The add form's checks, name first: a form failing both shows only the name message. */
export function checkNewProfile(name: string, pin: string): NewProfileCheck {
  const trimmed = name.trim();
  if (trimmed === "") return { ok: false, error: ACCOUNT_TEXT.nameMissing };
  if (pin !== "" && !isPinShape(pin)) return { ok: false, error: ACCOUNT_TEXT.pinShape };
  return { ok: true, name: trimmed };
}

/** "zendrava-<name slug>-<UTC date>.json"; the slug keeps a–z, 0–9 and "_", every other run becomes "-". */
export function backupFileName(name: string, now: Date): string {
  const slug = name.toLowerCase().replace(/[^a-z0-9_]+/g, "-");
  return `zendrava-${slug}-${now.toISOString().slice(0, 10)}.json`;
}
