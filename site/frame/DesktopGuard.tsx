"use client";

import { useEffect, useState } from "react";
import { useHydrated } from "@/settings";

/**
 * What the desktop shell leaves on the window of a page it reloaded because the page's web
 * process ended ("crashed" or "out-of-memory"), and the line that tells the learner.
 */
const RELOADED: Record<string, string> = {
  crashed: "The page stopped unexpectedly and was reloaded. Your saved results are kept.",
  "out-of-memory": "The page ran out of memory and was reloaded. Your saved results are kept.",
};
const NOTICE_MS = 20_000;

function reloadReason(): string | null {
  const reason = (window as { __ZENDRAVA_RELOADED__?: unknown }).__ZENDRAVA_RELOADED__;
  return typeof reason === "string" && Object.hasOwn(RELOADED, reason) ? reason : null;
}

/** Reload keys of the web view: F5 with any modifiers, Ctrl/Cmd+R (with Shift too). */
export function isReloadKey(event: Pick<KeyboardEvent, "key" | "ctrlKey" | "metaKey">): boolean {
  // Autofill fires key events without a key value.
  if (typeof event.key !== "string") return false;
  if (event.key === "F5") return true;
  return (event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "r";
}

/**
 * Keeps the web view's context menu and reload keys away from the learner: a
 * reload mid-test would throw the test away. Only the browser's default action
 * is cancelled; page key handlers still see every key. After the shell reloaded
 * the page, says so in a line for a while.
 */
export function DesktopGuard() {
  // Read once the page runs in the window: the pre-rendered page never carries the line.
  const hydrated = useHydrated();
  const [expired, setExpired] = useState(false);
  const reason = hydrated ? reloadReason() : null;
  useEffect(() => {
    if (!reason) return;
    const timer = setTimeout(() => setExpired(true), NOTICE_MS);
    return () => clearTimeout(timer);
  }, [reason]);
  const notice = reason && !expired ? RELOADED[reason] : null;
  useEffect(() => {
    const onContextMenu = (event: Event) => event.preventDefault();
    const onKeyDown = (event: KeyboardEvent) => {
      if (isReloadKey(event)) event.preventDefault();
    };
    window.addEventListener("contextmenu", onContextMenu);
    window.addEventListener("keydown", onKeyDown, { capture: true });
    return () => {
      window.removeEventListener("contextmenu", onContextMenu);
      window.removeEventListener("keydown", onKeyDown, { capture: true });
    };
  }, []);
  return notice ? (
    <p className="toast" role="status">
      {notice}
    </p>
  ) : null;
}
