// @vitest-environment jsdom
import "fake-indexeddb/auto";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ACTIVE_PROFILE_KEY, PROFILE_EVENT, activeProfileId, clearActiveProfileId, setActiveProfileId } from "./activeProfile";
import { deleteProfile, ensureProfile } from "./profiles";
import { saveResult } from "./saveResult";
import { hashPin } from "./pin";
import { db, resetStore, sampleResult } from "./testing";
import type { ProfileRecord } from "./types";

function countAnnouncements() {
  const seen = { count: 0 };
  const listener = () => void seen.count++;
  beforeEach(() => {
    seen.count = 0;
    window.addEventListener(PROFILE_EVENT, listener);
  });
  afterEach(() => window.removeEventListener(PROFILE_EVENT, listener));
  return seen;
}

const profile = (fields: Partial<ProfileRecord> = {}): ProfileRecord => ({
  name: "Asha", exam: "general", layout: "inscript", createdAt: 1, ...fields,
});

describe("active profile id", () => {
  beforeEach(() => window.localStorage.clear());
  const announced = countAnnouncements();

  it.each([
    ["3", 3],
    ["12", 12],
    ["", null],
    ["0", null],
    ["-4", null],
    ["2.5", null],
    ["abc", null],
    [" 3", null],
    ["1e3", null],
    ["99999999999999999999", null],
  ])("stored %j reads as %j", (stored, id) => {
    window.localStorage.setItem(ACTIVE_PROFILE_KEY, stored);
    expect(activeProfileId()).toBe(id);
  });

  it("reads null when nothing is stored or storage fails", () => {
    expect(activeProfileId()).toBeNull();
    const spy = vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("blocked");
    });
    window.localStorage.setItem(ACTIVE_PROFILE_KEY, "3");
    expect(activeProfileId()).toBeNull();
    spy.mockRestore();
  });

  it("announces every change, also a repeat and a failed write", () => {
    setActiveProfileId(5);
    setActiveProfileId(5);
    expect(window.localStorage.getItem(ACTIVE_PROFILE_KEY)).toBe("5");
    const spy = vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new Error("full");
    });
    setActiveProfileId(6);
    spy.mockRestore();
    expect(announced.count).toBe(3);
    // Storage still holds 5, but this window switched to 6 and keeps it until storage takes an id again.
    expect(window.localStorage.getItem(ACTIVE_PROFILE_KEY)).toBe("5");
    expect(activeProfileId()).toBe(6);
    setActiveProfileId(7);
    expect(window.localStorage.getItem(ACTIVE_PROFILE_KEY)).toBe("7");
    expect(activeProfileId()).toBe(7);
  });
});

describe("with local storage that fails", () => {
  beforeEach(resetStore);
  afterEach(() => vi.restoreAllMocks());
  const announced = countAnnouncements();

  const fail = (...methods: ("getItem" | "setItem" | "removeItem")[]) => {
    for (const method of methods) {
      vi.spyOn(Storage.prototype, method).mockImplementation(() => {
        throw new Error("storage blocked");
      });
    }
  };

  it.each<[string, ("getItem" | "setItem" | "removeItem")[]]>([
    ["reads and writes throw", ["getItem", "setItem", "removeItem"]],
    ["only reads throw", ["getItem"]],
    ["only writes throw", ["setItem", "removeItem"]],
  ])("%s: the profile chosen once stays chosen, and is announced once", async (_case, methods) => {
    await db.profiles.bulkAdd([profile({ name: "locked", pinSalt: "s", pinHash: "a".repeat(64) }), profile({ name: "open" })]);
    fail(...methods);
    // The profile context loads again on every announcement; three loads in a row find the same one.
    for (let load = 0; load < 3; load++) expect(await ensureProfile("remington")).toMatchObject({ id: 2, name: "open" });
    expect(announced.count).toBe(1);

    setActiveProfileId(1); // opened with its PIN on the account page
    expect(await ensureProfile("remington")).toMatchObject({ id: 1 });
    clearActiveProfileId();
    expect(activeProfileId()).toBeNull();
    expect(await ensureProfile("remington")).toMatchObject({ id: 2 });
    expect(announced.count).toBe(4);
  });

  it("an empty database gets one Guest, however often it loads", async () => {
    fail("getItem", "setItem");
    for (let load = 0; load < 3; load++) expect(await ensureProfile("english")).toMatchObject({ id: 1, name: "Guest" });
    expect(await db.profiles.count()).toBe(1);
    expect(announced.count).toBe(1);
  });
});

describe("ensureProfile", () => {
  beforeEach(resetStore);
  const announced = countAnnouncements();

  it("makes one Guest on an empty database and makes it active", async () => {
    const guest = await ensureProfile("remington");
    expect(guest).toEqual({ id: 1, name: "Guest", exam: "general", layout: "remington", createdAt: expect.any(Number) });
    expect(window.localStorage.getItem(ACTIVE_PROFILE_KEY)).toBe("1");
    expect(announced.count).toBe(1);
    expect(await ensureProfile("english")).toEqual(guest);
    expect(announced.count).toBe(1);
  });

  it("makes a single Guest when called twice at once", async () => {
    const [a, b] = await Promise.all([ensureProfile("remington"), ensureProfile("remington")]);
    expect(await db.profiles.count()).toBe(1);
    expect(a.id).toBe(1);
    expect(b.id).toBe(1);
  });

  it("falls back to the lowest-id profile when the stored one is gone", async () => {
    await db.profiles.bulkAdd([profile({ name: "gone" }), profile({ name: "four" }), profile({ name: "seven" })]);
    await db.profiles.delete(1);
    window.localStorage.setItem(ACTIVE_PROFILE_KEY, "1");
    expect(await ensureProfile("remington")).toMatchObject({ id: 2, name: "four" });
    expect(window.localStorage.getItem(ACTIVE_PROFILE_KEY)).toBe("2");
    expect(announced.count).toBe(1);
  });

  it("returns the stored profile unchanged, PIN or not, without announcing", async () => {
    const salt = "0f0e0d0c-0b0a-4908-8706-050403020100";
    await db.profiles.bulkAdd([profile(), profile({ name: "Ravi", pinSalt: salt, pinHash: await hashPin("1234", salt) })]);
    window.localStorage.setItem(ACTIVE_PROFILE_KEY, "2");
    expect(await ensureProfile("remington")).toMatchObject({ id: 2, name: "Ravi" });
    expect(announced.count).toBe(0);
  });

  it("never falls back to a profile protected by a PIN", async () => {
    await db.profiles.bulkAdd([
      profile({ name: "locked", pinSalt: "s", pinHash: "a".repeat(64) }),
      profile({ name: "open" }),
    ]);
    expect(await ensureProfile("remington")).toMatchObject({ id: 2, name: "open" });

    await db.profiles.delete(2);
    const guest = await ensureProfile("english");
    expect(guest).toMatchObject({ id: 3, name: "Guest", layout: "english" });
    expect(window.localStorage.getItem(ACTIVE_PROFILE_KEY)).toBe("3");
  });

  it("treats a malformed stored id as none", async () => {
    await db.profiles.add(profile());
    window.localStorage.setItem(ACTIVE_PROFILE_KEY, "1.0");
    expect(await ensureProfile("remington")).toMatchObject({ id: 1 });
    expect(window.localStorage.getItem(ACTIVE_PROFILE_KEY)).toBe("1");
  });
});

describe("hashPin", () => {
  it("is SHA-256 of salt then PIN in lower-case hex", async () => {
    // SHA-256("abc")
    expect(await hashPin("c", "ab")).toBe("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    expect(await hashPin("1234", "salt-a")).not.toBe(await hashPin("1234", "salt-b"));
  });
});

describe("deleteProfile", () => {
  beforeEach(resetStore);

  it("removes only that profile with its results and statistics", async () => {
    await db.profiles.bulkAdd([profile(), profile({ name: "Ravi" })]);
    const result = (profileId: number) => sampleResult({ profileId });
    await saveResult(result(1), { k: [1, 0, 0, 0] });
    await saveResult(result(2), { k: [1, 0, 0, 0] });
    window.localStorage.setItem(ACTIVE_PROFILE_KEY, "1");

    await deleteProfile(1);
    await deleteProfile(99);

    expect((await db.profiles.toArray()).map((p) => p.id)).toEqual([2]);
    expect((await db.results.toArray()).map((r) => r.profileId)).toEqual([2]);
    expect((await db.keystats.toArray()).map((s) => s.id)).toEqual(["2|remington|k"]);
    expect(window.localStorage.getItem(ACTIVE_PROFILE_KEY)).toBe("1");
  });
});
