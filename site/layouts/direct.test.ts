import { describe, expect, it } from "vitest";
import { LAYOUTS } from "./layouts";
import { run } from "./progress";
import { EMPTY } from "./state";

const { inscript, macqwerty, english } = LAYOUTS;

describe("direct encoder", () => {
  it.each([
    ["inscript", "भारत", ["Y", "e", "j", "l"]],
    ["inscript", "हिंदी", ["u", "f", "x", "o", "r"]],
    ["inscript", "क्षमा", ["&", "c", "e"]],
    ["inscript", "धर्म", ["O", "$", "c"]],
    ["inscript", "ऩ", ["V"]],
    ["inscript", "ॐ", [null]],
    ["inscript", "ॐ नम", [null, " ", "v", "c"]],
    ["macqwerty", "भारत", ["B", "a", "r", "t"]],
    ["macqwerty", "हिंदी", ["h", "i", "M", "d", "I"]],
    ["macqwerty", "कंप्यूटर", ["k", "M", "p", "f", "y", "U", "⌥t", "r"]],
    ["macqwerty", "ज्ञान", ["⌥j", "a", "n"]],
    ["english", "Hi, Ram!", ["H", "i", ",", " ", "R", "a", "m", "!"]],
    ["english", "भारत", [null, null, null, null]],
    ["english", "", []],
  ] as const)("%s types %s as %j", (id, text, keys) => {
    expect(LAYOUTS[id].encode(text)).toEqual(keys);
  });

  it("normalises its input first", () => {
    // क़ written as the precomposed U+0958 is क + nukta in NFC.
    expect(inscript.encode("\u0958")).toEqual(["k", "]"]);
    expect(macqwerty.encode("\u0958")).toEqual(["k", "F"]);
  });

  it("types each text with one chord on InScript and English", () => {
    for (const l of [inscript, english]) {
      const texts = Object.values(l.map);
      expect(new Set(texts).size).toBe(texts.length);
    }
  });

  it("takes the cheaper of two chords for the 16 texts that Mac phonetic types twice", () => {
    const byText = new Map<string, string[]>();
    for (const [token, text] of Object.entries(macqwerty.map)) byText.set(text, [...(byText.get(text) ?? []), token]);
    const doubled = [...byText].filter(([, tokens]) => tokens.length > 1).map(([text]) => text);
    const chosen = Object.fromEntries(doubled.map((t) => [t, macqwerty.encode(t)]));
    expect(chosen).toEqual({
      "ा": ["a"],
      "अ": ["w"],
      "आ": ["W"],
      "₹": ["]"],
      "ँ": ["Z"],
      "ष": ["x"],
      "ऒ": ["|"],
      "य़": ["Y"],
      _: ["_"],
      "=": ["="],
      "+": ["+"],
      "[": ["{"], // Shift of the bracket key, not its Alt chord
      "]": ["}"],
      ";": [";"],
      ":": [":"],
      '"': ['"'],
    });
  });
});

describe("direct composer", () => {
  it("appends the key's text and never sets a pending ि", () => {
    expect(inscript.apply(EMPTY, "k")).toEqual({ out: "क", pendingI: false });
    expect(inscript.apply({ out: "क", pendingI: false }, " ")).toEqual({ out: "क ", pendingI: false });
    expect(macqwerty.apply(EMPTY, "⌥t")).toEqual({ out: "ट", pendingI: false });
    expect(english.apply(EMPTY, "⌥a")).toBeNull();
    expect(inscript.apply(EMPTY, "⌥q")).toBeNull();
    expect(inscript.apply(EMPTY, "Backspace")).toBeNull();
  });

  it("leaves a typed nukta as its own code point", () => {
    // न then the nukta stays U+0928 U+093C, which is not the NFC word ऩ (U+0929).
    const s = run(inscript, ["v", "]"]);
    expect([...s.out].map((c) => c.codePointAt(0))).toEqual([0x0928, 0x093c]);
    expect(s.out).not.toBe("ऩ");
    expect(run(inscript, inscript.encode("ऩ")).out).toBe("ऩ");
  });
});
