// @vitest-environment jsdom
import "fake-indexeddb/auto";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { keyOrder } from "@/content";
import { LAYOUTS } from "@/layouts";
import type { KeyStat, ProfileRecord, ResultRecord } from "@/store";
import { db, resetStore } from "@/store/testing";
import { saveTest } from "./save";

const layout = LAYOUTS.english;
const profile: ProfileRecord = { id: 1, name: "Asha", exam: "general", layout: "english", createdAt: 0 };

function record(patch: Partial<ResultRecord> = {}): Omit<ResultRecord, "id"> {
  return {
    profileId: 1, ts: 1, layout: "english", kind: "practice", source: "words", test: "words 10 · words", lesson: null,
    secs: 30, netWpm: 20, grossWpm: 22, accuracy: 95, kdph: 6000, words: 10, correctWords: 10, keystrokes: 50,
    errors: 1, marks: null, consistency: 80, ...patch,
  };
}

beforeEach(async () => {
  await resetStore();
  await db.profiles.add(profile);
});

describe("saving a finished test", () => {
  it("reads the previous best of the same label and layout before saving", async () => {
    await db.results.bulkAdd([
      record({ netWpm: 31 }),
      record({ netWpm: 40, test: "words 25 · words" }),
      record({ netWpm: 45, layout: "remington" }),
    ] as ResultRecord[]);
    const out = await saveTest(profile, layout, record({ netWpm: 50 }), { e: [3, 1, 300, 2] }, vi.fn());
    expect(out.prevBest).toBe(31);
    expect(await db.results.count()).toBe(4);
    expect((await db.keystats.get("1|english|e"))?.hit).toBe(3);
  });

  it("saves nothing for a test without a typed word, or for an unsaved guest", async () => {
    expect(await saveTest(profile, layout, record({ words: 0 }), {}, vi.fn())).toEqual({ prevBest: null });
    const guest = { ...profile, id: undefined };
    expect(await saveTest(guest, layout, record(), { e: [1, 0, 0, 0] }, vi.fn())).toEqual({ prevBest: null });
    expect(await db.results.count()).toBe(0);
  });

  it("writes the open count after a first key-path test, even when nothing opens", async () => {
    const update = vi.fn();
    const out = await saveTest(profile, layout, record({ source: "path" }), { e: [1, 0, 0, 0] }, update);
    expect(update).toHaveBeenCalledWith({ keysOpen: { english: 6 } });
    expect(out.opened).toBeUndefined();
  });

  it("opens the next key when every open key has reached the target", async () => {
    const order = keyOrder(layout);
    const confident = order.slice(0, 6).map(
      (token): KeyStat => ({ id: `1|english|${token}`, profileId: 1, layout: "english", token, hit: 40, miss: 0, n: 40, ema: 200, acc: 1 }),
    );
    await db.keystats.bulkPut(confident);
    const update = vi.fn();
    const withEntry = { ...profile, keysOpen: { english: 6, remington: 9 } };
    const out = await saveTest(withEntry, layout, record({ source: "path" }), { e: [1, 0, 0, 0] }, update);
    expect(update).toHaveBeenCalledWith({ keysOpen: { english: 7, remington: 9 } });
    expect(out.opened).toBe(order[6]);
  });

  it("absorbs a storage failure, keeps what was read and says the result was not stored", async () => {
    await db.results.add(record({ netWpm: 12 }) as ResultRecord);
    const spy = vi.spyOn(db.keystats, "bulkPut").mockRejectedValue(new Error("disk full"));
    const update = vi.fn();
    const out = await saveTest(profile, layout, record({ source: "path" }), { e: [1, 0, 0, 0] }, update);
    spy.mockRestore();
    expect(out.prevBest).toBe(12);
    expect(out.failed).toBe(true);
    expect(update).not.toHaveBeenCalled();
    expect(await db.results.count()).toBe(1);
  });

  it("stores nothing and says so when the earlier best cannot be read, and keeps a stored result when the key-path step fails", async () => {
    const best = vi.spyOn(db.results, "where").mockImplementationOnce(() => {
      throw new Error("index unavailable");
    });
    const out = await saveTest(profile, layout, record(), { e: [1, 0, 0, 0] }, vi.fn());
    best.mockRestore();
    expect(out).toEqual({ prevBest: null, failed: true });
    expect(await db.results.count()).toBe(0);
    const update = vi.fn().mockRejectedValue(new Error("profile gone"));
    const path = await saveTest(profile, layout, record({ source: "path" }), { e: [1, 0, 0, 0] }, update);
    expect(path.failed).toBeUndefined();
    expect(await db.results.count()).toBe(1);
  });
});
