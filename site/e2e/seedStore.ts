// Seeds the learner's database from inside the page, the way the store writes it, then reloads
// so that every view reads the seeded rows.
import { expect, type Page } from "@playwright/test";

export interface SeedResult {
  ts: number;
  layout: string;
  test?: string;
  secs?: number;
  netWpm?: number;
  grossWpm?: number;
  accuracy?: number;
  kdph?: number;
  marks?: number | null;
  kind?: "practice" | "exam";
}

export interface SeedStat {
  layout: string;
  token: string;
  hit: number;
  miss: number;
}

export interface Seed {
  /** Fields written over the first Guest (profile 1). */
  profile?: Record<string, unknown>;
  results?: SeedResult[];
  keystats?: SeedStat[];
}

/** Waits for the first Guest, writes the rows for it and reloads the page. */
export async function seedStore(page: Page, seed: Seed): Promise<void> {
  await expect.poll(() => page.evaluate(() => localStorage.getItem("zv:activeProfile"))).toBe("1");
  await page.evaluate(
    (s) =>
      new Promise<void>((resolve, reject) => {
        const open = indexedDB.open("zendrava");
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const idb = open.result;
          const tx = idb.transaction(["profiles", "results", "keystats"], "readwrite");
          const profiles = tx.objectStore("profiles");
          if (s.profile) {
            const read = profiles.get(1);
            read.onsuccess = () => profiles.put({ ...read.result, ...s.profile });
          }
          for (const r of s.results ?? []) {
            tx.objectStore("results").add({
              profileId: 1, kind: "practice", source: "words", test: "words 25 · words", lesson: null, secs: 60,
              netWpm: 20, grossWpm: 22, accuracy: 95, kdph: 6000, words: 25, correctWords: 24, keystrokes: 130,
              errors: 3, marks: null, consistency: 80, ...r,
            });
          }
          for (const k of s.keystats ?? []) {
            tx.objectStore("keystats").put({ id: `1|${k.layout}|${k.token}`, profileId: 1, n: 0, ...k });
          }
          tx.oncomplete = () => {
            idb.close();
            resolve();
          };
          tx.onerror = () => reject(tx.error);
        };
      }),
    seed,
  );
  await page.reload();
}
