import { describe, expect, it } from "vitest";
import { LAYOUTS, type LayoutId } from "@/layouts";
import { bank } from "./bank";
import { makeTest } from "./make-test";
import { specialSets, specialWords } from "./special-sets";

const sizes = (id: LayoutId) => specialSets(LAYOUTS[id]).map((s) => [s.name, s.items.length]);
const item = (id: LayoutId, set: number, text: string) => specialSets(LAYOUTS[id])[set].items.find((i) => i.text === text);

describe("special sets", () => {
  it.each([
    ["remington", [["One-key conjuncts", 14], ["Half letters", 20], ["Signs & combinations", 24], ["Numbers & punctuation", 18]]],
    ["inscript", [["One-key conjuncts", 8], ["Half letters", 12], ["Signs & combinations", 24], ["Numbers & punctuation", 6]]],
    ["macqwerty", [["One-key conjuncts", 8], ["Half letters", 12], ["Signs & combinations", 25], ["Numbers & punctuation", 22]]],
    ["english", [["Capitals", 26], ["Punctuation & numbers", 22]]],
  ] as const)("on %s", (id, want) => {
    expect(sizes(id)).toEqual(want);
    expect(specialSets(LAYOUTS[id])).toBe(specialSets(LAYOUTS[id]));
  });

  it("name the one key that types a whole text", () => {
    expect(item("macqwerty", 3, "1")?.keys).toEqual(["⌥1"]);
    expect(item("inscript", 0, "क्ष")?.keys).toEqual(["&"]);
    expect(item("remington", 2, "ँ")?.keys).toEqual(["⌥,"]);
    expect(item("remington", 2, "ड़")?.keys).toEqual(["⌥c"]);
    expect(item("english", 0, "Q")?.keys).toEqual(["Q"]);
    // Without a key of its own, a text is spelt by the encoder.
    expect(item("inscript", 2, "कृ")?.keys).toEqual(LAYOUTS.inscript.encode("कृ"));
  });

  it("leave out what the layout cannot type", () => {
    expect(item("remington", 2, "ॐ")).toBeUndefined();
    expect(item("inscript", 2, "ॐ")).toBeUndefined();
    expect(specialSets(LAYOUTS.inscript)[3].items.map((i) => i.text)).toEqual(["।", ",", ".", "-", "(", ")"]);
    expect(specialSets(LAYOUTS.inscript)[1].items.map((i) => i.text)).not.toContain("र्");
    expect(new Set(specialSets(LAYOUTS.inscript)[0].items.map((i) => i.text))).toEqual(
      new Set(["स्त", "त्र", "क्ष", "प्र", "द्य", "श्र", "द्ध", "ज्ञ"]),
    );
  });

  it("rank conjuncts by how many bank words hold them", () => {
    const words = bank(LAYOUTS.remington).words;
    const counts = specialSets(LAYOUTS.remington)[0].items.map((i) => words.filter((w) => w.includes(i.text)).length);
    expect(counts.every((n) => n > 0)).toBe(true);
    expect([...counts].sort((a, b) => b - a)).toEqual(counts);
  });
});

describe("special words", () => {
  it("practise capitals and marks on English", () => {
    const capitals = specialWords(LAYOUTS.english, 0, 50);
    expect(capitals).toHaveLength(50);
    for (const w of capitals) expect(w).toMatch(/^[A-Z][a-z]*$/);
    const marks = specialWords(LAYOUTS.english, 1, 400);
    for (const w of marks) expect(w).toMatch(/^(\d+|\d+\/\d+\/2026|\d+-\d+|\([a-z]+\)|[a-z]+[,.;:?!]|[A-Za-z]+'[a-z]+|[a-z]+(-[a-z]+)+)$/);
    expect(marks).toEqual(expect.arrayContaining([expect.stringMatching(/\/2026$/), expect.stringMatching(/'/)]));
  });

  it("practise a Hindi set's items in every word", () => {
    for (const id of ["remington", "inscript", "macqwerty"] as const) {
      for (const set of [0, 1, 2]) {
        const texts = specialSets(LAYOUTS[id])[set].items.map((i) => i.text);
        const words = specialWords(LAYOUTS[id], set, 40);
        expect(words).toHaveLength(40);
        for (const w of words) expect(texts.some((t) => w.includes(t))).toBe(true);
      }
    }
  });

  it("mix numbers, dates and punctuated words on the Hindi number set", () => {
    const words = specialWords(LAYOUTS.macqwerty, 3, 300);
    expect(words).toHaveLength(300);
    for (const w of words) expect(w).toMatch(/^(\d+|\d+\/\d+\/2026|\d+–\d+|\d+\+|[^\d\s]+[।,?])$/);
  });

  it("use the first set for an unknown step", () => {
    const words = makeTest({ layoutId: "english", source: "special", lesson: 0, step: 9, count: 20 }).words;
    for (const w of words) expect(w).toMatch(/^[A-Z]/);
  });
});
