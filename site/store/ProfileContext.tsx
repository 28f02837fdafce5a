"use client";

import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, useSyncExternalStore, type ReactNode } from "react";
import { db } from "./db";
import { activeProfileId, PROFILE_EVENT } from "./activeProfile";
import { ensureProfile, newGuest } from "./profiles";
import type { LayoutId, ProfileRecord } from "./types";

export type ProfilePatch = Partial<Pick<ProfileRecord, "name" | "exam" | "layout" | "lesson" | "keysOpen">>;

/** What every view gets from `useProfile`. */
export interface ProfileContext {
  /** Null until the first load; a record without id when the database failed (an unsaved Guest). */
  profile: ProfileRecord | null;
  update: (patch: ProfilePatch) => Promise<void>;
  /** How key labels write the Alt modifier. */
  altLabel: string;
}

export const ProfileContext = createContext<ProfileContext>({
  profile: null,
  update: async () => {},
  altLabel: "AltGr",
});

/** "⌥" on Apple platforms, "AltGr" elsewhere; read only in the browser. */
export function altLabelFor(nav: Pick<Navigator, "platform" | "userAgent"> & { userAgentData?: { platform?: string } }): string {
  const name = nav.userAgentData?.platform || nav.platform || nav.userAgent || "";
  return /mac|iphone|ipad/i.test(name) ? "⌥" : "AltGr";
}

const noChange = () => () => {};
const platformAltLabel = () => altLabelFor(navigator);

// The page's first profile read starts when the provider first draws in the browser, so the
// database's open and the read run while the rest of the page hydrates; the first load after
// hydration takes its result instead of starting the read only then.
let firstRead: Promise<ProfileRecord> | undefined;
let firstReadStarted = false;
function startFirstRead() {
  if (firstReadStarted || typeof window === "undefined") return;
  firstReadStarted = true;
  firstRead = ensureProfile("remington");
  // A failure is the first load's to handle: it falls back to an unsaved Guest.
  firstRead.catch(() => {});
}

/** The read started while the page hydrated, once; every later load reads again. */
function readProfile(): Promise<ProfileRecord> {
  const read = firstRead ?? ensureProfile("remington");
  firstRead = undefined;
  return read;
}

export function ProfileProvider({ children }: { children: ReactNode }) {
  startFirstRead();
  const [profile, setProfile] = useState<ProfileRecord | null>(null);
  const altLabel = useSyncExternalStore(noChange, platformAltLabel, () => "AltGr");
  // Loads may finish out of order; only the newest one is applied.
  const newestLoad = useRef(0);

  useEffect(() => {
    let live = true;
    const load = () => {
      const ticket = ++newestLoad.current;
      const apply = (next: ProfileRecord) => {
        if (live && ticket === newestLoad.current) setProfile(next);
        // The start-up benchmark times the window to here: hydrated, database open, profile read.
        if (ticket === 1) performance.mark?.("zendrava:ready");
      };
      readProfile().then(apply, () => apply(newGuest("remington")));
    };
    load();
    window.addEventListener(PROFILE_EVENT, load);
    return () => {
      live = false;
      window.removeEventListener(PROFILE_EVENT, load);
    };
  }, []);

  const update = useCallback(async (patch: ProfilePatch) => {
    setProfile((current) => (current ? { ...current, ...patch } : current));
    // The stored active profile is written, whatever is held in memory.
    const id = activeProfileId();
    if (id === null) return;
    try {
      await db.profiles.update(id, patch);
    } catch {
      // The change stays in memory until the next load.
    }
  }, []);

  const value = useMemo(() => ({ profile, update, altLabel }), [profile, update, altLabel]);
  return <ProfileContext.Provider value={value}>{children}</ProfileContext.Provider>;
}

export function useProfile(): ProfileContext {
  return useContext(ProfileContext);
}

/** The profile's layout ("remington" while there is none) and a setter that patches it. */
export function useLayoutChoice(): [LayoutId, (layout: LayoutId) => void] {
  const { profile, update } = useProfile();
  const setLayout = useCallback((layout: LayoutId) => {
    void update({ layout });
  }, [update]);
  return [profile?.layout || "remington", setLayout];
}
