"use client";

import { useEffect } from "react";

/** After hydration: one IndexedDB write, then the mark the start-up benchmark waits for. */
export function Ready() {
  useEffect(() => {
    const open = indexedDB.open("floor", 1);
    open.onupgradeneeded = () => open.result.createObjectStore("s");
    open.onsuccess = () => {
      const tx = open.result.transaction("s", "readwrite");
      tx.objectStore("s").put(Date.now(), "k");
      tx.oncomplete = () => performance.mark("zendrava:ready");
    };
  }, []);
  return null;
}
