import { describe, expect, it } from "vitest";
import { ENGLISH_PASSAGES } from "./data/english-passages";
import { ENGLISH_SENTENCES } from "./data/english-sentences";
import { HINDI_PASSAGES } from "./data/hindi-passages";
import { HINDI_SENTENCES } from "./data/hindi-sentences";

const words = (s: string) => s.split(" ");
const total = (texts: readonly string[]) => texts.reduce((n, s) => n + words(s).length, 0);
const sentenceCount = (text: string) => (text.match(/[.।]/g) ?? []).length;

describe("sentences", () => {
  it("are 24 short Hindi sentences closed by the danda, one with a comma", () => {
    expect(HINDI_SENTENCES).toHaveLength(24);
    expect(total(HINDI_SENTENCES)).toBe(124);
    for (const s of HINDI_SENTENCES) {
      expect(words(s).length).toBeGreaterThanOrEqual(3);
      expect(words(s).length).toBeLessThanOrEqual(7);
      expect(s).toMatch(/^[\u0900-\u0963\u0970-\u097F, ]+।$/);
      expect(s.normalize("NFC")).toBe(s);
    }
    expect(HINDI_SENTENCES.filter((s) => s.includes(","))).toHaveLength(1);
  });

  it("are 20 English sentences with capitals, full stops and two commas", () => {
    expect(ENGLISH_SENTENCES).toHaveLength(20);
    expect(total(ENGLISH_SENTENCES)).toBe(141);
    for (const s of ENGLISH_SENTENCES) {
      expect(words(s).length).toBeGreaterThanOrEqual(5);
      expect(words(s).length).toBeLessThanOrEqual(9);
      expect(s).toMatch(/^[A-Z][A-Za-z, ]*[a-z]\.$/);
    }
    expect(ENGLISH_SENTENCES.filter((s) => s.includes(","))).toHaveLength(2);
    // Five name a place or a day.
    expect(ENGLISH_SENTENCES.filter((s) => / [A-Z]/.test(s) || /^(Jaipur|Udaipur|Jodhpur) /.test(s))).toHaveLength(5);
  });
});

describe("passages", () => {
  it.each(
    ENGLISH_PASSAGES.map((p, i) => [p.title, p, [[127, 7], [122, 7], [125, 7], [109, 7], [124, 6], [108, 6]][i]] as const),
  )("English %s", (_title, p, [wordCount, sentences]) => {
    expect(words(p.text)).toHaveLength(wordCount);
    expect(sentenceCount(p.text)).toBe(sentences);
    expect(p.text).toMatch(/^[A-Za-z,.]+( [A-Za-z,.]+)*$/);
    expect(p.text.endsWith(".")).toBe(true);
  });

  it.each(
    HINDI_PASSAGES.map((p, i) => [p.title, p, [[97, 6], [93, 6], [101, 6], [93, 6], [94, 6], [84, 6]][i]] as const),
  )("Hindi %s", (_title, p, [wordCount, sentences]) => {
    expect(words(p.text)).toHaveLength(wordCount);
    expect(sentenceCount(p.text)).toBe(sentences);
    expect(p.text).toMatch(/^[\u0900-\u0964\u0970-\u097F,]+( [\u0900-\u0964\u0970-\u097F,]+)*।$/);
    expect(p.text.normalize("NFC")).toBe(p.text);
  });

  it("carry the titles in order", () => {
    expect(ENGLISH_PASSAGES.map((p) => p.title)).toEqual([
      "Computers in Public Offices",
      "The Land of Rajasthan",
      "Saving Water",
      "The Value of Education",
      "Health and Daily Habits",
      "Indian Railways",
    ]);
    expect(HINDI_PASSAGES.map((p) => p.title)).toEqual([
      "राजस्थान",
      "कंप्यूटर और कार्यालय",
      "जल संरक्षण",
      "शिक्षा का महत्व",
      "भारतीय रेल",
      "स्वास्थ्य",
    ]);
  });

  it("and the sentences use exactly the eighteen English capitals", () => {
    const text = [...ENGLISH_SENTENCES, ...ENGLISH_PASSAGES.map((p) => p.text)].join(" ");
    expect([...new Set(text.match(/[A-Z]/g))].sort().join("")).toBe("ACDEFGHIJKLOPRSTUW");
  });
});
