import { db } from "./db";
import { keyStatId } from "./saveResult";
import type { KeyStat, LayoutId, ProfileBackup, ProfileRecord, ResultRecord } from "./types";

// The layout ids and lesson count a restored profile may name. Kept here rather than imported, so every
// page that mounts the store does not also load the layout tables and word lists; a test keeps them equal.
export const LAYOUT_IDS: readonly LayoutId[] = ["remington", "inscript", "macqwerty", "english"];
export const LESSON_COUNT = 9;

export const NOT_A_BACKUP = "This file isn’t a Zendrava backup.";

const RESULT_NUMBERS = [
  "ts", "secs", "netWpm", "grossWpm", "accuracy", "kdph",
  "words", "correctWords", "keystrokes", "errors", "consistency",
] as const;
const RESULT_NULLABLE_NUMBERS = ["lesson", "marks"] as const;
const STAT_NUMBERS = ["hit", "miss", "n"] as const;
const STAT_OPTIONAL_NUMBERS = ["ema", "last", "best", "acc"] as const;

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

type Fields = Record<string, unknown>;

function damaged(detail: string): Error {
  return new Error(`This backup file is damaged: ${detail}.`);
}

function isRecord(value: unknown): value is Fields {
  if (value === null || typeof value !== "object" || Array.isArray(value)) return false;
  const proto = Object.getPrototypeOf(value);
  return proto === Object.prototype || proto === null;
}

/** Own fields except `omit`, copied as data so that a "__proto__" key is dropped rather than obeyed. */
function copyFields(source: Fields, omit: readonly string[] = []): Fields {
  return Object.fromEntries(
    Object.entries(source).filter(([key]) => key !== "__proto__" && !omit.includes(key)),
  );
}

function isCount(value: unknown): value is number {
  return typeof value === "number" && Number.isFinite(value) && value >= 0;
}

/** A map layout → number, keeping only finite entries; anything else is dropped. */
function numberMap(value: unknown): Fields | undefined {
  if (!isRecord(value)) return undefined;
  return Object.fromEntries(
    Object.entries(value).filter(
      ([key, n]) => key !== "__proto__" && typeof n === "number" && Number.isFinite(n),
    ),
  );
}

function readProfile(value: unknown): ProfileRecord {
  if (!isRecord(value)) throw damaged("the profile is not a record");
  if (typeof value.name !== "string") throw damaged("the profile has no name");
  const { pinSalt, pinHash } = value;
  if (pinSalt !== undefined || pinHash !== undefined) {
    const whole = typeof pinSalt === "string" && pinSalt !== "" && typeof pinHash === "string" && pinHash !== "";
    if (!whole) throw damaged("the profile’s PIN is incomplete");
  }
  const profile = copyFields(value, ["id", "keysOpen", "path", "lesson"]);
  profile.name = `${value.name} (imported)`;
  if (!LAYOUT_IDS.includes(value.layout as LayoutId)) profile.layout = "remington";
  const { lesson } = value;
  if (typeof lesson === "number" && Number.isInteger(lesson) && lesson >= 0 && lesson < LESSON_COUNT) {
    profile.lesson = lesson;
  }
  for (const field of ["keysOpen", "path"] as const) {
    const map = numberMap(value[field]);
    if (map) profile[field] = map;
  }
  return profile as unknown as ProfileRecord;
}

function listOf(value: unknown, what: string): unknown[] {
  if (value === undefined) throw damaged(`the ${what} are missing`);
  if (!Array.isArray(value)) throw damaged(`the ${what} are not a list`);
  return value;
}

function readResult(value: unknown, place: number): Omit<ResultRecord, "id" | "profileId"> {
  const what = `result ${place}`;
  if (!isRecord(value)) throw damaged(`${what} is not a record`);
  for (const field of RESULT_NUMBERS) {
    if (!isCount(value[field])) throw damaged(`${what} has an invalid ${field}`);
  }
  for (const field of RESULT_NULLABLE_NUMBERS) {
    const n = value[field];
    if (n !== undefined && n !== null && !isCount(n)) throw damaged(`${what} has an invalid ${field}`);
  }
  return copyFields(value, ["id", "profileId"]) as unknown as Omit<ResultRecord, "id" | "profileId">;
}

function readKeyStat(value: unknown, place: number): KeyStat {
  const what = `key statistic ${place}`;
  if (!isRecord(value)) throw damaged(`${what} is not a record`);
  if (!LAYOUT_IDS.includes(value.layout as LayoutId)) throw damaged(`${what} has an unknown layout`);
  if (typeof value.token !== "string" || value.token === "") throw damaged(`${what} names no key`);
  for (const field of STAT_NUMBERS) {
    if (!isCount(value[field])) throw damaged(`${what} has an invalid ${field}`);
  }
  for (const field of STAT_OPTIONAL_NUMBERS) {
    const n = value[field];
    if (n !== undefined && !isCount(n)) throw damaged(`${what} has an invalid ${field}`);
  }
  return copyFields(value) as unknown as KeyStat;
}

function readBackup(value: unknown) {
  if (!isRecord(value) || value.app !== "zendrava" || !value.profile) throw new Error(NOT_A_BACKUP);
  return {
    profile: readProfile(value.profile),
    results: listOf(value.results, "results").map((r, i) => readResult(r, i + 1)),
    keystats: listOf(value.keystats, "key statistics").map((s, i) => readKeyStat(s, i + 1)),
  };
}
