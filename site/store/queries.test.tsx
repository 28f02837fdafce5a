// @vitest-environment jsdom
import "fake-indexeddb/auto";
import { cleanup, render, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { bestNetWpm, keyStatsOf, resultsOf, statsByToken, useKeyStats, useProfiles, useResultCounts, useResults } from "./queries";
import { db, resetStore, sampleResult } from "./testing";
import type { KeyStat, ResultRecord } from "./types";

const stat = (profileId: number, layout: KeyStat["layout"], token: string): KeyStat => ({
  id: `${profileId}|${layout}|${token}`, profileId, layout, token, hit: 1, miss: 0, n: 0,
});

beforeEach(async () => {
  await resetStore();
  await db.profiles.bulkAdd([
    { name: "Asha", exam: "general", layout: "remington", createdAt: 1 },
    { name: "Ravi", exam: "general", layout: "english", createdAt: 2 },
    { name: "Meena", exam: "general", layout: "inscript", createdAt: 3 },
  ]);
  // Added out of time order, so an answer in storage order would show.
  await db.results.bulkAdd([
    sampleResult({ ts: 300, netWpm: 31 }),
    sampleResult({ ts: 100, netWpm: 25 }),
    sampleResult({ ts: 200, netWpm: 40, test: "Lesson 2" }),
    sampleResult({ ts: 150, netWpm: 45, layout: "english" }),
    sampleResult({ profileId: 2, ts: 50, netWpm: 60 }),
  ] as ResultRecord[]);
  await db.keystats.bulkPut([stat(1, "remington", "k"), stat(1, "remington", "|"), stat(1, "english", "k"), stat(2, "remington", "k")]);
});
afterEach(cleanup);

describe("reads once", () => {
  it("gives a profile's key statistics of one layout only", async () => {
    expect((await keyStatsOf(1, "remington")).map((r) => r.id).sort()).toEqual(["1|remington|k", "1|remington||"]);
    expect(await keyStatsOf(3, "remington")).toEqual([]);
  });

  it("gives a profile's results oldest first, from a time stamp on (inclusive)", async () => {
    expect((await resultsOf(1)).map((r) => r.ts)).toEqual([100, 150, 200, 300]);
    expect((await resultsOf(1, 150)).map((r) => r.ts)).toEqual([150, 200, 300]);
    expect(await resultsOf(1, 301)).toEqual([]);
    expect((await resultsOf(2)).map((r) => r.netWpm)).toEqual([60]);
  });

  it("finds the best net speed of one label and layout", async () => {
    expect(await bestNetWpm(1, "Lesson 1", "remington")).toBe(31);
    expect(await bestNetWpm(1, "Lesson 1", "english")).toBe(45);
    expect(await bestNetWpm(1, "Lesson 9", "remington")).toBeNull();
    expect(await bestNetWpm(3, "Lesson 1", "remington")).toBeNull();
  });

  it("maps rows by token, a token that is | included", () => {
    const rows = [stat(1, "remington", "|"), stat(1, "remington", "k")];
    const map = statsByToken(rows);
    expect([...map.keys()]).toEqual(["|", "k"]);
    expect(map.get("|")).toBe(rows[0]);
  });
});

describe("live reads", () => {
  function Probe({ id, since }: { id: number | undefined; since?: number }) {
    const stats = useKeyStats(id, "remington");
    const results = useResults(id, since);
    const profiles = useProfiles();
    const counts = useResultCounts();
    return (
      <output>
        {JSON.stringify({
          stats: stats?.length ?? "loading",
          results: results?.map((r) => r.ts) ?? "loading",
          profiles: profiles?.map((p) => p.name) ?? "loading",
          counts: counts ? [...counts] : "loading",
        })}
      </output>
    );
  }
  const shown = (el: HTMLElement) => JSON.parse(el.textContent ?? "{}");

  it("answers for a profile and follows a saved result", async () => {
    const { container } = render(<Probe id={1} since={150} />);
    await waitFor(() =>
      expect(shown(container)).toEqual({ stats: 2, results: [150, 200, 300], profiles: ["Asha", "Ravi", "Meena"], counts: [[1, 4], [2, 1], [3, 0]] }),
    );
    await db.results.add(sampleResult({ ts: 400 }) as ResultRecord);
    await waitFor(() => expect(shown(container)).toMatchObject({ results: [150, 200, 300, 400], counts: [[1, 5], [2, 1], [3, 0]] }));
  });

  it("gives no key statistics at once without a profile id", () => {
    const { container } = render(<Probe id={undefined} />);
    expect(shown(container).stats).toBe(0);
  });
});

describe("a database of the first schema", () => {
  it("keeps every row when it gains the index of a label's results, and the best is found through it", async () => {
    db.close();
    await new Promise<void>((done, fail) => {
      const gone = indexedDB.deleteDatabase("zendrava");
      gone.onsuccess = () => done();
      gone.onerror = () => fail(gone.error);
    });
    // The first schema as it is on disk (Dexie's version 1 is native version 10).
    await new Promise<void>((done, fail) => {
      const open = indexedDB.open("zendrava", 10);
      open.onupgradeneeded = () => {
        const idb = open.result;
        const profiles = idb.createObjectStore("profiles", { keyPath: "id", autoIncrement: true });
        profiles.createIndex("name", "name");
        const results = idb.createObjectStore("results", { keyPath: "id", autoIncrement: true });
        results.createIndex("profileId", "profileId");
        results.createIndex("ts", "ts");
        results.createIndex("[profileId+ts]", ["profileId", "ts"]);
        const keystats = idb.createObjectStore("keystats", { keyPath: "id" });
        keystats.createIndex("profileId", "profileId");
        keystats.createIndex("[profileId+layout]", ["profileId", "layout"]);
        results.add({ ...sampleResult({ netWpm: 33 }) });
        results.add({ ...sampleResult({ netWpm: 41, ts: 5 }) });
        results.add({ ...sampleResult({ netWpm: 50, test: "Lesson 2" }) });
      };
      open.onsuccess = () => {
        open.result.close();
        done();
      };
      open.onerror = () => fail(open.error);
    });
    await db.open();
    expect(db.verno).toBe(2);
    expect((await db.results.toArray()).map((r) => [r.id, r.netWpm])).toEqual([[1, 33], [2, 41], [3, 50]]);
    expect(await bestNetWpm(1, "Lesson 1", "remington")).toBe(41);
  });
});

describe("live reads keyed on profile and layout", () => {
  it("never hand out the previous layout's statistics while the new ones load", async () => {
    const seen: (string[] | undefined)[] = [];
    const { result, rerender } = renderHook(
      ({ layout }) => {
        const rows = useKeyStats(1, layout);
        seen.push(rows?.map((r) => r.id));
        return rows;
      },
      { initialProps: { layout: "english" as KeyStat["layout"] } },
    );
    await waitFor(() => expect(result.current?.map((r) => r.id)).toEqual(["1|english|k"]));
    rerender({ layout: "remington" });
    expect(result.current).toBeUndefined();
    await waitFor(() => expect(result.current?.map((r) => r.id).sort()).toEqual(["1|remington|k", "1|remington||"]));
    // After the English rows, only "loading" or the Remington rows.
    const after = seen.slice(seen.findIndex((s) => s?.[0] === "1|english|k") + 1);
    expect(after.every((s) => s === undefined || !s.includes("1|english|k"))).toBe(true);
  });

  it("never hand out the previous profile's results; no id gives [] and undefined", async () => {
    const { result, rerender } = renderHook(({ id }) => ({ results: useResults(id), stats: useKeyStats(id, "remington") }), {
      initialProps: { id: 1 as number | undefined },
    });
    await waitFor(() => expect(result.current.results?.map((r) => r.profileId)).toEqual([1, 1, 1, 1]));
    rerender({ id: 2 });
    expect(result.current.results).toBeUndefined();
    await waitFor(() => expect(result.current.results?.map((r) => r.profileId)).toEqual([2]));
    rerender({ id: undefined });
    expect(result.current).toEqual({ results: undefined, stats: [] });
  });
});
