// The one deletion waiting for its Undo. It lives here rather than in the account page, so leaving the
// page before the wait ends still deletes the profile; reloading the app forgets it and deletes nothing.
import { deleteProfile, replaceDeletedActive, type ProfileRecord } from "@/store";
import { UNDO_MS } from "./accountRules";

export interface DeletionState {
  /** The profile whose row is hidden while its deletion waits or runs. */
  pending: ProfileRecord | null;
  /** The last deletion that failed (its row is back), until the next deletion starts. */
  failed: ProfileRecord | null;
  /** Profiles deleted from this window: their rows stay hidden until the list has caught up. */
  deleted: ReadonlySet<number>;
}

let state: DeletionState = { pending: null, failed: null, deleted: new Set() };
let timer: ReturnType<typeof setTimeout> | undefined;
const listeners = new Set<() => void>();

function set(next: DeletionState): void {
  state = next;
  for (const listener of listeners) listener();
}

export function deletionState(): DeletionState {
  return state;
}

export function subscribeDeletion(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** Deletes the profile and repairs the active profile, with the stored state of the moment it runs. */
async function carryOut(profile: ProfileRecord): Promise<void> {
  const id = profile.id as number;
  try {
    await deleteProfile(id);
  } catch {
    if (state.pending === profile) set({ ...state, pending: null, failed: profile });
    else set({ ...state, failed: profile });
    return;
  }
  await replaceDeletedActive(id).catch(() => {
    // The profile is gone; the context's next load chooses another.
  });
  // Ids are never given again, so a deleted one can stay on this list.
  const deleted = new Set(state.deleted).add(id);
  set({ ...state, pending: state.pending === profile ? null : state.pending, deleted });
}

/**
 * Starts the wait for a profile's deletion. A deletion already waiting is carried out at once; the hidden
 * row and the toast then belong to the new one.
 */
export function startDeletion(profile: ProfileRecord): Promise<void> {
  // Asked twice for the same profile (a PIN confirmed twice in a row): its wait goes on, and Undo
  // keeps its six seconds, instead of the first request being carried out at once.
  if (state.pending?.id === profile.id) return Promise.resolve();
  // One whose wait has already ended is being deleted and needs nothing more.
  const previous = timer !== undefined ? state.pending : null;
  clearTimeout(timer);
  set({ ...state, pending: profile, failed: null });
  timer = setTimeout(() => {
    timer = undefined;
    void carryOut(profile);
  }, UNDO_MS);
  return previous ? carryOut(previous) : Promise.resolve();
}

/** Undo: the wait ends and nothing is deleted. Too late once the deletion has started. */
export function undoDeletion(): void {
  if (timer === undefined || !state.pending) return;
  clearTimeout(timer);
  timer = undefined;
  set({ ...state, pending: null });
}
