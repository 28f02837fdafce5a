"use client";

import { useEffect } from "react";
import { LAYOUT_LANG } from "@/layouts";
import { useProfile } from "@/store";
import { useLatest } from "@/typing";
import { aiEnabled, installExtraWords, requestAiWords } from "./ai";

const FIRST_RUN_MS = 5000;
const EVERY_MS = 60_000;

/** Mounted on every page: installs the extra words of the active profile and layout. */
export function AiWords() {
  const { profile } = useProfile();
  const latest = useLatest(profile);
  const id = profile?.id;
  const layoutId = profile?.layout ?? "remington";

  useEffect(() => {
    const p = latest.current;
    if (!p || id == null) return;
    installExtraWords(p, LAYOUT_LANG[layoutId] ?? "hi");
    let busy = false;
    const runOnce = () => {
      const now = latest.current;
      // The layout tables load only for a request (never in the desktop build).
      if (busy || !now || !aiEnabled()) return;
      busy = true;
      import("@/layouts")
        .then(({ LAYOUTS }) => requestAiWords(now, LAYOUTS[layoutId] ?? LAYOUTS.remington))
        .catch(() => {})
        .finally(() => {
          busy = false;
        });
    };
    const first = setTimeout(runOnce, FIRST_RUN_MS);
    const every = setInterval(runOnce, EVERY_MS);
    window.addEventListener("focus", runOnce);
    return () => {
      clearTimeout(first);
      clearInterval(every);
      window.removeEventListener("focus", runOnce);
    };
  }, [latest, id, layoutId]);

  return null;
}
