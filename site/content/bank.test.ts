import { afterEach, describe, expect, it, vi } from "vitest";
import { LAYOUTS } from "@/layouts";
import { bank, baseWords, setExtraWords, wordsOfTexts } from "./bank";
import { ENGLISH_BASE_WORDS } from "./data/english-base-words";
import { ENGLISH_MORE_WORDS } from "./data/english-more-words";
import { HINDI_CORE_WORDS } from "./data/hindi-core-words";
import { HINDI_MORE_WORDS } from "./data/hindi-more-words";

const shared = (a: readonly string[], b: readonly string[]) => b.filter((w) => new Set(a).has(w)).length;

describe("word lists", () => {
  it("hold the stated numbers of words and overlaps", () => {
    expect(HINDI_CORE_WORDS.length).toBe(460);
    expect(new Set(HINDI_CORE_WORDS).size).toBe(460);
    expect(HINDI_MORE_WORDS.length).toBe(768);
    expect(new Set(HINDI_MORE_WORDS).size).toBe(768);
    expect(shared(HINDI_CORE_WORDS, HINDI_MORE_WORDS)).toBe(282);
    expect(ENGLISH_BASE_WORDS.length).toBe(226);
    expect(new Set(ENGLISH_BASE_WORDS).size).toBe(222);
    expect(ENGLISH_MORE_WORDS.length).toBe(863);
    expect(new Set(ENGLISH_MORE_WORDS).size).toBe(863);
    expect(shared(ENGLISH_BASE_WORDS, ENGLISH_MORE_WORDS)).toBe(51);
  });

  it("keep their stored order and form", () => {
    expect(HINDI_CORE_WORDS.slice(0, 3)).toEqual(["है", "हैं", "था"]);
    expect(HINDI_MORE_WORDS.at(-1)).toBe("शांति");
    expect(ENGLISH_BASE_WORDS.slice(0, 3)).toEqual(["a", "as", "ask"]);
    expect(ENGLISH_BASE_WORDS.at(-1)).toBe("proper");
    expect([...ENGLISH_MORE_WORDS].sort()).toEqual(ENGLISH_MORE_WORDS);
    for (const w of [...ENGLISH_BASE_WORDS, ...ENGLISH_MORE_WORDS]) expect(w).toMatch(/^[a-z]+$/);
    for (const w of [...HINDI_CORE_WORDS, ...HINDI_MORE_WORDS]) {
      expect(w.normalize("NFC")).toBe(w);
      expect(w).toMatch(/^[\u0900-\u097F]+$/);
      expect(w).not.toMatch(/[\u0958-\u095F\u0966-\u096F]/); // no precomposed nukta letters, no digits
    }
  });

  it("hold a run of words that the Mac phonetic home row alone can type", () => {
    const run = HINDI_CORE_WORDS.slice(HINDI_CORE_WORDS.indexOf("जल"), HINDI_CORE_WORDS.indexOf("गदा") + 1);
    const home = new Set<string | null>([..."asdfghjkl;'"]);
    expect(run.length).toBeGreaterThan(20);
    for (const w of run) expect(LAYOUTS.macqwerty.encode(w).every((t) => home.has(t))).toBe(true);
  });

  it("give banks of 1,034 English and 946 Hindi words before sentence and passage words", () => {
    expect(new Set([...ENGLISH_BASE_WORDS, ...ENGLISH_MORE_WORDS]).size).toBe(1034);
    expect(new Set([...HINDI_CORE_WORDS, ...HINDI_MORE_WORDS]).size).toBe(946);
    const en = baseWords(LAYOUTS.english);
    expect(en.slice(0, 1034)).toEqual([...new Set([...ENGLISH_BASE_WORDS, ...ENGLISH_MORE_WORDS])]);
    expect(en.length).toBeGreaterThan(1034);
    expect(baseWords(LAYOUTS.remington).slice(0, 946)).toEqual([...new Set([...HINDI_CORE_WORDS, ...HINDI_MORE_WORDS])]);
  });
});

describe("words of texts", () => {
  it.each([
    ["Jaipur, the capital.", ["Jaipur", "the", "capital"]],
    ["आज छुट्टी है।", ["आज", "छुट्टी", "है"]],
    ["(on 12 May) “yes” ‘no’; a:b \"c\" why? wow!", ["on", "May", "yes", "no", "a", "b", "c", "why", "wow"]],
    ["well-known it's and/or 3rd e–mail", ["well-known", "it's", "and/or", "e–mail"]],
    ["  spaced\tout  ", ["spaced", "out"]],
  ])("%s", (text, words) => {
    expect(wordsOfTexts([text])).toEqual(words);
  });
});

describe("banks", () => {
  afterEach(() => {
    setExtraWords("en", []);
    setExtraWords("hi", []);
  });

  it("hold each word once, in order of first occurrence, English in lower case", () => {
    const en = bank(LAYOUTS.english).words;
    expect(new Set(en).size).toBe(en.length);
    for (const w of ["office", "order", "record", "file"]) expect(en.filter((x) => x === w)).toHaveLength(1);
    expect(en.indexOf("office")).toBeLessThan(en.indexOf("letter"));
    for (const w of en) expect(w).toBe(w.toLowerCase());
    // Sentence and passage words come in lower case and without punctuation.
    expect(en).toContain("jaipur");
    expect(en).toContain("rajasthan");
    expect(en).not.toContain("Jaipur");
    expect(en.some((w) => /[.,]/.test(w))).toBe(false);
    const hi = bank(LAYOUTS.inscript).words;
    expect(new Set(hi).size).toBe(hi.length);
    expect(hi.some((w) => /[।,]/.test(w))).toBe(false);
    expect(hi).toContain("मरुस्थल");
  });

  it("is one record for the three Hindi layouts and another for English", () => {
    const hi = bank(LAYOUTS.remington);
    expect(bank(LAYOUTS.inscript)).toBe(hi);
    expect(bank(LAYOUTS.macqwerty)).toBe(hi);
    expect(bank(LAYOUTS.english)).not.toBe(hi);
    expect(hi.sentences).toHaveLength(24);
    expect(hi.passages).toHaveLength(6);
    expect(bank(LAYOUTS.english).sentences).toHaveLength(20);
  });

  it("adds extra words after the built-in ones and removes them again", () => {
    const en = bank(LAYOUTS.english);
    const before = en.words;
    setExtraWords("en", ["able", "ergonomics", "ergonomics"]);
    expect(bank(LAYOUTS.english)).toBe(en);
    expect(en.words.indexOf("able")).toBe(before.indexOf("able"));
    expect(before).not.toContain("ergonomics");
    expect(en.words).toEqual([...before, "ergonomics"]);
    expect(baseWords(LAYOUTS.english)).toEqual(before);
    setExtraWords("en", []);
    expect(en.words).toEqual(before);
  });

  it("gives Hindi extra words installed before first use to the Hindi bank when it is built", async () => {
    vi.resetModules();
    const fresh = await import("./bank");
    fresh.setExtraWords("hi", ["नयाशब्द", "है"]);
    const words = fresh.bank(LAYOUTS.remington).words;
    expect(words.at(-1)).toBe("नयाशब्द");
    expect(words.filter((w) => w === "है")).toHaveLength(1);
    expect(fresh.baseWords(LAYOUTS.remington)).not.toContain("नयाशब्द");
  });

  it("gives extra words installed before the banks are loaded to both banks (a page installs them without loading the banks)", async () => {
    vi.resetModules();
    const { setExtraWords: install } = await import("./extra-words");
    install("en", ["zendravaword"]);
    install("hi", ["नयाशब्द"]);
    const fresh = await import("./bank");
    expect(fresh.bank(LAYOUTS.english).words.at(-1)).toBe("zendravaword");
    expect(fresh.bank(LAYOUTS.remington).words.at(-1)).toBe("नयाशब्द");
    install("en", []);
    expect(fresh.bank(LAYOUTS.english).words).not.toContain("zendravaword");
  });
});
