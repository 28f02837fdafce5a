import { db } from "./db";

/** Test support: an empty database with its id counters back at 1, and empty local storage. */
export async function resetStore(): Promise<void> {
  await db.delete({ disableAutoOpen: false });
  await db.open();
  window.localStorage.clear();
}
