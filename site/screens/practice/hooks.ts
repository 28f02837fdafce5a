"use client";

import { useLiveQuery } from "dexie-react-hooks";
import { useEffect, useMemo, useState } from "react";
import { TARGET_EVENT, getTarget } from "@/content";
import type { Lang, LayoutId } from "@/layouts";
import { db, useProfile, type KeyStat } from "@/store";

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
export function useKeyStats(layoutId: LayoutId): Record<string, KeyStat> {
  const { profile } = useProfile();
  const id = profile?.id;
  const rows = useLiveQuery(
    () => (id == null ? NO_ROWS : db.keystats.where("[profileId+layout]").equals([id, layoutId]).toArray()),
    [id, layoutId],
    NO_ROWS,
  );
  return useMemo(() => {
    const map: Record<string, KeyStat> = {};
    for (const r of rows) map[r.token] = r;
    return map;
  }, [rows]);
}

/** Minutes practised today by the active profile (local calendar day), live. */
export function useTodayMinutes(): number {
  const { profile } = useProfile();
  const id = profile?.id;
  const secs = useLiveQuery(
    async () => {
      if (id == null) return 0;
      const midnight = new Date();
      midnight.setHours(0, 0, 0, 0);
      const rows = await db.results.where("[profileId+ts]").between([id, midnight.getTime()], [id, Infinity], true, true).toArray();
      return rows.reduce((sum, r) => sum + (r.secs || 0), 0);
    },
    [id],
    0,
  );
  return Math.round(secs / 60);
}
