// @vitest-environment jsdom
import "fake-indexeddb/auto";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { db, resetStore, sampleResult } from "@/store/testing";
import { ACTIVE_PROFILE_KEY, saveResult, type ProfileRecord } from "@/store";
import { deletionState, startDeletion, subscribeDeletion, undoDeletion } from "./pendingDeletion";

const profile = (id: number, name: string): ProfileRecord => ({ id, name, exam: "general", layout: "remington", createdAt: 1 });
const ids = async () => (await db.profiles.toArray()).map((p) => p.id);
/** Lets the deletion's database work finish after its timer. */
const settle = () => vi.waitFor(async () => expect(deletionState().pending).toBeNull());

describe("a deletion waiting for Undo", () => {
  beforeEach(async () => {
    await resetStore();
    await db.profiles.bulkAdd([profile(1, "Asha"), profile(2, "Ravi"), profile(3, "Mina")]);
    await saveResult(sampleResult({ profileId: 2 }), { k: [1, 0, 0, 0] });
    await saveResult(sampleResult({ profileId: 3 }), { k: [1, 0, 0, 0] });
    window.localStorage.setItem(ACTIVE_PROFILE_KEY, "1");
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
  });
  afterEach(() => {
    undoDeletion();
    vi.useRealTimers();
  });

  it("deletes the profile with its results and statistics only after six seconds", async () => {
    void startDeletion(profile(2, "Ravi"));
    expect(deletionState().pending?.name).toBe("Ravi");
    vi.advanceTimersByTime(5999);
    expect(await ids()).toEqual([1, 2, 3]);
    vi.advanceTimersByTime(1);
    await settle();
    expect(await ids()).toEqual([1, 3]);
    expect((await db.results.toArray()).map((r) => r.profileId)).toEqual([3]);
    expect((await db.keystats.toArray()).map((s) => s.profileId)).toEqual([3]);
    expect(window.localStorage.getItem(ACTIVE_PROFILE_KEY)).toBe("1");
  });

  it("deletes nothing after Undo", async () => {
    void startDeletion(profile(2, "Ravi"));
    undoDeletion();
    expect(deletionState().pending).toBeNull();
    vi.advanceTimersByTime(10_000);
    expect(await ids()).toEqual([1, 2, 3]);
  });

  it("carries out a waiting deletion at once when another starts", async () => {
    window.localStorage.setItem(ACTIVE_PROFILE_KEY, "2");
    await startDeletion(profile(2, "Ravi"));
    await startDeletion(profile(3, "Mina"));
    // Ravi was active: Asha is now, and the toast names Mina.
    expect(await ids()).toEqual([1, 3]);
    expect(window.localStorage.getItem(ACTIVE_PROFILE_KEY)).toBe("1");
    expect(deletionState().pending?.name).toBe("Mina");
    vi.advanceTimersByTime(6000);
    await settle();
    expect(await ids()).toEqual([1]);
  });

  it("keeps the six seconds when the same profile's deletion is asked for twice", async () => {
    await startDeletion(profile(2, "Ravi"));
    await startDeletion(profile(2, "Ravi"));
    expect(await ids()).toEqual([1, 2, 3]);
    expect(deletionState().pending?.name).toBe("Ravi");
    undoDeletion();
    vi.advanceTimersByTime(10_000);
    expect(await ids()).toEqual([1, 2, 3]);
  });

  it("acts on the active profile of the moment it runs", async () => {
    void startDeletion(profile(3, "Mina"));
    window.localStorage.setItem(ACTIVE_PROFILE_KEY, "3"); // switched to Mina while her deletion waits
    vi.advanceTimersByTime(6000);
    await settle();
    await vi.waitFor(() => expect(window.localStorage.getItem(ACTIVE_PROFILE_KEY)).toBe("1"));
  });

  it("brings the row back and says so when the deletion fails", async () => {
    const seen = vi.fn();
    const stop = subscribeDeletion(seen);
    const spy = vi.spyOn(db, "transaction").mockRejectedValueOnce(new Error("database closed"));
    try {
      void startDeletion(profile(2, "Ravi"));
      vi.advanceTimersByTime(6000);
      await settle();
    } finally {
      spy.mockRestore();
      stop();
    }
    expect(deletionState()).toMatchObject({ pending: null, failed: profile(2, "Ravi") });
    expect(await ids()).toEqual([1, 2, 3]);
    expect(seen).toHaveBeenCalledTimes(2);
    void startDeletion(profile(3, "Mina"));
    expect(deletionState().failed).toBeNull();
  });
});
