import { describe, expect, it } from "vitest";
import { isConsonant, isMatra, isSign } from "./chars";

describe("character classes", () => {
  it.each([
    ["क", true], // U+0915
    ["ह", true], // U+0939
    ["\u0958", true], // precomposed क़
    ["\u095F", true], // precomposed य़
    ["ऩ", true], // U+0929, what NFC makes of न + nukta
    ["ऱ", true],
    ["ऴ", true],
    ["ऄ", false], // U+0904, a vowel
    ["ऺ", false], // U+093A
    ["कि", false],
    ["", false],
    [undefined, false],
    [null, false],
  ])("isConsonant(%j) is %j", (ch, want) => {
    expect(isConsonant(ch)).toBe(want);
  });

  it("NFC keeps no precomposed nukta letter but composes ऩ, ऱ and ऴ", () => {
    expect("\u0958".normalize("NFC")).toBe("\u0915\u093C");
    expect("\u095F".normalize("NFC")).toBe("\u092F\u093C");
    expect("\u0928\u093C".normalize("NFC")).toBe("\u0929");
    expect("\u0930\u093C".normalize("NFC")).toBe("\u0931");
    expect("\u0933\u093C".normalize("NFC")).toBe("\u0934");
  });

  it.each([
    ["ा", true], // U+093E
    ["ि", true],
    ["ौ", true], // U+094C
    ["ॢ", true], // U+0962
    ["ॣ", true], // U+0963
    ["्", false], // halant
    ["़", false], // nukta
    ["ं", false],
    ["ॎ", false], // U+094E
    ["ाा", false],
    [undefined, false],
  ])("isMatra(%j) is %j", (ch, want) => {
    expect(isMatra(ch)).toBe(want);
  });

  it.each([
    ["ं", true],
    ["ँ", true],
    ["ः", true],
    ["़", false],
    ["ा", false],
    [undefined, false],
  ])("isSign(%j) is %j", (ch, want) => {
    expect(isSign(ch)).toBe(want);
  });
});
