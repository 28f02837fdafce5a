import type { Layout, Token } from "@/layouts";
import type { KeyStat, ProfileRecord } from "@/store";
import { confidence } from "./confidence";
import { keyOrder } from "./key-order";
import { pathKeys } from "./path";

/** A learner starts with this many open keys. */
export const FIRST_OPEN_KEYS = 6;

/** The last step of the older key path. */
const LAST_PATH_STEP = 23;

/** One key on the key path. */
export interface KeyState {
  token: Token;
  /** What the layout types for the key, or the token when it types nothing. */
  out: string;
  conf: number;
  stat?: KeyStat;
  open: boolean;
}

/** Statistics by token, as the store's `statsByToken` gives them (or a plain record). */
export type StatsByToken = ReadonlyMap<Token, KeyStat> | Readonly<Record<Token, KeyStat | undefined>>;

function statOf(stats: StatsByToken, token: Token): KeyStat | undefined {
  if (stats instanceof Map) return stats.get(token);
  const record = stats as Readonly<Record<Token, KeyStat | undefined>>;
  return Object.prototype.hasOwnProperty.call(record, token) ? record[token] : undefined;
}

/** Every key of the layout's key order with its confidence; the first `open` are open. */
export function keyStates(layout: Layout, open: number, stats: StatsByToken, target: number): KeyState[] {
  return keyOrder(layout).map((token, i) => {
    const stat = statOf(stats, token);
    return { token, out: layout.map[token] ?? token, conf: confidence(stat, target), stat, open: i < open };
  });
}

const clamp = (n: number, lo: number, hi: number) => Math.min(Math.max(n, lo), hi);
const isCount = (v: unknown): v is number => typeof v === "number" && Number.isFinite(v);

/** How many keys of the layout's key order a profile has open. */
export function openCount(profile: Pick<ProfileRecord, "keysOpen" | "path"> | null | undefined, layout: Layout): number {
  const order = keyOrder(layout);
  const open = profile?.keysOpen?.[layout.id];
  // Damaged entries (not finite numbers) count as absent.
  if (isCount(open)) return clamp(open, FIRST_OPEN_KEYS, order.length);
  const step = profile?.path?.[layout.id];
  if (isCount(step) && step > 0) {
    const { allowed } = pathKeys(Math.min(step, LAST_PATH_STEP));
    return clamp(order.filter((t) => allowed.has(t)).length, FIRST_OPEN_KEYS, order.length);
  }
  return FIRST_OPEN_KEYS;
}

/** True when a key is still closed and every open key has reached the target. */
export function readyToOpen(states: readonly KeyState[]): boolean {
  return states.some((s) => !s.open) && states.every((s) => !s.open || s.conf >= 1);
}

/** The key to practise most: the newest open key without data, else the least confident open key. */
export function focusKey(states: readonly KeyState[]): Token | null {
  const open = states.filter((s) => s.open);
  if (open.length === 0) return null;
  for (let i = open.length - 1; i >= 0; i--) if (open[i].conf === 0) return open[i].token;
  let weakest = open[0];
  for (const s of open) if (s.conf < weakest.conf) weakest = s;
  return weakest.token;
}
