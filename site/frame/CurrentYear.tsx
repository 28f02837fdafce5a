"use client";

import { useSyncExternalStore } from "react";

const noChange = () => () => {};
const thisYear = () => new Date().getFullYear();

/** The year of today's date; the pre-rendered page carries its build year until then. */
export function CurrentYear({ buildYear }: { buildYear: number }) {
  const year = useSyncExternalStore(noChange, thisYear, () => buildYear);
  return <span className="tnum">{year}</span>;
}
