"use client";

import { useEffect } from "react";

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
 * is cancelled; page key handlers still see every key.
 */
export function DesktopGuard() {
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
  return null;
}
