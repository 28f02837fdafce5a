import { setExtraWords } from "@/content";
import type { Lang, Layout } from "@/layouts";
import { AI_ENABLED, AI_EVENT, AI_WORDS, AI_WORDS_AT, announce } from "@/settings";
import { keyStatsOf, statsByToken, type ProfileRecord } from "@/store";

/** This build is the desktop application: the web edition's AI requests are never made. */
export const IS_DESKTOP = true;

/** Local-storage key of the web edition's AI switch ("1" on, "0" off). */
export const AI_SWITCH = AI_ENABLED.key;
export { AI_EVENT };
const MAX_STORED = 600;
const HOUR_MS = 60 * 60 * 1000;

export function aiEnabled(): boolean {
  if (IS_DESKTOP) return false;
  return AI_ENABLED.read();
}

export function setAiEnabled(on: boolean): void {
  // When storage refuses, it stays as it was.
  AI_ENABLED.write(on);
}

/** The stored AI words of a profile and language; none when unreadable. */
export function storedAiWords(profileId: number, lang: string): string[] {
  return AI_WORDS(`${profileId}:${lang}`).read();
}

/** Installs the extra words the word banks use for this profile and its layout's language. */
export function installExtraWords(profile: ProfileRecord, lang: Lang): void {
  const list = aiEnabled() && profile.id != null ? storedAiWords(profile.id, lang) : [];
  setExtraWords(lang, list);
}

/**
 * One run of the web edition's word request. In this build it stops at the switch,
 * before reading or sending anything.
 */
export async function requestAiWords(profile: ProfileRecord, layout: Layout): Promise<void> {
  if (!aiEnabled() || profile.id == null) return;
  if (document.hidden || !document.hasFocus()) return;
  const id = profile.id;
  const askedAt = AI_WORDS_AT(`${id}:${layout.id}`);
  if (!(Date.now() - askedAt.read() >= HOUR_MS)) return;
  askedAt.write(Date.now());
  // Only the web edition gets here: the key path and speed targets load with the request.
  const { confidence, focusKey, getTarget, keyStates, openCount, weakByConfidence } = await import("@/content");
  const rows = await keyStatsOf(id, layout.id);
  const target = getTarget(layout.lang);
  let weak = weakByConfidence(rows, target, 8);
  if (weak.length === 0) {
    const focus = focusKey(keyStates(layout, openCount(profile, layout), statsByToken(rows), target));
    weak = focus ? [focus] : [];
  }
  const strong = rows.filter((r) => confidence(r, target) >= 1).slice(0, 8).map((r) => r.token);
  const res = await fetch("/api/ai/words", {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ layout: layout.id, weak, strong }),
  });
  if (!res.ok) return;
  const body: unknown = await res.json();
  const got = (body as { words?: unknown })?.words;
  if (!Array.isArray(got) || got.length === 0) return;
  const fresh = got.filter((w): w is string => typeof w === "string");
  const merged = Array.from(new Set([...fresh, ...storedAiWords(id, layout.lang)])).slice(0, MAX_STORED);
  AI_WORDS(`${id}:${layout.lang}`).write(merged);
  setExtraWords(layout.lang, merged);
  announce(AI_EVENT);
}
