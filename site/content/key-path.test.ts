import { describe, expect, it } from "vitest";
import { LAYOUTS } from "@/layouts";
import { statsByToken, type KeyStat } from "@/store";
import { confidence, weakByConfidence } from "./confidence";
import { keyOrder } from "./key-order";
import { focusKey, keyStates, openCount, readyToOpen, type KeyState } from "./key-path";

function stat(fields: Partial<KeyStat> & { token?: string }): KeyStat {
  const token = fields.token ?? "k";
  return { id: `1|remington|${token}`, profileId: 1, layout: "remington", token, hit: 0, miss: 0, n: 0, ...fields };
}

describe("confidence", () => {
  it.each([
    ["at the target with 0.95 accuracy", { ema: 600, n: 12, acc: 0.95 }, 1],
    ["at half the target speed", { ema: 1200, n: 12, acc: 0.95 }, 0.5],
    ["faster than the target", { ema: 400, n: 12, acc: 0.9 }, (1.5 * 0.9) / 0.95],
    ["capped at 1.5 times the target", { ema: 100, n: 40, acc: 1 }, 1.5],
    ["with fewer than 12 samples", { ema: 300, n: 11, acc: 1 }, 0],
    ["without a smoothed time", { n: 30, acc: 1 }, 0],
    ["with a smoothed time of 0", { ema: 0, n: 30, acc: 1 }, 0],
    ["from hits and misses when acc is absent", { ema: 600, n: 12, hit: 19, miss: 1 }, 1],
    ["with a present accuracy of 0", { ema: 600, n: 12, acc: 0, hit: 20 }, 0],
    ["with no presses and no acc", { ema: 600, n: 12 }, 0],
  ])("is right %s", (_name, fields, want) => {
    expect(confidence(stat(fields), 20)).toBeCloseTo(want, 10);
  });

  it("is 0 without a statistics row", () => {
    expect(confidence(undefined, 20)).toBe(0);
    expect(confidence(null, 40)).toBe(0);
  });

  it("measures against the target", () => {
    expect(confidence(stat({ ema: 400, n: 12, acc: 1 }), 30)).toBe(1);
    expect(confidence(stat({ ema: 400, n: 12, acc: 1 }), 40)).toBe(0.75);
  });
});

describe("weak keys", () => {
  const rows = [
    stat({ token: "a", hit: 9, miss: 1 }), // no timing: 0.99 × 0.9 / 0.95
    stat({ token: "b", hit: 30 }), // no timing: 0.99
    stat({ token: "c", hit: 2 }), // too few presses
    stat({ token: " ", hit: 1, miss: 9 }), // never the space
    stat({ token: "d", hit: 20, ema: 1200, n: 3, acc: 0.95 }), // sample rule waived: 0.5
    stat({ token: "e", hit: 20, ema: 500, n: 30, acc: 1 }), // reached
    stat({ token: "f", hit: 20, ema: 1200, n: 30, acc: 0.95 }), // 0.5, after d
  ];

  it("orders the keys below the target, weakest first, ties in input order", () => {
    expect(weakByConfidence(rows, 20)).toEqual(["d", "f", "a", "b"]);
    expect(weakByConfidence(rows, 20, 2)).toEqual(["d", "f"]);
  });
});

const states = (confs: number[], open = confs.length): KeyState[] =>
  confs.map((conf, i) => ({ token: `t${i}`, out: `t${i}`, conf, open: i < open }));

describe("opening and focus", () => {
  it.each([
    [[1.2, 0, 0.7, 0], "t3"],
    [[1.2, 0.7, 0.4, 0.4], "t2"],
    [[0, 1, 1], "t0"],
    [[1.5, 1.1], "t1"],
  ])("focuses %j on %s", (confs, want) => {
    expect(focusKey(states(confs))).toBe(want);
  });

  it("looks at open keys only", () => {
    expect(focusKey(states([0.5, 0.9, 0], 2))).toBe("t0");
    expect(focusKey(states([0, 0], 0))).toBeNull();
  });

  it("opens a key only when one is closed and every open key has reached the target", () => {
    expect(readyToOpen(states([1, 1.2, 0], 2))).toBe(true);
    expect(readyToOpen(states([1, 0.99, 0], 2))).toBe(false);
    expect(readyToOpen(states([1, 1.2, 1.5]))).toBe(false);
  });
});

describe("key order and open keys", () => {
  it("starts with the most used keys", () => {
    expect(keyOrder(LAYOUTS.remington).slice(0, 6)).toEqual(["k", "s", "j", "d", "h", "u"]);
    expect(keyOrder(LAYOUTS.english).slice(0, 6)).toEqual(["e", "a", "t", "r", "s", "o"]);
    expect(keyOrder(LAYOUTS.remington)).toBe(keyOrder(LAYOUTS.remington));
  });

  it("holds each key once and no space, with the text's punctuation and capitals", () => {
    for (const layout of Object.values(LAYOUTS)) {
      const order = keyOrder(layout);
      expect(new Set(order).size).toBe(order.length);
      expect(order).not.toContain(" ");
      for (const t of order) expect(layout.map[t]).toBeDefined();
    }
    const en = keyOrder(LAYOUTS.english);
    expect(en.filter((t) => /^[A-Z]$/.test(t)).sort().join("")).toBe("ACDEFGHIJKLOPRSTUW");
    expect(en).toContain(".");
    expect(en).toContain(",");
    expect(keyOrder(LAYOUTS.remington)).toContain("A"); // the danda
  });

  const english = keyOrder(LAYOUTS.english).length;
  it.each([
    ["no profile", undefined, "remington", 6],
    ["a fresh profile", {}, "english", 6],
    ["keysOpen 3", { keysOpen: { english: 3 } }, "english", 6],
    ["keysOpen 0", { keysOpen: { english: 0 } }, "english", 6],
    ["keysOpen 100", { keysOpen: { english: 100 } }, "english", english],
    ["keysOpen 12", { keysOpen: { english: 12 } }, "english", 12],
    ["keysOpen of another layout", { keysOpen: { remington: 12 } }, "english", 6],
    ["path step 1", { path: { remington: 1 } }, "remington", 6],
    ["path step 0", { path: { english: 0 } }, "english", 6],
    ["keysOpen ahead of the path", { keysOpen: { english: 9 }, path: { english: 23 } }, "english", 9],
    ["path step 23", { path: { english: 23 } }, "english", english],
    ["path step 40", { path: { english: 40 } }, "english", english],
    ["keysOpen NaN, then the path", { keysOpen: { english: Number.NaN }, path: { english: 23 } }, "english", english],
    ["keysOpen Infinity", { keysOpen: { english: Number.POSITIVE_INFINITY } }, "english", 6],
    ["keysOpen as text", { keysOpen: { english: "12" as unknown as number } }, "english", 6],
    ["path step NaN", { path: { english: Number.NaN } }, "english", 6],
    ["path step Infinity", { path: { english: Number.POSITIVE_INFINITY } }, "english", 6],
  ] as const)("%s gives %s %i keys", (_name, profile, id, want) => {
    expect(openCount(profile, LAYOUTS[id])).toBe(want);
  });

  it("counts the keys of the older path's steps that are on the key order", () => {
    // Steps 0 to 5 allow f j d k s l a ; g h ' r u.
    const order = keyOrder(LAYOUTS.english);
    const want = order.filter((t) => "fjdksla;gh'ru".includes(t)).length;
    expect(openCount({ path: { english: 5 } }, LAYOUTS.english)).toBe(Math.max(6, want));
  });

  it("gives one state per key in key order, with its statistics and confidence", () => {
    const layout = LAYOUTS.remington;
    const rows = [stat({ token: "k", ema: 600, n: 12, acc: 0.95 }), stat({ token: "s", ema: 1200, n: 12, acc: 0.95 })];
    for (const stats of [statsByToken(rows), { k: rows[0], s: rows[1] }]) {
      const list = keyStates(layout, 6, stats, 20);
      expect(list.map((s) => s.token)).toEqual(keyOrder(layout));
      expect(list[0]).toMatchObject({ token: "k", out: "ा", conf: 1, stat: rows[0], open: true });
      expect(list[1].conf).toBe(0.5);
      expect(list[2]).toMatchObject({ conf: 0, stat: undefined, open: true });
      expect(list.filter((s) => s.open)).toHaveLength(6);
      expect(focusKey(list)).toBe("u");
    }
    expect(keyStates(layout, Number.POSITIVE_INFINITY, new Map(), 20).every((s) => s.open)).toBe(true);
  });
});
