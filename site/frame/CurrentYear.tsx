"use client";

import { useEffect, useState } from "react";

/** The year of today's date; the pre-rendered page carries its build year until then. */
export function CurrentYear({ buildYear }: { buildYear: number }) {
  const [year, setYear] = useState(buildYear);
  useEffect(() => setYear(new Date().getFullYear()), []);
  return <span className="tnum">{year}</span>;
}
