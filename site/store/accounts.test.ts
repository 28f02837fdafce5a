// @vitest-environment jsdom
import "fake-indexeddb/auto";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { db } from "./db";
import { ACTIVE_PROFILE_KEY, PROFILE_EVENT } from "./activeProfile";
import { addProfile, replaceDeletedActive } from "./accounts";
import { deleteProfile, ensureProfile, firstOpenProfile } from "./profiles";
import { resetStore } from "./testing";
import type { ProfileRecord } from "./types";

const open = (id: number): ProfileRecord => ({ id, name: `open ${id}`, exam: "general", layout: "remington", createdAt: 1 });
const locked = (id: number): ProfileRecord => ({ ...open(id), name: `locked ${id}`, pinSalt: "s", pinHash: "a".repeat(64) });

describe("the profile the store chooses by itself", () => {
  it.each<[string, ProfileRecord[], number | undefined]>([
    ["none left", [], undefined],
    ["only PIN profiles", [locked(1), locked(2)], undefined],
    ["the lowest id without a PIN", [locked(1), open(5), open(3)], 3],
    ["an empty hash counts as no PIN", [{ ...locked(2), pinHash: "" }, open(4)], 2],
    ["a record without id is not stored", [{ ...open(1), id: undefined }, open(9)], 9],
  ])("%s", (_case, profiles, expected) => {
    expect(firstOpenProfile(profiles)?.id).toBe(expected);
  });
});

describe("after a deletion", () => {
  beforeEach(resetStore);

  async function seed(rows: ProfileRecord[], active: number) {
    await db.profiles.bulkAdd(rows);
    window.localStorage.setItem(ACTIVE_PROFILE_KEY, String(active));
  }

  // The deleted profile is 2 in every case.
  it.each<[string, ProfileRecord[], number, string | null, string]>([
    ["of another profile, nothing changes", [open(1), open(2)], 1, "1", "open 1"],
    ["of the active one, the lowest open profile is active", [locked(1), open(2), open(3), open(4)], 2, "3", "open 3"],
    ["of the active one with only PIN profiles left, a new Guest is made", [locked(1), open(2), locked(3)], 2, null, "Guest"],
    ["of the last profile, a new Guest is made", [open(2)], 2, null, "Guest"],
  ])("%s", async (_case, rows, active, stored, contextLoads) => {
    await seed(rows, active);
    const announced = vi.fn();
    window.addEventListener(PROFILE_EVENT, announced);
    try {
      await deleteProfile(2);
      await replaceDeletedActive(2);
      expect(window.localStorage.getItem(ACTIVE_PROFILE_KEY)).toBe(stored);
      expect(announced).toHaveBeenCalledTimes(active === 2 ? 1 : 0);
      // What the profile context then loads: never a PIN profile it was not opened with.
      expect((await ensureProfile("remington")).name).toBe(contextLoads);
    } finally {
      window.removeEventListener(PROFILE_EVENT, announced);
    }
  });

  it("a new Guest takes the next id, never one of a deleted profile", async () => {
    await seed([open(1), open(2)], 2);
    await deleteProfile(1);
    await deleteProfile(2);
    await replaceDeletedActive(2);
    expect(await ensureProfile("remington")).toMatchObject({ id: 3, name: "Guest", layout: "remington" });
  });
});

describe("adding a profile", () => {
  beforeEach(resetStore);

  it("stores the record as given and does not make it active", async () => {
    const id = await addProfile({ name: "Asha", exam: "rssb-ldc-typing-test", layout: "inscript", createdAt: 7 });
    expect(await db.profiles.get(id)).toEqual({ id, name: "Asha", exam: "rssb-ldc-typing-test", layout: "inscript", createdAt: 7 });
    expect(window.localStorage.getItem(ACTIVE_PROFILE_KEY)).toBeNull();
  });
});
