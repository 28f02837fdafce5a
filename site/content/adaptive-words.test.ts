import { describe, expect, it, vi } from "vitest";
import { LAYOUTS } from "@/layouts";

// Fixed lists stand in for the random ones so the focus rule can be watched place by place.
const practised = vi.hoisted(() => ({ list: [] as string[], madeUp: null as string | null }));
vi.mock("./practise-keys", async (original) => ({
  ...(await original<typeof import("./practise-keys")>()),
  practiseKeys: () => [...practised.list],
}));
vi.mock("./made-up-words", async (original) => ({
  ...(await original<typeof import("./made-up-words")>()),
  madeUpWord: () => practised.madeUp,
}));

const { adaptiveWords } = await import("./adaptive-words");
const { keyOrder } = await import("./key-order");

describe("key-path words on a small pool", () => {
  // Two open English keys, e and a: the pool holds "a" alone, under 8 words.
  const [e, a] = keyOrder(LAYOUTS.english);

  it("puts made-up words at every third place until a third of the list holds the focus key", () => {
    practised.list = Array(25).fill("ee");
    practised.madeUp = "aea";
    const words = adaptiveWords("english", 2, a, 25);
    const replaced = words.flatMap((w, i) => (w === "aea" ? [i] : []));
    expect(replaced).toEqual([0, 3, 6, 9, 12, 15, 18, 21, 24]);
  });

  it("stops as soon as enough words hold the focus key", () => {
    practised.list = Array(25).fill("ee");
    for (const i of [1, 2, 4, 5]) practised.list[i] = "a";
    practised.madeUp = "aa";
    const words = adaptiveWords("english", 2, a, 25);
    expect(words.flatMap((w, i) => (w === "aa" ? [i] : []))).toEqual([0, 3, 6, 9, 12]);
  });

  it("keeps the word when no made-up word can be formed, and a made-up word need not hold the focus", () => {
    practised.list = Array(10).fill("ee");
    practised.madeUp = null;
    expect(adaptiveWords("english", 2, a, 10)).toEqual(Array(10).fill("ee"));
    practised.madeUp = "eee";
    expect(adaptiveWords("english", 2, a, 10).filter((w) => w === "eee")).toHaveLength(4);
  });

  it("leaves the list alone without a focus key", () => {
    practised.list = Array(6).fill("ee");
    practised.madeUp = "aa";
    expect(adaptiveWords("english", 2, null, 6)).toEqual(Array(6).fill("ee"));
    expect(e).toBe("e");
  });
});
