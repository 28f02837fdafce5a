"use client";

import { useCallback, useSyncExternalStore } from "react";
import type { Setting } from "./setting";

const noChange = () => () => {};

/**
 * The setting's value in a view: the fallback in the pre-rendered page (the static export
 * has no storage), the stored value in the window, read again on the setting's event and
 * when another window changes the key.
 */
export function useSetting<T>(setting: Setting<T>): T {
  const subscribe = useCallback(
    (changed: () => void) => {
      const reread = () => {
        setting.invalidate();
        changed();
      };
      const onStorage = (e: StorageEvent) => {
        if (e.key === null || e.key === setting.key) reread();
      };
      if (setting.event) window.addEventListener(setting.event, reread);
      window.addEventListener("storage", onStorage);
      return () => {
        if (setting.event) window.removeEventListener(setting.event, reread);
        window.removeEventListener("storage", onStorage);
      };
    },
    [setting],
  );
  return useSyncExternalStore(subscribe, setting.readCached, () => setting.fallback);
}

const inWindow = () => true;
const inPrerender = () => false;

/** False in the pre-rendered page and while it hydrates, true once the page runs in the window. */
export function useHydrated(): boolean {
  return useSyncExternalStore(noChange, inWindow, inPrerender);
}
