import { db } from "./db";

/** Test support: the database itself, for seeding rows and reading them back. */
export { db };
import { forgetHeldActiveProfile } from "./activeProfile";
import type { ResultRecord } from "./types";

/** Test support: an empty database with its id counters back at 1, and empty local storage. */
export async function resetStore(): Promise<void> {
  await db.delete({ disableAutoOpen: false });
  await db.open();
  window.localStorage.clear();
  forgetHeldActiveProfile();
}

/** Test support: a finished practice test of profile 1 on Remington, with the given fields changed. */
export function sampleResult(fields: Partial<ResultRecord> = {}): Omit<ResultRecord, "id"> {
  return {
    profileId: 1, ts: 1_700_000_000_000, layout: "remington", kind: "practice", source: "lesson", test: "Lesson 1",
    lesson: 0, secs: 60, netWpm: 30, grossWpm: 32, accuracy: 96.5, kdph: 9600, words: 30, correctWords: 29,
    keystrokes: 160, errors: 6, marks: null, consistency: 80, ...fields,
  };
}
