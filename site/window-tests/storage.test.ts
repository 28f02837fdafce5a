// What the learner keeps lives in the web view's storage, which must survive a restart.
import { existsSync, readdirSync } from "node:fs";
import path from "node:path";
import { expect, test } from "vitest";
import { setUpWindow } from "./driver";

const win = setUpWindow({ open: false });

test("IndexedDB and local storage survive closing and reopening the app", async () => {
  const first = await win.driver.open();
  const stamp = `run-${Date.now()}`;
  await first.run(async (value: string) => {
    localStorage.setItem("zv:window-test", value);
    const db = await new Promise<IDBDatabase>((resolve, reject) => {
      const open = indexedDB.open("zendrava-window-test", 1);
      open.onupgradeneeded = () => open.result.createObjectStore("things");
      open.onsuccess = () => resolve(open.result);
      open.onerror = () => reject(open.error);
    });
    await new Promise<void>((resolve, reject) => {
      const tx = db.transaction("things", "readwrite");
      tx.objectStore("things").put({ value }, "kept");
      tx.oncomplete = () => resolve();
      tx.onerror = () => reject(tx.error);
    });
    db.close();
  }, stamp);
  await first.close();

  const second = await win.driver.open();
  const kept = await second.run(async () => {
    const db = await new Promise<IDBDatabase>((resolve, reject) => {
      const open = indexedDB.open("zendrava-window-test", 1);
      open.onsuccess = () => resolve(open.result);
      open.onerror = () => reject(open.error);
    });
    const record = await new Promise<{ value: string } | undefined>((resolve, reject) => {
      const get = db.transaction("things").objectStore("things").get("kept");
      get.onsuccess = () => resolve(get.result as { value: string } | undefined);
      get.onerror = () => reject(get.error);
    });
    db.close();
    return { local: localStorage.getItem("zv:window-test"), indexed: record?.value ?? null };
  });
  await second.close();
  expect(kept).toEqual({ local: stamp, indexed: stamp });
  // Kept under the XDG data folder of this (test) user, not in a temporary place of WebKit's.
  const folder = path.join(win.driver.profile.dataHome, "zendrava");
  expect(existsSync(folder) && readdirSync(folder).length > 0).toBe(true);
});
