"use client";

import { useEffect, useState } from "react";
import type { Setting } from "./setting";

/**
 * The setting's value in a view: the fallback during the first render (the static export
 * has no storage), the stored value after mounting, read again on the setting's event and
 * when another window changes the key.
 */
export function useSetting<T>(setting: Setting<T>): T {
  const [value, setValue] = useState<T>(setting.fallback);
  useEffect(() => {
    const read = () => setValue(setting.read());
    const onStorage = (e: StorageEvent) => {
      if (e.key === null || e.key === setting.key) read();
    };
    read();
    if (setting.event) window.addEventListener(setting.event, read);
    window.addEventListener("storage", onStorage);
    return () => {
      if (setting.event) window.removeEventListener(setting.event, read);
      window.removeEventListener("storage", onStorage);
    };
  }, [setting]);
  return value;
}
