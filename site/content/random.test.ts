import { afterEach, describe, expect, it, vi } from "vitest";
import { pick, randomIndex, randomInt, shuffle } from "./random";

/** Makes Math.random answer from a function of the call number. */
function answers(f: (call: number) => number) {
  let call = 0;
  vi.spyOn(Math, "random").mockImplementation(() => f(call++));
}

afterEach(() => vi.restoreAllMocks());

const sorted = (xs: number[]) => [...xs].sort((a, b) => a - b);

describe("shuffle", () => {
  const list = Array.from({ length: 37 }, (_, i) => i);

  it.each([
    ["always first", () => 0],
    ["always second", () => 0.999],
    ["alternating", (c: number) => (c % 2 ? 0.9 : 0.1)],
    ["every third", (c: number) => (c % 3 === 0 ? 0.99 : 0)],
    ["exactly even", () => 0.5],
  ])("gives a permutation when the comparisons answer %s", (_name, f) => {
    answers(f);
    const out = shuffle(list);
    expect(out).toHaveLength(list.length);
    expect(sorted(out)).toEqual(list);
  });

  it("keeps the order when every comparison says the two are in order, and leaves its input alone", () => {
    answers(() => 0.5);
    const input = [3, 1, 2];
    expect(shuffle(input)).toEqual([3, 1, 2]);
    expect(input).toEqual([3, 1, 2]);
  });

  it("reorders with real random answers", () => {
    const seen = new Set(Array.from({ length: 30 }, () => shuffle(list).join()));
    expect(seen.size).toBeGreaterThan(1);
  });
});

describe("draws", () => {
  it.each([0, 0.5, 0.9999999, 1, -0.2, Number.NaN])("stay in range when the source answers %s", (x) => {
    vi.spyOn(Math, "random").mockReturnValue(x);
    expect(randomIndex(4)).toBeGreaterThanOrEqual(0);
    expect(randomIndex(4)).toBeLessThan(4);
    expect(["a", "b", "c"]).toContain(pick(["a", "b", "c"]));
    const n = randomInt(10, 990);
    expect(n >= 10 && n <= 999).toBe(true);
  });

  it("take the draw times the span, rounded down", () => {
    vi.spyOn(Math, "random").mockReturnValue(0.5);
    expect(randomInt(3, 3)).toBe(4);
    expect(randomInt(1, 9999)).toBe(5000);
  });
});
