import { describe, expect, it } from "vitest";
import { ALL_LAYOUTS, LAYOUTS } from "@/layouts";
import {
  KEYGAME_SETS,
  beatsBest,
  drawTarget,
  gameResult,
  heatStep,
  meanMs,
  poolFor,
  reactionHeat,
  resultLine,
  resultPose,
  slowestLine,
  targetGlyph,
} from "./keyGame";

describe("key sets and pools", () => {
  it("holds 11, 33 and 66 single-character tokens", () => {
    expect(KEYGAME_SETS.map((s) => [s.name, s.keys.length])).toEqual([
      ["home row", 11],
      ["all letters", 33],
      ["with shift", 66],
    ]);
    expect(KEYGAME_SETS[2].keys.slice(33)).toBe('ASDFGHJKL:"QWERTYUIOP{}ZXCVBNM<>?');
  });

  it.each(ALL_LAYOUTS.flatMap((id) => [0, 1, 2].map((set) => [id, set, id === "macqwerty" && set === 2 ? 65 : [11, 33, 66][set]] as const)))(
    "%s, set %i: %i tokens",
    (id, set, size) => {
      const pool = poolFor(LAYOUTS[id], set);
      expect(pool).toHaveLength(size);
      if (id === "macqwerty") expect(pool).not.toContain("V");
    },
  );

  it("leaves out tokens whose text is missing or only white space", () => {
    const layout = { ...LAYOUTS.english, map: { a: "x", s: " ", d: "" } };
    expect(poolFor(layout, 0)).toEqual(["a"]);
  });
});

describe("drawing targets", () => {
  it("never repeats the token just answered, drawing again until it differs", () => {
    const draws = [0.5, 0.5, 0.5, 0.1];
    const random = () => draws.shift()!;
    expect(drawTarget(["a", "b", "c"], "b", random)).toBe("a");
    expect(draws).toEqual([]);
  });

  it("draws every token of the pool over many games, and no two in a row alike", () => {
    const pool = poolFor(LAYOUTS.remington, 0);
    const seen = new Set<string>();
    let previous: string | null = null;
    for (let i = 0; i < 2000; i++) {
      const t = drawTarget(pool, previous);
      expect(t).not.toBe(previous);
      seen.add(t);
      previous = t;
    }
    expect(seen.size).toBe(pool.length);
  });

  it("repeats a pool's only token", () => {
    expect(drawTarget(["a"], "a", () => 0.3)).toBe("a");
  });
});

describe("end of a game", () => {
  const thirty = (ms: number) => new Map([["a", Array(30).fill(ms)]]);

  it.each([
    [0, 100],
    [10, 75],
    [1, 97], // 96.77
    [4, 88], // 88.24
    [90, 25],
    [2, 94], // 93.75 rounds to 94
    [50, 38], // 37.5: an exact half goes up
  ])("30 right and %i wrong give %i%% first-try accuracy", (wrong, accuracy) => {
    expect(gameResult(thirty(500), wrong).accuracy).toBe(accuracy);
  });

  it("takes the mean of all thirty times, halves upward, without floating-point drift", () => {
    expect(meanMs([699, 700])).toBe(700); // 699.5
    expect(meanMs([0.1, 0.2, 0.2])).toBe(0);
    expect(meanMs([1000.5])).toBe(1001);
    expect(meanMs([899.4, 899.6])).toBe(900);
    // 0.1 + 0.2 is 0.30000000000000004 in floating point; the half of 699.5 must not slip.
    expect(meanMs([699.1, 699.2, 700.2])).toBe(700); // 699.5 exactly
    expect(meanMs(Array(30).fill(849.5))).toBe(850);
  });

  it("lists keys slowest first, equal means in first-answered order", () => {
    const times = new Map([
      ["a", [500, 600]],
      ["s", [1200]],
      ["d", [550]],
      ["f", [2000.4, 2000.6]],
    ]);
    const r = gameResult(times, 0);
    expect(r.perKey).toEqual([
      { t: "f", ms: 2001 },
      { t: "s", ms: 1200 },
      { t: "a", ms: 550 },
      { t: "d", ms: 550 },
    ]);
    expect(r.avg).toBe(1142); // 6851.4 / 6 = 1141.9
  });

  it.each([
    [0, 0],
    [699, 0],
    [700, 1],
    [999, 1],
    [1000, 2],
    [1399, 2],
    [1400, 3],
    [1999, 3],
    [2000, 4],
    [5000, 4],
  ])("a mean of %i ms is heat step %i", (ms, step) => {
    expect(heatStep(ms)).toBe(step);
  });

  it("shades by the rounded mean: 699.5 ms is 700 and step 1", () => {
    const { perKey } = gameResult(new Map([["k", [699, 700]]]), 0);
    expect(reactionHeat(LAYOUTS.remington, perKey, "AltGr")).toEqual({ k: { step: 1, label: "ा k: 700 ms" } });
  });

  it("labels shifted keys by their chord and keys them by token, so only unshifted ones shade a key", () => {
    const heat = reactionHeat(
      LAYOUTS.inscript,
      [
        { t: "A", ms: 2100 },
        { t: "a", ms: 400 },
      ],
      "⌥",
    );
    expect(heat).toEqual({ A: { step: 4, label: "ओ ⇧ a: 2100 ms" }, a: { step: 0, label: "ो a: 400 ms" } });
  });

  it("shows the slowest five with their glyphs", () => {
    const perKey = [..."asdfgh"].map((t, i) => ({ t, ms: 1000 - i }));
    expect(slowestLine(LAYOUTS.english, perKey)).toBe("Slowest: a (1000 ms), s (999 ms), d (998 ms), f (997 ms), g (996 ms)");
  });

  it.each([
    [900, "/brand/poses/excited.webp"],
    [899, "/brand/poses/winner.webp"],
  ])("a mean of %i ms shows %s", (avg, pose) => {
    expect(resultPose(avg)).toBe(pose);
  });
});

describe("best times", () => {
  it("a first game sets the best; an equal one does not replace it; a lower one does", () => {
    expect(beatsBest(850, null)).toBe(true);
    expect(beatsBest(900, 850)).toBe(false);
    expect(beatsBest(850, 850)).toBe(false);
    expect(beatsBest(849, 850)).toBe(true);
  });

  it.each([
    [850, null, "100% first-try accuracy"],
    [900, 850, "100% first-try accuracy · best 850 ms"],
    [850, 850, "100% first-try accuracy · best 850 ms"],
    [849, 850, "100% first-try accuracy · new best (was 850 ms)"],
  ])("a game of %i ms against a best of %s reads %s", (avg, previous, line) => {
    expect(resultLine({ avg, perKey: [], accuracy: 100 }, previous)).toBe(line);
  });
});

describe("target glyphs", () => {
  it.each([
    ["remington", "k", "◌ा"],
    ["remington", "a", "◌ं"],
    ["remington", "d", "क"],
    ["inscript", "d", "◌्"],
    ["inscript", "]", "◌़"],
    ["english", "a", "a"],
  ] as const)("%s %s is drawn %s", (id, token, glyph) => {
    expect(targetGlyph(LAYOUTS[id], token)).toBe(glyph);
  });
});
