import { describe, expect, it } from "vitest";
import { LAYOUTS } from "./layouts";
import { run } from "./progress";
import { EMPTY } from "./state";
import type { ComposeState } from "./types";

const R = LAYOUTS.remington;
const cps = (s: string) => [...s].map((c) => c.codePointAt(0)!.toString(16).toUpperCase().padStart(4, "0")).join(" ");

/** Types keys one by one from EMPTY, refusing to go on past a key the composer rejects. */
function type(keys: readonly string[]): ComposeState {
  let s: ComposeState = EMPTY;
  for (const k of keys) {
    const next = R.apply(Object.freeze({ ...s }), k);
    if (!next) throw new Error(`key ${k} rejected`);
    s = next;
  }
  return s;
}

describe("Remington composer", () => {
  it.each([
    [["f", " "], " ", false],
    [["f", "f", "d"], "कि", false],
    [["f", "D"], "क्", true],
    [["f", "D", "k"], "कि", false],
    [["f", "D", "d"], "क्कि", false],
    [["d", "f"], "क", true],
    [["d", "f", "d"], "ककि", false],
    [["Z"], "र्", false],
    [["f", "Z"], "र्", true],
    [["f", "Z", "d"], "र्कि", false],
    [["d", "k", "Z"], "र्का", false],
    [["d", "a", "Z"], "र्कं", false],
    [["L", "r", "Z"], "र्स्त", false],
    [["d", "z", "Z"], "र्क्र", false],
    [["f", "d", "Z"], "र्कि", false],
    [["b", "Z"], "ई", false],
    [["v", "k", "W", "a"], "आँ", false],
    [["e", "k", "W", "a"], "माँ", false],
    [["d", "a", "W"], "कँ", false],
    [[",", "W", "a"], "एँ", false],
    [["A", "A"], "॥", false],
    [["`", "`"], "ॄ", false],
    [["m", "q"], "ऊ", false],
    [["v", "k", "s"], "ओ", false],
    [["v", "k", "S"], "औ", false],
    [[",", "s"], "ऐ", false],
    [["d", "k", "s"], "को", false],
    [["d", "k", "S"], "कौ", false],
    [["d", "k", "W"], "कॉ", false],
    [["d", "W", "a"], "कँ", false],
    [["f", "i", "z"], "प्रि", false],
    [["f", "t", "+"], "ज़ि", false],
    [["t", "f", "+"], "ज़ि", false],
    [["D", "k"], "क", false],
    [["d", "~", "k"], "क", false],
    [["k"], "ा", false],
    [["v", "k"], "आ", false],
    [["f", "a"], "ं", true],
    [["d", "f", "f", "d"], "ककि", false],
  ])("%j gives %s (pending %j)", (keys, out, pendingI) => {
    expect(type(keys)).toEqual({ out, pendingI });
  });

  it("gives the NFC letter for न and a nukta", () => {
    expect(cps(type(["u", "+"]).out)).toBe("0929");
    expect(cps(type(["f", "t", "+"]).out)).toBe("091C 093C 093F");
  });

  it("lets a half letter after a placed ि take the ि on to the whole cluster", () => {
    // i f V types पटि; the halant that follows makes ट a half letter, so the ि waits again.
    expect(type(["i", "f", "V", "~"])).toEqual({ out: "पट्", pendingI: true });
    expect(type(["i", "f", "V", "~", "V"])).toEqual({ out: "पट्टि", pendingI: false });
    expect(type(["i", "f", "V", "~", "V", "d", "k"]).out).toBe("पट्टिका");
    // With a ि already waiting the halant is simply typed.
    expect(type(["d", "f", "~"])).toEqual({ out: "क्", pendingI: true });
  });

  it("refuses chords it lacks and leaves the state it was given untouched", () => {
    const s = Object.freeze({ out: "कि", pendingI: false });
    for (const t of ["⌥`", "⌥~", "⌥j", "", "Backspace", "⌥"]) expect(R.apply(s, t)).toBeNull();
    const after = R.apply(s, "~");
    expect(after).not.toBe(s);
    expect(s).toEqual({ out: "कि", pendingI: false });
  });
});

describe("Remington encoder", () => {
  it.each([
    ["भारत", ["H", "k", "k", "j", "r"]],
    ["हिंदी", ["f", "g", "a", "n", "h"]],
    ["धर्म", ["/", "k", "e", "Z"]],
    ["कर्म", ["d", "e", "Z"]],
    ["राजस्थान", ["j", "k", "t", "L", "F", "k", "k", "u"]],
    ["कंप्यूटर", ["d", "a", "I", ";", "w", "V", "j"]],
    ["विद्यालय", ["f", "o", "|", "k", "y", ";"]],
    ["प्रश्न", ["i", "z", "'", "u"]],
    ["का", ["d", "k"]],
    ["की", ["d", "h"]],
    ["कि", ["f", "d"]],
    ["क्य", ["D", ";"]],
    ["स्त", ["L", "r"]],
    ["प्र", ["i", "z"]],
    ["स्", ["L"]],
    ["माँ", ["e", "k", "W", "a"]],
    ["ज़", ["t", "+"]],
    ["क्ष", ["{", "k"]],
    ["त्र", ["="]],
    ["ज्ञ", ["K"]],
    ["श्र", ["J"]],
    ["क्षेत्र", ["{", "k", "s", "="]],
    ["दृष्टि", ["n", "`", "f", '"', "V"]],
    ["पर्याप्त", ["i", ";", "k", "Z", "I", "r"]],
    ["वर्षों", ["o", '"', "k", "k", "s", "Z", "a"]],
    ["कार्यालय", ["d", "k", ";", "k", "Z", "y", ";"]],
    ["रूप", [":", "i"]],
    ["गुरु", ["x", "q", "#"]],
    ["ख़ुशी", ["[", "k", "+", "q", "'", "k", "h"]],
    ["ज़रूरी", ["t", "+", ":", "j", "h"]],
    ["ज़्यादा", ["T", "+", ";", "k", "n", "k"]],
    ["हँसी", ["g", "W", "a", "l", "h"]],
    ["ऊँट", ["m", "q", "W", "a", "V"]],
    ["कॉलेज", ["d", "k", "W", "y", "s", "t"]],
    ["डॉक्टर", ["M", "k", "W", "D", "V", "j"]],
    ["द्व", ["}"]],
    ["परीक्षा", ["i", "j", "h", "{", "k", "k"]],
    ["अंग्रेज़ी", ["v", "a", "x", "z", "s", "t", "+", "h"]],
    ["प्रिंटर", ["f", "i", "z", "a", "V", "j"]],
    ["कृषि", ["d", "`", "f", '"', "k"]],
    ["पत्ता", ["i", "R", "r", "k"]],
    ["र्", ["j", "~"]],
    ["पट्टिका", ["i", "f", "V", "~", "V", "d", "k"]],
    ["ङ", ["⌥!"]],
    ["ञ्च", ["⌥-", "~", "p"]],
    ["दुःख", ["n", "q", "%", "[", "k"]],
    ["राम श्याम", ["j", "k", "e", " ", "'", ";", "k", "e"]],
    ["।", ["A"]],
    ["॥", ["A", "A"]],
    ["ं", ["a"]],
    ["ा", ["k"]],
    ["ँ", ["W", "a"]],
    ["ः", ["%"]],
    ["्", ["~"]],
    ["़", ["+"]],
    ["ि", [null]],
    ["ॆ", [null]],
    ["ॐ", [null]],
    ["ऩ", [null]],
    ["१२", [null, null]],
    ["12", ["1", "2"]],
    ["ऽ", [null]],
    ["क=ख", ["d", null, "[", "k"]],
  ])("%s is %j", (text, keys) => {
    expect(R.encode(text)).toEqual(keys);
  });

  it("types back every text of its own table, apart from the Alt-only ones and a lone ि", () => {
    const altOnly = new Set(["०१२३४५६७८९".split(""), "%", "=", "÷", "×", "ऽ", "ॐ", "ॠ"].flat());
    const texts = [...new Set(Object.values(R.map))].filter((t) => !altOnly.has(t) && t !== "ि");
    expect(texts.length).toBeGreaterThan(150);
    for (const text of texts) {
      const keys = R.encode(text);
      expect(keys, text).not.toContain(null);
      expect(run(R, keys), text).toEqual({ out: text, pendingI: false });
    }
    for (const text of altOnly) expect(R.encode(text)).toContain(null);
  });

  it("uses no Alt chord but those of ङ and ञ", () => {
    const alt = new Set<string>();
    for (const text of Object.values(R.map)) for (const k of R.encode(text)) if (k?.startsWith("⌥")) alt.add(k);
    expect([...alt].sort()).toEqual(["⌥!", "⌥-"]);
  });
});
