import { describe, expect, it } from "vitest";
import { EXAMS, estimatedMarks, examBySlug, marksCap, qualifies, wordsToQualify, type ExamProfile } from "./exams";

const [hindi, english, highCourt] = EXAMS;

describe("exam profiles", () => {
  it("lists the three exams in order, the RSSB Hindi test first", () => {
    expect(EXAMS.map((e) => [e.slug, e.short, e.minutes, e.layout, e.language])).toEqual([
      ["rssb-ldc-typing-test", "RSSB Hindi", 10, "remington", "Hindi"],
      ["rssb-ldc-english-typing-test", "RSSB English", 10, "english", "English"],
      ["rajasthan-high-court-ldc-typing-test", "High Court Hindi", 5, "remington", "Hindi"],
    ]);
  });

  it("gives marks only where a profile names marks per word, cap and qualifying mark together", () => {
    for (const exam of EXAMS) {
      const has = [exam.marksPerWord, exam.maxMarks, exam.qualifying].map((v) => v !== undefined);
      expect(new Set(has).size).toBe(1);
    }
    expect(highCourt.marksPerWord).toBeUndefined();
  });

  it("cites four guides for the first exam and two for each other, all https and labelled site: title", () => {
    expect(EXAMS.map((e) => e.sources.length)).toEqual([4, 2, 2]);
    for (const source of EXAMS.flatMap((e) => e.sources)) {
      expect(new URL(source.url).protocol).toBe("https:");
      expect(source.label).toMatch(/^[^:]+: .+/);
    }
  });

  it("keeps the facts in their stored order, the last one feeding the list card", () => {
    expect(hindi.facts).toHaveLength(9);
    expect(english.facts).toHaveLength(7);
    expect(highCourt.facts.map(([label]) => label)).toEqual([
      "Hindi speed test",
      "English speed test",
      "Hindi font & layout",
      "Speed benchmark",
      "Keystroke target",
      "Also tested",
    ]);
  });
});

describe("examBySlug", () => {
  it.each([
    ["rssb-ldc-typing-test", "RSSB Hindi"],
    ["rssb-ldc-english-typing-test", "RSSB English"],
    ["rajasthan-high-court-ldc-typing-test", "High Court Hindi"],
  ])("finds %s", (slug, short) => {
    expect(examBySlug(slug)?.short).toBe(short);
  });

  it.each([["unknown"], [""], [null], [undefined], ["RSSB-LDC-TYPING-TEST"], ["rssb-ldc-typing-test/"]])(
    "finds nothing for %j",
    (slug) => {
      expect(examBySlug(slug)).toBeUndefined();
    },
  );
});

describe("marks", () => {
  it.each([
    [english, 12, 0.6],
    [english, 180, 9],
    [english, 499, 24.95],
    [english, 500, 25],
    [english, 900, 25],
    [hindi, 1, 0.0625],
    [hindi, 144, 9],
    [hindi, 400, 25],
    [hindi, 401, 25],
    [hindi, 0, 0],
  ])("%s: %i correct words give %f marks", (exam, words, marks) => {
    expect(estimatedMarks(exam, words)).toBeCloseTo(marks, 10);
  });

  it("gives no marks for an exam without marks per word or without an exam", () => {
    expect(estimatedMarks(highCourt, 300)).toBeNull();
    expect(estimatedMarks(undefined, 300)).toBeNull();
  });

  it("caps at 25 when a profile with marks names no maximum", () => {
    const uncapped: ExamProfile = { ...english, maxMarks: undefined };
    expect(marksCap(uncapped)).toBe(25);
    expect(estimatedMarks(uncapped, 1000)).toBe(25);
  });

  it.each([
    [{ marksPerWord: 0.0625, maxMarks: 25 }, 100, 6.25],
    [{ marksPerWord: 0.05 }, 600, 25],
    [{}, 100, null],
    [undefined, 100, null],
  ])("a test preset %j with %i correct words gives %s marks", (preset, words, want) => {
    expect(estimatedMarks(preset, words)).toBe(want);
  });

  it("needs 144 Hindi and 180 English words to qualify, and names no count for the High Court", () => {
    expect(wordsToQualify(hindi)).toBe(144);
    expect(wordsToQualify(english)).toBe(180);
    expect(wordsToQualify(highCourt)).toBeNull();
  });

  it("rounds the words to qualify up, except where the division only misses a whole number by float error", () => {
    // 2.1 / 0.3 is 7.000000000000001 in binary floating point.
    expect(wordsToQualify({ ...english, qualifying: 2.1, marksPerWord: 0.3 })).toBe(7);
    expect(wordsToQualify({ ...english, qualifying: 9, marksPerWord: 0.07 })).toBe(129);
  });

  it("counts marks exactly at the qualifying mark as qualifying, also when float sums fall a hair short", () => {
    const sum = Array.from({ length: 180 }, () => 0.05).reduce((a, b) => a + b, 0);
    expect(sum).not.toBe(9);
    expect(qualifies(english, sum)).toBe(true);
    expect(qualifies(english, estimatedMarks(english, 180))).toBe(true);
    expect(qualifies(english, estimatedMarks(english, 179))).toBe(false);
    expect(qualifies(highCourt, 20)).toBe(false);
  });
});
