"use client";

import { useEffect } from "react";
import { Dexie } from "dexie";

const db = new Dexie("floor");
db.version(1).stores({ s: "" });

/** After hydration: one record put through Dexie, then the mark the start-up benchmark waits for. */
export function DexieReady() {
  useEffect(() => {
    void db
      .table("s")
      .put(Date.now(), "k")
      .then(() => performance.mark("zendrava:ready"));
  }, []);
  return null;
}
