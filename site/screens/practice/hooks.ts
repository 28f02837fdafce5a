"use client";

import { useEffect, useMemo, useState } from "react";
import { TARGET_EVENT, getTarget } from "@/content";
import type { Lang, LayoutId } from "@/layouts";
import { statsByToken, useKeyStats as useStoredKeyStats, useProfile, useResults, type KeyStat } from "@/store";

/** The target speed of a language: 20 until read, then the stored one, re-read on "zv:target". */
export function useTarget(lang: Lang): number {
  const [target, setTargetState] = useState(20);
  useEffect(() => {
    const read = () => setTargetState(getTarget(lang));
    read();
    window.addEventListener(TARGET_EVENT, read);
    return () => window.removeEventListener(TARGET_EVENT, read);
  }, [lang]);
  return target;
}

const NO_ROWS: KeyStat[] = [];

/** The active profile's key statistics for a layout, by token; live, so a saved test redraws them. */
export function useKeyStats(layoutId: LayoutId): ReadonlyMap<string, KeyStat> {
  const { profile } = useProfile();
  const rows = useStoredKeyStats(profile?.id ?? undefined, layoutId) ?? NO_ROWS;
  return useMemo(() => statsByToken(rows), [rows]);
}

/** Minutes practised today by the active profile (local calendar day), live. */
export function useTodayMinutes(): number {
  const { profile } = useProfile();
  const midnight = new Date();
  midnight.setHours(0, 0, 0, 0);
  const rows = useResults(profile?.id ?? undefined, midnight.getTime());
  const secs = useMemo(() => (rows ?? []).reduce((sum, r) => sum + (r.secs || 0), 0), [rows]);
  return Math.round(secs / 60);
}
