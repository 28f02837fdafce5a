// The learner's profiles, results and key statistics live in the "zendrava" database of the
// real window and must be there again, unchanged, after the app is closed and started again.
import { expect, test } from "vitest";
import { readStore, setUpWindow } from "./driver";

const win = setUpWindow({ open: false });

const chipSays = (label: string) => document.querySelector("a.chip-profile")?.getAttribute("aria-label") === label;

test("the database made on first start is the one found after a restart", async () => {
  const first = await win.driver.open();
  // The chip says Guest before anything loads; the stored id shows the first Guest has been made.
  await first.waitFor(() => localStorage.getItem("zv:activeProfile") === "1", 15_000);
  await first.waitFor(chipSays, 15_000, "Account: Guest");
  await first.run(
    () =>
      new Promise<void>((resolve, reject) => {
        const open = indexedDB.open("zendrava");
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const idb = open.result;
          const tx = idb.transaction(["profiles", "results", "keystats"], "readwrite");
          tx.objectStore("profiles").add({ name: "Asha", exam: "rssb-ldc-typing-test", layout: "inscript", createdAt: 1 });
          tx.objectStore("results").add({
            profileId: 2, ts: 1_700_000_000_000, layout: "inscript", kind: "practice", source: "words", test: "Words",
            lesson: null, secs: 60, netWpm: 31, grossWpm: 33, accuracy: 97.5, kdph: 9900, words: 31, correctWords: 31,
            keystrokes: 165, errors: 4, marks: null, consistency: 81,
          });
          tx.objectStore("keystats").put({ id: "2|inscript|k", profileId: 2, layout: "inscript", token: "k", hit: 5, miss: 1, n: 4, ema: 225, acc: 5 / 6 });
          tx.oncomplete = () => {
            idb.close();
            localStorage.setItem("zv:activeProfile", "2");
            resolve();
          };
          tx.onerror = () => reject(tx.error);
        };
      }),
  );
  const before = await first.run(readStore);
  await first.close();

  const second = await win.driver.open();
  await second.waitFor(chipSays, 15_000, "Account: Asha");
  const after = await second.run(readStore);
  await second.close();

  expect(after).toEqual(before);
  expect(after).toMatchObject({
    active: "2",
    profiles: [{ id: 1, name: "Guest" }, { id: 2, name: "Asha", layout: "inscript" }],
    results: [{ id: 1, profileId: 2, netWpm: 31 }],
    keystats: [{ id: "2|inscript|k", hit: 5 }],
  });
});
