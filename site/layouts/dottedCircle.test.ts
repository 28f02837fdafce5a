import { describe, expect, it } from "vitest";
import { withDottedCircle } from "./dottedCircle";

describe("withDottedCircle", () => {
  it.each([
    ["\u093E", "◌ा"], // first vowel sign
    ["\u094D", "◌्"], // halant, the end of the range
    ["\u094D\u092F", "◌्य"],
    ["\u0901", "◌ँ"],
    ["\u0902", "◌ं"],
    ["\u0903", "◌ः"],
    ["\u093C", "◌़"],
    ["\u0962", "◌ॢ"],
    ["\u0963", "◌ॣ"],
    ["\u093D", "ऽ"], // avagraha stands on its own
    ["\u0900", "\u0900"],
    ["\u094E", "\u094E"],
    ["क", "क"],
    ["कि", "कि"],
    ["k", "k"],
    ["", ""],
  ])("%j → %j", (text, shown) => {
    expect(withDottedCircle(text)).toBe(shown);
  });
});
