// A page left for another while its database work is still running (a link followed before the
// page has hydrated, the first start's database still being made): the next page finds the
// database answering, with the learner's profile and the practice sheet, as after a fresh start.
import { expect, test } from "vitest";
import { setUpWindow } from "./driver";

const win = setUpWindow();

/** Whether a store opens for writing within 5 s; one that a stuck transaction holds never answers. */
const answers = (name: string, store: string) =>
  new Promise<string>((resolve) => {
    const timer = setTimeout(() => resolve("no answer"), 5_000);
    const open = indexedDB.open(name);
    open.onerror = () => resolve(`error ${String(open.error)}`);
    // The one made where the page left may be gone with it: then it is made again here.
    open.onupgradeneeded = () => open.result.createObjectStore(store);
    open.onsuccess = () => {
      const idb = open.result;
      const tx = idb.transaction(store, "readwrite");
      tx.objectStore(store).count();
      tx.oncomplete = () => {
        clearTimeout(timer);
        idb.close();
        resolve("answers");
      };
    };
  });

/**
 * Starts database work in the page and leaves for the practice page while it runs: requests are
 * chained one after another on a store, so its transaction is still going when the page goes.
 */
function leaveDuring(work: "making" | "writing") {
  const keepBusy = (store: IDBObjectStore) => {
    const next = (n: number) => {
      store.get(1).onsuccess = () => {
        if (n < 5_000) next(n + 1);
      };
    };
    next(0);
    // A plain link: followed as one is before the page has hydrated, the next page loads in full.
    const link = document.createElement("a");
    link.href = "/practice";
    document.body.append(link);
    setTimeout(() => link.click(), 10);
  };
  if (work === "making") {
    const open = indexedDB.open("leaving-probe", 1);
    open.onupgradeneeded = () => keepBusy(open.result.createObjectStore("kept"));
  } else {
    const open = indexedDB.open("zendrava");
    open.onsuccess = () => keepBusy(open.result.transaction("profiles", "readwrite").objectStore("profiles"));
  }
}

const leavings = [
  { during: "a database being made", work: "making", database: "leaving-probe", store: "kept" },
  { during: "a long write to the profiles", work: "writing", database: "zendrava", store: "profiles" },
] as const;

test.each(leavings)("a page left during $during: the next page has the profile and the sheet", async ({ work, database, store }) => {
  const app = win.app;
  await app.navigate("/");
  await app.waitFor(() => localStorage.getItem("zv:activeProfile") === "1" && !!document.querySelector("a.chip-profile"), 15_000);
  await app.run(leaveDuring, work);
  await app.waitFor(() => location.pathname === "/practice" && document.readyState === "complete", 15_000);
  expect(await app.run(answers, database, store)).toBe("answers");
  await app.waitFor(() => !!document.querySelector(".sheet[role=textbox]"), 15_000);
  expect(await app.run(() => document.querySelector("a.chip-profile")?.getAttribute("aria-label"))).toBe("Account: Guest");
});
