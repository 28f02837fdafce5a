// Reads the learner's local database from inside the page, as the interface stored it.
import type { Page } from "@playwright/test";

/** Every row of one table of the "zendrava" database, in key order. */
export function storedRows(page: Page, table: "results" | "keystats" | "profiles") {
  return page.evaluate(
    (name) =>
      new Promise<Record<string, unknown>[]>((resolve, reject) => {
        const open = indexedDB.open("zendrava");
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const read = open.result.transaction(name).objectStore(name).getAll();
          read.onsuccess = () => {
            open.result.close();
            resolve(read.result);
          };
          read.onerror = () => reject(read.error);
        };
      }),
    table,
  );
}
