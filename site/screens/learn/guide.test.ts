import { describe, expect, it } from "vitest";
import { LAYOUTS } from "@/layouts";
import {
  CHART_IDS,
  FINDER_ROWS,
  START_KEYS,
  hubCards,
  keepCapsWithPunctuation,
  keyCaps,
  letterGlyph,
  ruleCards,
  type RuleCard,
  type RulePiece,
} from "./guide";

describe("learn hub", () => {
  it("has five cards, the three layout samples being the encoder's own keys", () => {
    const cards = hubCards();
    expect(cards.map((c) => c.href)).toEqual(["/learn/start", "/keys", "/learn/remington", "/learn/inscript", "/learn/macqwerty"]);
    const samples = cards.slice(2).map((c) => c.sample);
    expect(samples).toEqual(["भारत = H k k j r", "भारत = Y e j l", "भारत = B a r t"]);
    for (const id of CHART_IDS) expect(samples).toContain("भारत = " + LAYOUTS[id].encode("भारत").join(" "));
  });
});

describe("first steps", () => {
  it("lights the eight home keys and then the space bar", () => {
    expect(START_KEYS).toEqual(["a", "s", "d", "f", "j", "k", "l", ";", " "]);
  });
});

describe("letter finder", () => {
  it("holds rows of 11, 32, 13 and 18 letters, all NFC, with no ङ", () => {
    expect(FINDER_ROWS.map((r) => r.length)).toEqual([11, 32, 13, 18]);
    for (const letter of FINDER_ROWS.flat()) expect(letter).toBe(letter.normalize("NFC"));
    expect(FINDER_ROWS[1]).not.toContain("ङ");
    expect(FINDER_ROWS[2].slice(-4).map((l) => [...l].length)).toEqual([2, 2, 2, 2]);
    expect(FINDER_ROWS[3].slice(-2)).toEqual(["।", ","]);
  });

  it("draws 16 of the 18 signs on a dotted circle; the danda and comma stand plain", () => {
    const glyphs = FINDER_ROWS[3].map(letterGlyph);
    expect(glyphs.filter((g) => g.startsWith("◌"))).toHaveLength(16);
    expect(glyphs.slice(-2)).toEqual(["।", ","]);
    expect(letterGlyph("क्ष")).toBe("क्ष");
    expect(letterGlyph("ि")).toBe("◌ि");
  });

  it("finds keys for every letter on InScript and Mac phonetic; on Remington only ि alone has none", () => {
    const missing = (id: "remington" | "inscript" | "macqwerty") =>
      FINDER_ROWS.flat().filter((l) => LAYOUTS[id].encode(l).includes(null));
    expect(missing("inscript")).toEqual([]);
    expect(missing("macqwerty")).toEqual([]);
    expect(missing("remington")).toEqual(["ि"]);
  });

  it.each([
    ["inscript", "क्ष", "AltGr", ["⇧ 7"]],
    ["macqwerty", "ज्ञ", "AltGr", ["AltGr j"]],
    ["macqwerty", "ज्ञ", "⌥", ["⌥ j"]],
    ["remington", "ि", "AltGr", ["?"]],
    ["remington", "ं", "AltGr", ["a"]],
    ["remington", "स्", "AltGr", ["⇧ l"]],
    ["remington", "ङ", "⌥", ["⌥ ⇧ 1"]],
    ["remington", "कि", "AltGr", ["f", "d"]],
    ["inscript", "राजस्थान", "AltGr", ["j", "e", "p", "m", "d", "⇧ l", "e", "v"]],
    ["macqwerty", "कंप्यूटर", "AltGr", ["k", "⇧ m", "p", "f", "y", "⇧ u", "AltGr t", "r"]],
  ] as const)("%s: %s with the Alt label %s", (id, text, alt, caps) => {
    expect(keyCaps(LAYOUTS[id], text, alt)).toEqual(caps);
  });
});

/** A card as plain text: key caps in brackets, a fixed cap in braces, a line break as " / ". */
function cardText(card: RuleCard, id: "remington" | "inscript" | "macqwerty"): string {
  return card.body
    .map((p) =>
      typeof p === "string"
        ? p
        : "hi" in p
          ? p.hi
          : "keys" in p
            ? `[${keyCaps(LAYOUTS[id], p.keys, "AltGr").join(" ")}]`
            : "cap" in p
              ? `{${p.cap}}`
              : "b" in p
                ? `*${p.b}*`
                : " / ",
    )
    .join("");
}

describe("rule cards", () => {
  it("are the same eight headings on every chart", () => {
    for (const id of CHART_IDS) {
      expect(ruleCards(id).map((c) => c.heading)).toEqual([
        "Consonants carry “a”",
        "Vowel signs",
        "Joining letters",
        "Reph र् on top",
        "Vowels at the start",
        "Dots",
        "One-key specials",
        "Practice words",
      ]);
    }
  });

  it.each([
    ["remington", 0, "क already sounds “ka”: [d]. Remington follows the old typewriter, so letters sit where typists have always found them."],
    ["inscript", 0, "क already sounds “ka”: [k]. InScript keeps consonants on the right hand; Shift gives the breathy partner (क/ख, द/ध)."],
    ["macqwerty", 0, "क already sounds “ka”: [k]. Most letters sit on the key with the same sound: म on m, न on n."],
    ["remington", 1, "का = [d k] · की = [d h] / कि = [f d]: on Remington ि is typed *before* the letter, like the typewriter."],
    ["inscript", 1, "का = [k e] · की = [k r] / कि = [k f]: ि is drawn on the left but typed *after* the letter."],
    ["remington", 2, "क्य = [⇧ d ;] · स्त = [⇧ l r] · प्र = [i z] / Shift gives the half letter (स् [⇧ l]). ्र under a letter is {z}."],
    ["remington", 3, "धर्म = [/ k e ⇧ z] · कर्म = [d e ⇧ z] / On the typewriter the reph comes *after* the letter it sits on."],
    ["macqwerty", 3, "धर्म = [⇧ d r f m] · कर्म = [k r f m]"],
    ["remington", 5, "Anusvara ं (हिंदी) [a] · chandrabindu ँ (माँ = [e k ⇧ w a]) · nukta ज़ = [t ⇧ =]"],
    ["remington", 6, "क्ष [⇧ [ k] · त्र [=] · ज्ञ [⇧ k] · श्र [⇧ j] · । [⇧ a]"],
    ["inscript", 7, "भारत = [⇧ y e j l] / राजस्थान = [j e p m d ⇧ l e v] / कंप्यूटर = [k x h d / t ' j] / विद्यालय = [b f o d / e n /] / प्रश्न = [h ⇧ 3 ⇧ m d v]"],
  ] as const)("%s card %i reads as it should", (id, n, text) => {
    expect(cardText(ruleCards(id)[n], id)).toBe(text);
  });
});

describe("key caps kept on one line with the punctuation after them", () => {
  it("joins a cap to the text up to the next space, and leaves the rest as it was", () => {
    const body: RulePiece[] = [{ hi: "क" }, " sounds: ", { keys: "क" }, ". Then", { keys: "स्" }, "). ", { cap: "z" }, ".", { keys: "ं" }, " · next", { br: true }];
    expect(keepCapsWithPunctuation(body)).toEqual([
      { hi: "क" },
      " sounds: ",
      { together: [{ keys: "क" }, "."] },
      " Then",
      { together: [{ keys: "स्" }, ")."] },
      " ",
      { together: [{ cap: "z" }, "."] },
      { keys: "ं" },
      " · next",
      { br: true },
    ]);
  });

  it("loses and adds nothing on any card", () => {
    const flat = (pieces: ReturnType<typeof keepCapsWithPunctuation>): RulePiece[] =>
      pieces.flatMap((p) => (typeof p === "object" && "together" in p ? p.together : [p]));
    for (const id of CHART_IDS) {
      for (const card of ruleCards(id)) {
        const joined = flat(keepCapsWithPunctuation(card.body));
        expect(cardText({ ...card, body: joined }, id)).toBe(cardText(card, id));
      }
    }
    // Card 1 keeps its full stop with the cap of क.
    expect(keepCapsWithPunctuation(ruleCards("remington")[0].body)).toContainEqual({ together: [{ keys: "क" }, "."] });
  });
});
