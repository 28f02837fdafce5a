import { db } from "./db";
import { keyStatId } from "./saveResult";
import type { KeyStat, LayoutId, ProfileBackup, ProfileRecord, ResultRecord } from "./types";

// The layout ids and lesson count a restored profile may name. Kept here rather than imported, so every
// page that mounts the store does not also load the layout tables and word lists; a test keeps them equal.
export const LAYOUT_IDS: readonly LayoutId[] = ["remington", "inscript", "macqwerty", "english"];
export const LESSON_COUNT = 9;

export const NOT_A_BACKUP = "This file isn’t a Zendrava backup.";

const KINDS: readonly string[] = ["practice", "exam"];

/** The latest time a JavaScript date can hold; a time stamp beyond it (1e300) is no date at all. */
const LAST_DATE_MS = 8.64e15;

/** Everything a profile owns, read in one transaction so a result never comes without its statistics. */
export async function exportProfile(id: number): Promise<ProfileBackup> {
  return db.transaction("r", [db.profiles, db.results, db.keystats], async () => {
    const profile = await db.profiles.get(id);
    const results = await db.results.where("profileId").equals(id).toArray();
    const keystats = await db.keystats.where("profileId").equals(id).toArray();
    const backup: ProfileBackup = {
      app: "zendrava",
      version: 1,
      exportedAt: new Date().toISOString(),
      ...(profile ? { profile } : {}),
      results,
      keystats,
    };
    return backup;
  });
}

/**
 * Adds a copy of a backed-up profile with its results and statistics and returns its new id.
 * The file is checked in full first; a bad file throws with a message for the learner and stores nothing.
 */
export async function importProfile(value: unknown): Promise<number> {
  const { profile, results, keystats } = readBackup(value);
  return db.transaction("rw", [db.profiles, db.results, db.keystats], async () => {
    const id = (await db.profiles.add(profile)) as number;
    await db.results.bulkAdd(results.map((result) => ({ ...result, profileId: id }) as ResultRecord));
    // Put in list order, so of two rows for one key the later one stays.
    await db.keystats.bulkPut(keystats.map((stat) => ({ ...stat, profileId: id, id: keyStatId(id, stat.layout, stat.token) })));
    return id;
  });
}

/**
 * Reads a backup file's text. Text that is not JSON keeps the parser's own message; a file nested too
 * deeply for the parser counts as damaged.
 */
export function parseBackupText(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch (error) {
    if (error instanceof RangeError) throw damaged("it is nested too deeply");
    throw error;
  }
}

type Fields = Record<string, unknown>;

function damaged(detail: string): Error {
  return new Error(`This backup file is damaged: ${detail}.`);
}

function isRecord(value: unknown): value is Fields {
  if (value === null || typeof value !== "object" || Array.isArray(value)) return false;
  const proto = Object.getPrototypeOf(value);
  return proto === Object.prototype || proto === null;
}

const isWhole = (value: unknown): value is number => Number.isSafeInteger(value) && (value as number) >= 0;
const isAmount = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value) && value >= 0;
const within = (max: number) => (value: unknown): value is number => isAmount(value) && value <= max;
const isDate = within(LAST_DATE_MS);
const isText = (value: unknown): value is string => typeof value === "string";
/** What `hashPin` gives: 64 lower-case hexadecimal digits. */
const isPinHash = (value: unknown): value is string => isText(value) && /^[0-9a-f]{64}$/.test(value);
const isLayout = (value: unknown): value is LayoutId => LAYOUT_IDS.includes(value as LayoutId);
/** A key press: one key's character, with Alt written before it; never a word such as "__proto__". */
const isToken = (value: unknown): value is string =>
  isText(value) && /^(⌥?[\u0021-\u007e]| )$/u.test(value);

type Check = (value: unknown) => boolean;
const optional = (check: Check): Check => (value) => value === undefined || check(value);
const nullable = (check: Check): Check => (value) => value === null || check(value);

/**
 * Copies the fields a row may have, each checked; a field the row may not have is left behind, so nothing
 * the file adds (a "__proto__" key included) reaches the database. The first bad field throws.
 */
function pick(source: Fields, fields: Readonly<Record<string, Check>>, what: string): Fields {
  const out: Fields = {};
  for (const [field, check] of Object.entries(fields)) {
    const value = Object.hasOwn(source, field) ? source[field] : undefined;
    if (!check(value)) throw damaged(`${what} has an invalid ${field}`);
    if (value !== undefined) out[field] = value;
  }
  return out;
}

/** A map layout → whole number, keeping only entries of known layouts; anything else is dropped. */
function countsByLayout(value: unknown): Fields | undefined {
  if (!isRecord(value)) return undefined;
  return Object.fromEntries(LAYOUT_IDS.filter((id) => Object.hasOwn(value, id) && isWhole(value[id])).map((id) => [id, value[id]]));
}

function readProfile(value: unknown): ProfileRecord {
  if (!isRecord(value)) throw damaged("the profile is not a record");
  if (!isText(value.name)) throw damaged("the profile has no name");
  const { pinSalt, pinHash } = value;
  if (pinSalt !== undefined || pinHash !== undefined) {
    const whole = isText(pinSalt) && pinSalt !== "" && isText(pinHash) && pinHash !== "";
    if (!whole) throw damaged("the profile’s PIN is incomplete");
  }
  // A hash that no PIN can give would lock the profile for good: it could be neither opened nor deleted.
  const profile = pick(value, { exam: isText, createdAt: isDate, pinSalt: optional(isText), pinHash: optional(isPinHash) }, "the profile");
  profile.name = `${value.name} (imported)`;
  profile.layout = isLayout(value.layout) ? value.layout : "remington";
  const { lesson } = value;
  if (isWhole(lesson) && lesson < LESSON_COUNT) profile.lesson = lesson;
  for (const field of ["keysOpen", "path"] as const) {
    const map = countsByLayout(value[field]);
    if (map) profile[field] = map;
  }
  return profile as unknown as ProfileRecord;
}

function listOf(value: unknown, what: string): unknown[] {
  if (value === undefined) throw damaged(`the ${what} are missing`);
  if (!Array.isArray(value)) throw damaged(`the ${what} are not a list`);
  return value;
}

const RESULT_FIELDS: Readonly<Record<string, Check>> = {
  ts: isDate,
  layout: isLayout,
  kind: (v) => KINDS.includes(v as string),
  source: isText,
  test: isText,
  lesson: nullable(isWhole),
  preset: optional(isText),
  secs: isWhole,
  netWpm: isWhole,
  grossWpm: isWhole,
  accuracy: within(100),
  kdph: isWhole,
  words: isWhole,
  correctWords: isWhole,
  keystrokes: isWhole,
  errors: isWhole,
  marks: nullable(isAmount),
  consistency: (v) => isWhole(v) && v <= 100,
};

function readResult(value: unknown, place: number): Omit<ResultRecord, "id" | "profileId"> {
  const what = `result ${place}`;
  if (!isRecord(value)) throw damaged(`${what} is not a record`);
  return pick(value, RESULT_FIELDS, what) as unknown as Omit<ResultRecord, "id" | "profileId">;
}

const STAT_FIELDS: Readonly<Record<string, Check>> = {
  hit: isWhole,
  miss: isWhole,
  n: isWhole,
  ema: optional(isAmount),
  last: optional(isWhole),
  best: optional(isWhole),
  acc: optional(within(1)),
};

function readKeyStat(value: unknown, place: number): Omit<KeyStat, "id" | "profileId"> {
  const what = `key statistic ${place}`;
  if (!isRecord(value)) throw damaged(`${what} is not a record`);
  if (!isLayout(value.layout)) throw damaged(`${what} has an unknown layout`);
  if (!isToken(value.token)) throw damaged(`${what} names no key`);
  return { layout: value.layout, token: value.token, ...pick(value, STAT_FIELDS, what) } as Omit<KeyStat, "id" | "profileId">;
}

function readBackup(value: unknown) {
  if (!isRecord(value) || value.app !== "zendrava" || !value.profile) throw new Error(NOT_A_BACKUP);
  return {
    profile: readProfile(value.profile),
    results: listOf(value.results, "results").map((r, i) => readResult(r, i + 1)),
    keystats: listOf(value.keystats, "key statistics").map((s, i) => readKeyStat(s, i + 1)),
  };
}
