import { describe, expect, it } from "vitest";
import { CHART_CODE_POINTS } from "./fixtures/chart-code-points";
import { KEY_ROWS } from "./keys";
import { LAYOUT_LANG } from "./langs";
import { ALL_LAYOUTS, LAYOUTS } from "./layouts";
import { INSCRIPT_TABLE } from "./tables/inscript";
import { MACQWERTY_TABLE } from "./tables/macqwerty";
import { REMINGTON_TABLE } from "./tables/remington";

const cps = (s: string) => [...s].map((c) => c.codePointAt(0)!.toString(16).toUpperCase().padStart(4, "0")).join(" ");

describe("layout records", () => {
  it("lists the four layouts in switch order, each under its own id", () => {
    expect(ALL_LAYOUTS).toEqual(["remington", "inscript", "macqwerty", "english"]);
    for (const id of ALL_LAYOUTS) expect(LAYOUTS[id].id).toBe(id);
  });

  it("gives each layout's language in the table-free language map too", () => {
    expect(Object.keys(LAYOUT_LANG).sort()).toEqual([...ALL_LAYOUTS].sort());
    for (const id of ALL_LAYOUTS) expect(LAYOUT_LANG[id], id).toBe(LAYOUTS[id].lang);
  });

  it.each([
    ["remington", "Remington typewriter (DevLys 010 / KrutiDev)", "Remington", "AltGr", true, "hi"],
    ["inscript", "InScript (Windows Hindi Traditional)", "InScript", "AltGr", true, "hi"],
    ["macqwerty", "Mac Devanagari QWERTY (phonetic)", "Mac phonetic", "⌥", false, "hi"],
    ["english", "English (QWERTY)", "English", "AltGr", true, "en"],
  ] as const)("%s", (id, name, short, altLabel, numpad, lang) => {
    const l = LAYOUTS[id];
    expect({ name: l.name, short: l.short, altLabel: l.altLabel, numpad: l.numpad, lang: l.lang }).toEqual({
      name,
      short,
      altLabel,
      numpad,
      lang,
    });
    expect(Object.keys(l)).toEqual(["id", "name", "short", "altLabel", "numpad", "blurb", "map", "lang", "apply", "encode"]);
    expect(l.blurb.length).toBeGreaterThan(40);
  });

  it("gives each blurb as written", () => {
    expect(LAYOUTS.remington.blurb).toContain("The ◌ि sign is typed before its letter, and the reph (र्) after it.");
    expect(LAYOUTS.inscript.blurb).toContain("“Hindi Traditional”");
    expect(LAYOUTS.macqwerty.blurb).toBe(
      "Apple’s phonetic Hindi layout: क on k, म on m. Easy to start with if you already type English.",
    );
  });
});

describe("layout maps", () => {
  it.each([
    ["remington", 185],
    ["inscript", 101],
    ["macqwerty", 160],
    ["english", 94],
  ] as const)("%s holds %i tokens, all stored NFC", (id, size) => {
    const map = LAYOUTS[id].map;
    expect(Object.keys(map)).toHaveLength(size);
    for (const text of Object.values(map)) expect(text).toBe(text.normalize("NFC"));
    expect(map[" "]).toBeUndefined();
  });

  it("lacks exactly three Remington chords, whose keys the composer refuses", () => {
    const all = KEY_ROWS.flat().flatMap(([, a, s]) => [a, s, "⌥" + a, "⌥" + s]);
    const missing = all.filter((t) => !(t in LAYOUTS.remington.map));
    expect(missing).toEqual(["⌥`", "⌥~", "⌥j"]);
    for (const t of missing) expect(LAYOUTS.remington.apply({ out: "क", pendingI: false }, t)).toBeNull();
  });

  it("keeps map order: digits ascending, then the digit keys' other chords, then key by key", () => {
    const keys = Object.keys(LAYOUTS.remington.map);
    expect(keys.slice(0, 10)).toEqual([..."0123456789"]);
    expect(keys.slice(10, 17)).toEqual([")", "⌥0", "⌥)", "!", "⌥1", "⌥!", "@"]);
    expect(keys.slice(-4)).toEqual(["/", "?", "⌥/", "⌥?"]);
    const inscript = Object.keys(LAYOUTS.inscript.map);
    expect(inscript.slice(10, 14)).toEqual([")", "!", "@", "#"]);
    // After the digit keys: Backquote, Minus, Equal, then row 2 from KeyQ.
    expect(inscript.slice(20, 28)).toEqual(["`", "~", "-", "_", "=", "+", "⌥=", "⌥+"]);
  });

  it("builds English from the key rows alone", () => {
    for (const [, a, s] of KEY_ROWS.flat()) {
      expect(LAYOUTS.english.map[a]).toBe(a);
      expect(LAYOUTS.english.map[s]).toBe(s);
    }
  });

  it("ignores names that objects inherit", () => {
    for (const id of ALL_LAYOUTS) {
      expect(LAYOUTS[id].apply({ out: "", pendingI: false }, "toString")).toBeNull();
      expect(LAYOUTS[id].apply({ out: "", pendingI: false }, "__proto__")).toBeNull();
    }
  });
});

describe("layout tables", () => {
  it("hold 47 keys of four cells each, keyed by the key rows' codes", () => {
    const codes = KEY_ROWS.flat().map(([c]) => c);
    for (const table of [REMINGTON_TABLE, INSCRIPT_TABLE, MACQWERTY_TABLE]) {
      expect(Object.keys(table)).toEqual(codes);
      for (const cells of Object.values(table)) expect(cells).toHaveLength(4);
    }
  });

  const tables = { remington: REMINGTON_TABLE, inscript: INSCRIPT_TABLE, macqwerty: MACQWERTY_TABLE };

  /** The chart fixture as key code to its four cells, each a text ("" for an empty cell). */
  function chart(id: keyof typeof CHART_CODE_POINTS): Map<string, string[]> {
    const lines = CHART_CODE_POINTS[id].trim().split("\n");
    return new Map(
      lines.map((line) => {
        const [code, ...rest] = line.trim().split(" ");
        const text = (c: string) => (c === "—" ? "" : String.fromCodePoint(...c.split(" ").map((h) => parseInt(h, 16))));
        return [code, rest.join(" ").split(" | ").map(text)];
      }),
    );
  }

  it.each(Object.keys(tables) as (keyof typeof tables)[])("%s matches the chart cell for cell, and its map follows from it", (id) => {
    const cells = chart(id);
    const codes = KEY_ROWS.flat().map(([c]) => c);
    expect([...cells.keys()]).toEqual(codes);
    for (const [code, want] of cells) expect(tables[id][code].map(cps), code).toEqual(want.map(cps));
    // Digit keys first, then the rest by row; alone, Shift, Alt, Alt+Shift; digit tokens lead.
    const byCode = new Map(KEY_ROWS.flat().map((k) => [k[0], k]));
    const order = [..."0123456789"].map((d) => `Digit${d}`).concat(codes.filter((c) => !c.startsWith("Digit")));
    const entries: [string, string][] = [];
    for (const code of order) {
      const [, a, s] = byCode.get(code)!;
      const texts = cells.get(code)!;
      [a, s, "⌥" + a, "⌥" + s].forEach((token, i) => {
        if (texts[i] !== "") entries.push([token, texts[i].normalize("NFC")]);
      });
    }
    const isDigit = ([t]: [string, string]) => /^[0-9]$/.test(t);
    const expected = [...entries.filter(isDigit).sort(([a], [b]) => a.localeCompare(b)), ...entries.filter((e) => !isDigit(e))];
    expect(Object.entries(LAYOUTS[id].map)).toEqual(expected);
  });

  // Cells whose code points are easy to get wrong: nukta forms, conjuncts, look-alike signs.
  it.each([
    ["remington", "KeyU", 2, "092B 093C"],
    ["remington", "KeyL", 2, "0938 094D 0924 094D 0930"],
    ["remington", "KeyR", 3, "0924 094D 0924 094D"],
    ["remington", "Equal", 1, "093C"],
    ["remington", "KeyW", 1, "0945"],
    ["remington", "KeyZ", 0, "094D 0930"],
    ["remington", "KeyZ", 1, "0930 094D"],
    ["remington", "Digit6", 1, "2018"],
    ["remington", "Digit7", 1, "2013"],
    ["remington", "Period", 0, "0923 094D"],
    ["remington", "BracketLeft", 1, "0915 094D 0937 094D"],
    ["remington", "Backslash", 3, "0950"],
    ["inscript", "Digit5", 1, "091C 094D 091E"],
    ["inscript", "KeyV", 1, "0929"],
    ["inscript", "Slash", 1, "092F 093C"],
    ["inscript", "Period", 2, "0965"],
    ["inscript", "KeyR", 3, "0961"],
    ["macqwerty", "KeyJ", 3, "0979"],
    ["macqwerty", "Minus", 3, "2212"],
    ["macqwerty", "BracketLeft", 0, "0970"],
    ["macqwerty", "Backslash", 2, "005C"],
    ["macqwerty", "Quote", 3, "0022"],
  ] as const)("%s %s cell %i is %s", (table, code, cell, points) => {
    expect(cps(tables[table][code][cell])).toBe(points);
  });
});
