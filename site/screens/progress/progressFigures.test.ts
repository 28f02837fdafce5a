import { describe, expect, it } from "vitest";
import { LAYOUTS } from "@/layouts";
import type { ResultRecord } from "@/store";
import {
  chartPoints,
  heatKey,
  heatStep,
  knownLayout,
  meanRounded,
  missHeat,
  missPercent,
  progressTotals,
  recentRow,
  recentRows,
  worstKeys,
} from "./progressFigures";

const english = LAYOUTS.english;
const remington = LAYOUTS.remington;

function result(i: number, over: Partial<ResultRecord> = {}): ResultRecord {
  return {
    id: i, profileId: 1, ts: Date.UTC(2026, 0, 1) + i * 60_000, layout: "english", kind: "practice", source: "words",
    test: "words 25", lesson: null, secs: 60, netWpm: 20, grossWpm: 22, accuracy: 95, kdph: 6000, words: 25,
    correctWords: 24, keystrokes: 120, errors: 2, marks: null, consistency: 80, ...over,
  };
}

const stat = (token: string, hit: number, miss: number) => ({ token, hit, miss });

describe("progress totals", () => {
  it("is all zero without results", () => {
    expect(progressTotals([])).toEqual({ tests: 0, best: 0, avg10: 0, acc10: 0, minutes: 0 });
  });

  it("averages only the newest 10 and rounds exact halves upward", () => {
    // 12 results: the two oldest are fast and inaccurate and must not count.
    const accs = [99, 99, 99, 99, 99, 94, 94, 94, 94, 94]; // mean 96.5 exactly
    const rs = [
      result(1, { netWpm: 90, accuracy: 10, secs: 45 }),
      result(2, { netWpm: 91, accuracy: 10, secs: 45 }),
      ...accs.map((accuracy, i) => result(3 + i, { accuracy, netWpm: i < 5 ? 30 : 31, secs: 60 })),
    ];
    expect(progressTotals(rs)).toEqual({ tests: 12, best: 91, avg10: 31, acc10: 97, minutes: 12 });
  });

  it.each([
    [[96.4, 96.5], 96], // 96.45
    [[96.5, 96.6], 97], // 96.55
    [[97.1, 97.2, 97.2], 97], // 97.1666…
    [[0.1, 0.2], 0], // 0.15
    [[89.5], 90],
  ])("mean of %j accuracies shows %i", (values, shown) => {
    expect(meanRounded(values)).toBe(shown);
  });

  it.each([
    [[30], 1], // 30 s is half a minute: rounds up
    [[29], 0],
    [[89, 1], 2], // 1.5 min
    [[60, 60, 29], 2],
  ])("time typed of %j seconds is %i min", (secs, minutes) => {
    expect(progressTotals(secs.map((s, i) => result(i, { secs: s }))).minutes).toBe(minutes);
  });

  it.each([
    [23, 40, 58],
    [1, 8, 13], // 12.5
    [1, 3, 33],
    [2, 3, 67],
    [0, 5, 0],
    [5, 5, 100],
  ])("%i misses in %i presses is %i%%", (miss, presses, pct) => {
    expect(missPercent(miss, presses)).toBe(pct);
  });
});

describe("chart points", () => {
  it.each([
    [1, 1, "#1", "#1"],
    [30, 30, "#1", "#30"],
    [45, 30, "#16", "#45"],
  ])("%i results give %i points labelled %s to %s", (n, k, first, last) => {
    const rs = Array.from({ length: n }, (_, i) => result(i + 1, { netWpm: i + 1, accuracy: 50 + i / 10 }));
    const pts = chartPoints(rs);
    expect(pts.labels).toHaveLength(k);
    expect(pts.labels[0]).toBe(first);
    expect(pts.labels.at(-1)).toBe(last);
    // Oldest first, values of the same tests as the labels.
    expect(pts.net[0]).toBe(Number(first.slice(1)));
    expect(pts.net.at(-1)).toBe(n);
    expect(pts.accuracy.at(-1)).toBe(50 + (n - 1) / 10);
  });
});

describe("miss-rate heat map", () => {
  it.each([
    [0, 100, 0],
    [1, 51, 0], // 0.0196
    [2, 100, 1], // exactly 0.02
    [5, 100, 2], // exactly 0.05
    [1, 10, 3], // exactly 0.1
    [199, 1000, 3],
    [1, 5, 4], // exactly 0.2
    [7, 7, 4], // exactly 1.0
  ])("%i misses in %i presses is step %i", (miss, presses, step) => {
    expect(heatStep(miss, presses)).toBe(step);
  });

  it.each([
    ["!", "1"], ["~", "`"], ["?", "/"], ['"', "'"], ["|", "\\"], ["+", "="], ["_", "-"],
    ["A", "a"], ["Q", "q"], ["a", "a"], ["5", "5"], [";", ";"], [" ", " "],
  ])("token %j shades the key %j", (token, key) => {
    expect(heatKey(token)).toBe(key);
  });

  it("skips Alt chords and keys under 3 presses", () => {
    const heat = missHeat([stat("⌥a", 0, 9), stat("j", 0, 2), stat("k", 2, 1)], english, "AltGr");
    expect(Object.keys(heat)).toEqual(["k"]);
    expect(heat.k).toEqual({ step: 4, label: "k (k): 33% missed of 3" });
  });

  it("folds capitals onto their key; a higher step wins, an equal step keeps the first label", () => {
    // Query order is by token code units: "A" comes before "a".
    const higher = missHeat([stat("A", 9, 1), stat("a", 99, 1)], english, "AltGr");
    expect(higher.a).toEqual({ step: 3, label: "A (⇧ a): 10% missed of 10" });
    const later = missHeat([stat("A", 99, 1), stat("a", 9, 1)], english, "AltGr");
    expect(later.a).toEqual({ step: 3, label: "a (a): 10% missed of 10" });
    const tie = missHeat([stat("A", 18, 2), stat("a", 9, 1)], english, "AltGr");
    expect(tie.a.label).toBe("A (⇧ a): 10% missed of 20");
  });

  it("puts a shifted symbol on its key with the layout's output and the chord", () => {
    const heat = missHeat([stat("!", 15, 5)], remington, "AltGr");
    expect(heat["1"]).toEqual({ step: 4, label: `${remington.map["!"]} (⇧ 1): 25% missed of 20` });
    expect(missHeat([stat("!", 15, 5)], english, "⌥")["1"].label).toBe("! (⇧ 1): 25% missed of 20");
  });

  it("labels a token the layout does not map with the token itself", () => {
    const token = Object.keys(english.map).includes("`") ? "\u00a7" : "`";
    expect(missHeat([stat(token, 0, 3)], english, "AltGr")[heatKey(token)].label).toMatch(new RegExp(`^${token} \\(`));
  });
});

describe("worst keys", () => {
  it("ranks by rate, keeps query order on ties, lists unmissed keys last and keeps 8", () => {
    const rows = worstKeys(
      [stat("a", 10, 0), stat("b", 3, 1), stat("c", 3, 0), stat("d", 2, 2), stat("e", 3, 1), stat("f", 50, 0), stat("g", 1, 1)],
      english,
      "AltGr",
    );
    expect(rows.map((r) => [r.token, r.percent])).toEqual([
      ["d", 50], ["b", 25], ["e", 25], ["a", 0], ["c", 0], ["f", 0],
    ]);
    const many = worstKeys("abcdefghij".split("").map((t, i) => stat(t, 10, i)), english, "AltGr");
    expect(many.map((r) => r.token)).toEqual("jihgfedc".split(""));
  });

  it("counts Alt chords and the space bar, with the glyph blank where the layout has none", () => {
    const rows = worstKeys([stat("⌥q", 1, 9), stat(" ", 5, 5)], english, "⌥");
    expect(rows[0]).toMatchObject({ token: "⌥q", chord: "⌥ q", percent: 90 });
    expect(rows[0].out).toBe(english.map["⌥q"] ?? "");
    expect(rows[1]).toMatchObject({ token: " ", chord: "space", percent: 50 });
  });
});

describe("recent tests table", () => {
  it("writes one row in en-IN with the stored figures", () => {
    const ts = new Date(2026, 8, 3, 9, 5).getTime();
    const row = recentRow(result(7, { ts, test: "sentences 30", netWpm: 31, grossWpm: 35, accuracy: 96.5, kdph: 1234567, marks: 12.5 }));
    expect(row).toEqual({
      key: 7,
      when: new Intl.DateTimeFormat("en-IN", { day: "numeric", month: "short", hour: "2-digit", minute: "2-digit" }).format(ts),
      test: "sentences 30", net: 31, raw: 35, accuracy: "96.5%", kdph: "12,34,567", marks: "12.50",
    });
    expect(row.when).toMatch(/^3 Sept?,? 09:05/);
  });

  it.each([
    [97, null, "97%", "–"],
    [100, 0, "100%", "0.00"],
    [88.2, 7, "88.2%", "7.00"],
  ])("accuracy %d and marks %j show %s and %s", (accuracy, marks, acc, m) => {
    const row = recentRow(result(1, { accuracy, marks }));
    expect([row.accuracy, row.marks]).toEqual([acc, m]);
  });

  it("lists the newest 25, newest first", () => {
    const rows = recentRows(Array.from({ length: 45 }, (_, i) => result(i + 1)));
    expect(rows).toHaveLength(25);
    expect(rows[0].key).toBe(45);
    expect(rows.at(-1)!.key).toBe(21);
  });
});

describe("stored layout ids", () => {
  it.each([
    ["inscript", "inscript"],
    ["english", "english"],
    ["dvorak", "remington"],
    [undefined, "remington"],
    [7, "remington"],
    ["toString", "remington"],
  ])("%j reads as %s", (stored, id) => {
    expect(knownLayout(stored)).toBe(id);
  });
});
