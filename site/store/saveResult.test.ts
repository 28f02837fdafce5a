// @vitest-environment jsdom
import "fake-indexeddb/auto";
import { beforeEach, describe, expect, it } from "vitest";
import { keyStatId, mergeTally, saveResult } from "./saveResult";
import { db, resetStore, sampleResult } from "./testing";
import type { KeyStat, KeyTally } from "./types";

const base = (fields: Partial<KeyStat>): KeyStat => ({
  id: "1|remington|k", profileId: 1, layout: "remington", token: "k", hit: 0, miss: 0, n: 0, ...fields,
});

describe("mergeTally", () => {
  const cases: { name: string; old?: Partial<KeyStat>; tally: KeyTally; want: Partial<KeyStat>; absent?: (keyof KeyStat)[] }[] = [
    {
      name: "first test sets every average",
      tally: [5, 1, 900, 4],
      want: { hit: 5, miss: 1, n: 4, ema: 225, last: 225, best: 225, acc: 5 / 6 },
    },
    {
      name: "second test blends 0.7 old with 0.3 new",
      old: { hit: 5, miss: 1, n: 4, ema: 225, last: 225, best: 225, acc: 5 / 6 },
      tally: [3, 0, 600, 3],
      want: { hit: 8, miss: 1, n: 7, ema: 0.7 * 225 + 0.3 * 200, last: 200, best: 200, acc: 0.7 * (5 / 6) + 0.3 * 1 },
    },
    {
      name: "one timed gap only counts in n",
      old: { n: 2, ema: 300, last: 300, best: 310 },
      tally: [1, 0, 150, 1],
      want: { hit: 1, n: 3, ema: 300, last: 300, best: 310 },
    },
    {
      name: "two timed gaps set ema and last, not best",
      tally: [2, 0, 500, 2],
      want: { n: 2, ema: 250, last: 250, acc: 1 },
      absent: ["best"],
    },
    {
      name: "best never rises",
      old: { best: 200, ema: 200 },
      tally: [3, 0, 780, 3],
      want: { best: 200, last: 260 },
    },
    {
      name: "a new best rounds half upward",
      old: { best: 200, ema: 200 },
      tally: [4, 0, 722, 4],
      want: { best: 181, last: 181 },
    },
    {
      name: "a stored ema of 0 restarts with the new mean",
      old: { ema: 0 },
      tally: [2, 0, 400, 2],
      want: { ema: 200 },
    },
    {
      name: "a stored acc of 0 is blended, not restarted",
      old: { acc: 0 },
      tally: [2, 0, 0, 0],
      want: { acc: 0.3 },
    },
    {
      name: "a single press leaves acc alone",
      old: { acc: 0.5, hit: 1 },
      tally: [1, 0, 0, 0],
      want: { acc: 0.5, hit: 2 },
    },
    {
      name: "no presses and no gaps sets no averages",
      tally: [0, 1, 0, 0],
      want: { miss: 1 },
      absent: ["ema", "last", "best", "acc"],
    },
  ];

  it.each(cases)("$name", ({ old, tally, want, absent = [] }) => {
    const row = mergeTally(old && base(old), 1, "remington", "k", tally);
    expect(row).toMatchObject({ id: "1|remington|k", profileId: 1, layout: "remington", token: "k", ...want });
    for (const field of absent) expect(row).not.toHaveProperty(field);
  });

  it("keeps fields it does not know, as a restored row may carry them", () => {
    const old = { ...base({ hit: 1 }), note: "from another computer" } as KeyStat;
    expect(mergeTally(old, 1, "remington", "k", [1, 0, 0, 0])).toMatchObject({ note: "from another computer", hit: 2 });
  });

  it("joins the id parts with bars, whatever the token", () => {
    expect(keyStatId(2, "english", "|")).toBe("2|english||");
  });
});

const record = sampleResult;

describe("saveResult", () => {
  beforeEach(resetStore);

  it("adds the result and merges its tallies into the stored statistics", async () => {
    const caller = record();
    await saveResult(caller, { k: [5, 1, 900, 4], " ": [2, 0, 0, 0] });
    await saveResult(record({ ts: 1_700_000_100_000 }), { k: [3, 0, 600, 3] });

    expect(caller).not.toHaveProperty("id");
    const results = await db.results.toArray();
    expect(results.map((r) => [r.id, r.ts])).toEqual([[1, 1_700_000_000_000], [2, 1_700_000_100_000]]);
    const k = await db.keystats.get("1|remington|k");
    expect(k).toMatchObject({ hit: 8, miss: 1, n: 7, last: 200, best: 200 });
    expect(await db.keystats.get("1|remington| ")).toMatchObject({ token: " ", hit: 2, acc: 1 });
  });

  it("keeps layouts and profiles apart", async () => {
    await saveResult(record(), { k: [2, 0, 0, 0] });
    await saveResult(record({ layout: "inscript" }), { k: [2, 0, 0, 0] });
    await saveResult(record({ profileId: 2 }), { k: [2, 0, 0, 0] });
    expect((await db.keystats.toArray()).map((s) => [s.id, s.hit])).toEqual([
      ["1|inscript|k", 2], ["1|remington|k", 2], ["2|remington|k", 2],
    ]);
  });

  it("leaves nothing behind when a write fails half-way", async () => {
    await saveResult(record(), { a: [2, 0, 300, 2], b: [2, 0, 300, 2] });
    const before = await db.keystats.toArray();

    const failOnC = (_key: unknown, row: KeyStat) => {
      if (row.token === "c") throw new Error("disk full");
    };
    db.keystats.hook("creating", failOnC);
    try {
      await expect(
        saveResult(record({ ts: 2 }), { a: [5, 0, 900, 3], b: [1, 1, 0, 0], c: [2, 0, 0, 0] }),
      ).rejects.toThrow("disk full");
    } finally {
      db.keystats.hook("creating").unsubscribe(failOnC);
    }

    expect(await db.results.count()).toBe(1);
    expect(await db.keystats.toArray()).toEqual(before);
  });
});
