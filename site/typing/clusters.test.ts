import { describe, expect, it } from "vitest";
import { clustersOf, markCluster } from "./clusters";

describe("grapheme clusters", () => {
  it("splits Devanagari into user-perceived characters with code-point offsets", () => {
    expect(clustersOf("किताब").map((c) => [c.text, c.s, c.e])).toEqual([
      ["कि", 0, 2],
      ["ता", 2, 4],
      ["ब", 4, 5],
    ]);
  });

  it.each([
    ["की wanted, कि typed: the whole cluster is bad", "की", "कि", "g--bad"],
    ["only क of की typed: partly typed", "की", "क", "g--part"],
    ["the cluster typed right", "की", "की", "g--ok"],
    ["a wrong start inside the cluster", "की", "ख", "g--bad"],
    ["nothing typed yet", "की", "", ""],
  ])("%s", (_name, word, typed, mark) => {
    expect(markCluster(clustersOf(word)[0], Array.from(typed))).toBe(mark);
  });

  it("leaves clusters after the typed text unmarked", () => {
    const [, second] = clustersOf("ab");
    expect(markCluster(second, ["a"])).toBe("");
    expect(markCluster(second, null)).toBe("");
  });
});
