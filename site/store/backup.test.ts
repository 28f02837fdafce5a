// @vitest-environment jsdom
import "fake-indexeddb/auto";
import { beforeEach, describe, expect, it } from "vitest";
import { Dexie } from "dexie";
import { ALL_LAYOUTS, LAYOUTS } from "@/layouts";
import { LESSONS } from "@/content";
import { LAYOUT_IDS, LESSON_COUNT, NOT_A_BACKUP, exportProfile, importProfile, parseBackupText } from "./backup";
import { saveResult } from "./saveResult";
import { db, resetStore, sampleResult } from "./testing";
import type { KeyStat, ProfileBackup } from "./types";

const result = sampleResult;

/** Profile 1 (Asha, with a PIN) and profile 2 (Ravi), each with tests; returns Asha's backup. */
async function twoProfiles(): Promise<ProfileBackup> {
  await db.profiles.bulkAdd([
    { name: "Asha", exam: "rssb-ldc-typing-test", layout: "inscript", createdAt: 5, lesson: 3, keysOpen: { inscript: 12 },
      pinSalt: "0f0e0d0c-0b0a-4908-8706-050403020100", pinHash: "a".repeat(64) },
    { name: "Ravi", exam: "general", layout: "english", createdAt: 6 },
  ]);
  await saveResult(result({ layout: "inscript" }), { k: [5, 1, 900, 4], "|": [2, 0, 300, 2] });
  await saveResult(result({ profileId: 2, layout: "english" }), { a: [1, 0, 0, 0] });
  await saveResult(result({ ts: 1_700_000_500_000, kind: "exam", preset: "rssb-ldc-typing-test", marks: 12.5 }), { k: [3, 0, 600, 3] });
  return exportProfile(1);
}

/** A file as the account page writes it and reads it back. */
const throughFile = (backup: ProfileBackup): unknown => JSON.parse(JSON.stringify(backup));

it("checks restored layouts and lessons against the real ones", () => {
  expect(LAYOUT_IDS).toEqual(ALL_LAYOUTS);
  expect(LESSON_COUNT).toBe(LESSONS.length);
});

describe("export and restore", () => {
  beforeEach(resetStore);

  it("exports the whole profile, its results in id order and its statistics in id order", async () => {
    const backup = await twoProfiles();
    expect(Object.keys(backup)).toEqual(["app", "version", "exportedAt", "profile", "results", "keystats"]);
    expect(backup).toMatchObject({ app: "zendrava", version: 1, profile: { id: 1, name: "Asha", pinHash: "a".repeat(64) } });
    expect(backup.exportedAt).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
    expect(backup.results.map((r) => r.id)).toEqual([1, 3]);
    expect(backup.keystats.map((s) => s.id)).toEqual(["1|inscript|k", "1|inscript||", "1|remington|k"]);
    expect(JSON.stringify(backup.results[0])).not.toContain("preset");
  });

  it("never exports a result without its statistics while a test is being saved", async () => {
    await db.profiles.add({ name: "Asha", exam: "general", layout: "remington", createdAt: 1 });
    await saveResult(result(), { k: [2, 0, 300, 2] });
    // A second test is saved the moment the export has read the results, before it reads the statistics.
    let saving: Promise<unknown> | undefined;
    const saveNow = (row: unknown) => {
      saving ??= Dexie.ignoreTransaction(() => saveResult(result({ ts: 2 }), { j: [2, 0, 300, 2] }));
      return row;
    };
    db.results.hook("reading", saveNow);
    let backup: ProfileBackup;
    try {
      backup = await exportProfile(1);
    } finally {
      db.results.hook("reading").unsubscribe(saveNow);
    }
    await saving;
    expect(saving).toBeDefined();
    expect(backup.results.map((r) => r.ts)).toEqual([1_700_000_000_000]);
    expect(backup.keystats.map((s) => s.token)).toEqual(["k"]);
  });

  it("exports an id without a profile as a backup the restore refuses", async () => {
    const backup = await exportProfile(9);
    expect(backup).not.toHaveProperty("profile");
    expect(backup).toMatchObject({ results: [], keystats: [] });
    await expect(importProfile(throughFile(backup))).rejects.toThrow(new Error("This file isn\u2019t a Zendrava backup."));
  });

  it("restores a copy under a new id, with its results and statistics, PIN kept", async () => {
    const backup = await twoProfiles();
    const id = await importProfile(throughFile(backup));
    expect(id).toBe(3);

    const { id: _old, name: _name, ...rest } = backup.profile!;
    expect(await db.profiles.get(id)).toEqual({ ...rest, id, name: "Asha (imported)" });
    const restored = await exportProfile(id);
    expect(restored.results).toEqual(backup.results.map((r, i) => ({ ...r, id: 4 + i, profileId: id })));
    expect(restored.keystats).toEqual(
      backup.keystats.map((s) => ({ ...s, profileId: id, id: `${id}|${s.layout}|${s.token}` })),
    );
    // The original stays as it was, and restoring is not switching.
    expect((await exportProfile(1)).results).toEqual(backup.results);
    expect(window.localStorage.getItem("zv:activeProfile")).toBeNull();

    const again = await importProfile(throughFile(restored));
    expect((await db.profiles.get(again))?.name).toBe("Asha (imported) (imported)");
  });

  it("rebuilds statistics ids from the new profile and keeps the later of two duplicates", async () => {
    const stat = (hit: number): KeyStat => ({ id: "77|english|x", profileId: 77, layout: "english", token: "x", hit, miss: 0, n: 0 });
    const id = await importProfile({ app: "zendrava", version: 7, profile: { name: "Mina", exam: "general", layout: "english", createdAt: 1 }, results: [], keystats: [stat(1), stat(2)] });
    expect(await db.keystats.toArray()).toEqual([{ ...stat(2), id: `${id}|english|x`, profileId: id }]);
  });

  it("mends what it can in a profile: unknown layout, lesson out of range, broken key-path counts", async () => {
    const id = await importProfile({
      app: "zendrava",
      profile: { name: "Mina", exam: "general", layout: "dvorak", createdAt: 1, lesson: 9, keysOpen: { inscript: 8, english: null, remington: "x" }, path: { remington: 2, inscript: 1e999 } },
      results: [],
      keystats: [],
    });
    const stored = await db.profiles.get(id);
    expect(stored).toEqual({ id, name: "Mina (imported)", exam: "general", layout: "remington", createdAt: 1, keysOpen: { inscript: 8 }, path: { remington: 2 } });
  });

  it("drops a __proto__ key instead of obeying it", async () => {
    const file = `{"app":"zendrava","profile":{"name":"Mina","exam":"general","layout":"english","createdAt":1,"__proto__":{"pinHash":"x"},"keysOpen":{"__proto__":{"english":3}}},"results":[{${JSON.stringify(result()).slice(1, -1)},"__proto__":{"admin":true}}],"keystats":[]}`;
    const id = await importProfile(JSON.parse(file));
    const stored = await db.profiles.get(id);
    expect(stored).toEqual({ id, name: "Mina (imported)", exam: "general", layout: "english", createdAt: 1, keysOpen: {} });
    expect(Object.getPrototypeOf(stored)).toBe(Object.prototype);
    const [restored] = await db.results.toArray();
    expect(Object.keys(restored)).not.toContain("__proto__");
    expect((restored as unknown as { admin?: boolean }).admin).toBeUndefined();
  });
});

describe("restore refusals", () => {
  beforeEach(resetStore);

  const good = () => ({
    app: "zendrava",
    version: 1,
    profile: { name: "Asha", exam: "general", layout: "remington", createdAt: 1 } as Record<string, unknown>,
    results: [{ ...result(), id: 4 }] as unknown[],
    keystats: [{ id: "1|remington|k", profileId: 1, layout: "remington", token: "k", hit: 1, miss: 0, n: 0 }] as unknown[],
  });
  type File = ReturnType<typeof good>;
  const damaged = (detail: string) => `This backup file is damaged: ${detail}.`;
  const with_ = (change: (f: File) => void) => () => {
    const f = good();
    change(f);
    return f;
  };

  it.each<[string, () => unknown, string]>([
    ["null", () => null, NOT_A_BACKUP],
    ["a number", () => 7, NOT_A_BACKUP],
    ["a list", () => [good()], NOT_A_BACKUP],
    ["another app name", with_((f) => void (f.app = "Zendrava")), NOT_A_BACKUP],
    ["no profile", with_((f) => void delete (f as Partial<File>).profile), NOT_A_BACKUP],
    ["a profile that is 0", with_((f) => void ((f as Record<string, unknown>).profile = 0)), NOT_A_BACKUP],
    ["a profile that is a list", with_((f) => void ((f as Record<string, unknown>).profile = [1])), damaged("the profile is not a record")],
    ["a profile without a name", with_((f) => void delete f.profile.name), damaged("the profile has no name")],
    ["a name that is not text", with_((f) => void (f.profile.name = 12)), damaged("the profile has no name")],
    ["a PIN hash without its salt", with_((f) => void (f.profile.pinHash = "a".repeat(64))), damaged("the profile’s PIN is incomplete")],
    ["a PIN salt without its hash", with_((f) => void (f.profile.pinSalt = "s")), damaged("the profile’s PIN is incomplete")],
    ["a PIN hash that no PIN gives", with_((f) => void Object.assign(f.profile, { pinSalt: "s", pinHash: "x" })), damaged("the profile has an invalid pinHash")],
    ["a PIN hash in capitals", with_((f) => void Object.assign(f.profile, { pinSalt: "s", pinHash: "A".repeat(64) })), damaged("the profile has an invalid pinHash")],
    ["a PIN hash one digit short", with_((f) => void Object.assign(f.profile, { pinSalt: "s", pinHash: "a".repeat(63) })), damaged("the profile has an invalid pinHash")],
    ["results missing", with_((f) => void delete (f as Partial<File>).results), damaged("the results are missing")],
    ["results not a list", with_((f) => void ((f as Record<string, unknown>).results = {})), damaged("the results are not a list")],
    ["statistics missing", with_((f) => void delete (f as Partial<File>).keystats), damaged("the key statistics are missing")],
    ["a result that is not a record", with_((f) => void f.results.push("x")), damaged("result 2 is not a record")],
    ["a negative speed", with_((f) => void (f.results[0] = { ...result(), netWpm: -1 })), damaged("result 1 has an invalid netWpm")],
    ["a speed as text", with_((f) => void (f.results[0] = { ...result(), grossWpm: "32" })), damaged("result 1 has an invalid grossWpm")],
    ["a missing time stamp", with_((f) => void delete (f.results[0] as Record<string, unknown>).ts), damaged("result 1 has an invalid ts")],
    ["marks as text", with_((f) => void (f.results[0] = { ...result(), marks: "12" })), damaged("result 1 has an invalid marks")],
    ["a statistic of an unknown layout", with_((f) => void ((f.keystats[0] as Record<string, unknown>).layout = "dvorak")), damaged("key statistic 1 has an unknown layout")],
    ["a statistic with an empty token", with_((f) => void ((f.keystats[0] as Record<string, unknown>).token = "")), damaged("key statistic 1 names no key")],
    ["a statistic with an infinite ema", with_((f) => void ((f.keystats[0] as Record<string, unknown>).ema = Infinity)), damaged("key statistic 1 has an invalid ema")],
    ["a statistic without hits", with_((f) => void delete (f.keystats[0] as Record<string, unknown>).hit), damaged("key statistic 1 has an invalid hit")],
    // Values that would stick in the learner's pages for good.
    ["a result dated beyond any date", with_((f) => void (f.results[0] = { ...result(), ts: 1e300 })), damaged("result 1 has an invalid ts")],
    ["a time stamp as text", with_((f) => void (f.results[0] = { ...result(), ts: "1700000000000" })), damaged("result 1 has an invalid ts")],
    ["a fractional speed", with_((f) => void (f.results[0] = { ...result(), netWpm: 30.5 })), damaged("result 1 has an invalid netWpm")],
    ["a fractional keystroke count", with_((f) => void (f.results[0] = { ...result(), keystrokes: 1.5 })), damaged("result 1 has an invalid keystrokes")],
    ["accuracy above 100", with_((f) => void (f.results[0] = { ...result(), accuracy: 100.1 })), damaged("result 1 has an invalid accuracy")],
    ["consistency above 100", with_((f) => void (f.results[0] = { ...result(), consistency: 101 })), damaged("result 1 has an invalid consistency")],
    ["a result of an unknown layout", with_((f) => void (f.results[0] = { ...result(), layout: "dvorak" as never })), damaged("result 1 has an invalid layout")],
    ["a result of an unknown kind", with_((f) => void (f.results[0] = { ...result(), kind: "race" as never })), damaged("result 1 has an invalid kind")],
    ["a test label that is not text", with_((f) => void (f.results[0] = { ...result(), test: 5 as never })), damaged("result 1 has an invalid test")],
    ["a source that is a record", with_((f) => void (f.results[0] = { ...result(), source: {} as never })), damaged("result 1 has an invalid source")],
    ["an exam slug that is not text", with_((f) => void (f.results[0] = { ...result(), preset: 1 as never })), damaged("result 1 has an invalid preset")],
    ["a fractional lesson", with_((f) => void (f.results[0] = { ...result(), lesson: 0.5 })), damaged("result 1 has an invalid lesson")],
    ["negative marks", with_((f) => void (f.results[0] = { ...result(), marks: -1 })), damaged("result 1 has an invalid marks")],
    ["a key accuracy above 1", with_((f) => void ((f.keystats[0] as Record<string, unknown>).acc = 1.2)), damaged("key statistic 1 has an invalid acc")],
    ["a fractional hit count", with_((f) => void ((f.keystats[0] as Record<string, unknown>).hit = 0.5)), damaged("key statistic 1 has an invalid hit")],
    ["a fractional best time", with_((f) => void ((f.keystats[0] as Record<string, unknown>).best = 200.5)), damaged("key statistic 1 has an invalid best")],
    ["a token that is a word", with_((f) => void ((f.keystats[0] as Record<string, unknown>).token = "__proto__")), damaged("key statistic 1 names no key")],
    ["a token that is not text", with_((f) => void ((f.keystats[0] as Record<string, unknown>).token = 7)), damaged("key statistic 1 names no key")],
    ["a profile created at no date", with_((f) => void (f.profile.createdAt = -1)), damaged("the profile has an invalid createdAt")],
    ["an exam that is not text", with_((f) => void (f.profile.exam = ["general"])), damaged("the profile has an invalid exam")],
  ])("refuses %s and stores nothing", async (_name, file, message) => {
    await expect(importProfile(file())).rejects.toThrow(message);
    expect(await db.profiles.count()).toBe(0);
    expect(await db.results.count()).toBe(0);
    expect(await db.keystats.count()).toBe(0);
  });

  it("accepts the good file the refusals start from", async () => {
    await expect(importProfile(good())).resolves.toBe(1);
  });

  it("keeps only the fields a row may have, and drops broken key-path counts", async () => {
    const f = good();
    Object.assign(f.profile, { keysOpen: { inscript: 8.5, english: 3, __proto__x: 1, dvorak: 4 }, admin: true, nested: [[[1]]] });
    f.results[0] = { ...result(), extra: { deep: [1] } };
    f.keystats[0] = { ...(f.keystats[0] as object), ema: 210.5, acc: 0, note: "x" };
    const id = await importProfile(f);
    expect(await db.profiles.get(id)).toEqual({ id, name: "Asha (imported)", exam: "general", layout: "remington", createdAt: 1, keysOpen: { english: 3 } });
    expect(await db.results.toArray()).toEqual([{ ...result(), id: 1, profileId: id }]);
    expect(await db.keystats.toArray()).toEqual([
      { id: `${id}|remington|k`, profileId: id, layout: "remington", token: "k", hit: 1, miss: 0, n: 0, ema: 210.5, acc: 0 },
    ]);
  });

  it("takes every token the layouts type", async () => {
    const tokens = new Set(ALL_LAYOUTS.flatMap((layout) => Object.keys(LAYOUTS[layout].map)));
    expect(tokens.size).toBeGreaterThan(150);
    const keystats = [...tokens].map((token) => ({ layout: "english", token, hit: 1, miss: 0, n: 0 }));
    const id = await importProfile({ ...good(), keystats });
    expect(await db.keystats.where("profileId").equals(id).count()).toBe(tokens.size);
  });
  it("leaves nothing behind when storage fails half-way", async () => {
    const f = good();
    f.keystats.push({ id: "x", profileId: 1, layout: "english", token: "q", hit: 0, miss: 0, n: 0 });
    const failOnQ = (_key: unknown, row: KeyStat) => {
      if (row.token === "q") throw new Error("quota exceeded");
    };
    db.keystats.hook("creating", failOnQ);
    try {
      await expect(importProfile(f)).rejects.toThrow("quota exceeded");
    } finally {
      db.keystats.hook("creating").unsubscribe(failOnQ);
    }
    expect([await db.profiles.count(), await db.results.count(), await db.keystats.count()]).toEqual([0, 0, 0]);
  });
});

describe("reading a backup file's text", () => {
  it.each<[string, string, string]>([
    ["text that is not JSON", "hello", SyntaxError.name],
    ["a file cut short", '{"app":"zendrava"', SyntaxError.name],
  ])("keeps the parser's message for %s", (_case, text, kind) => {
    expect(() => parseBackupText(text)).toThrow(expect.objectContaining({ name: kind }));
  });

  it("reads a good file as it is", () => {
    expect(parseBackupText('{"app":"zendrava","n":[1]}')).toEqual({ app: "zendrava", n: [1] });
  });

  it("calls a file nested too deeply for the parser damaged", () => {
    const parse = JSON.parse;
    JSON.parse = () => {
      throw new RangeError("Maximum call stack size exceeded.");
    };
    try {
      expect(() => parseBackupText("[[[[1]]]]")).toThrow("This backup file is damaged: it is nested too deeply.");
    } finally {
      JSON.parse = parse;
    }
  });
});
