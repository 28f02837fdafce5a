import { describe, expect, it } from "vitest";
import { KEY_ROWS } from "@/layouts";
import { LESSONS } from "./lessons";
import { MATRA_SETS } from "./matra-sets";
import { PATH, pathKeys } from "./path";

const PRINTABLE = KEY_ROWS.flat().flatMap((k) => [k[1], k[2]]);

describe("lessons", () => {
  it("open the printable keys row by row, then the Alt layer, then sentences", () => {
    expect(LESSONS.map((l) => l.keys.length)).toEqual([11, 13, 10, 11, 13, 10, 26, 94, 0]);
    const plain = LESSONS.slice(0, 7).flatMap((l) => l.keys);
    expect(new Set(plain).size).toBe(94);
    expect(new Set(plain)).toEqual(new Set(PRINTABLE));
    expect(LESSONS[7].keys.slice(0, 3)).toEqual(["⌥`", "⌥1", "⌥2"]);
    expect(LESSONS[7].keys[47]).toBe("⌥~");
    expect(new Set(LESSONS[7].keys)).toEqual(new Set(PRINTABLE.map((c) => "⌥" + c)));
    expect(LESSONS.filter((l) => l.sentences).map((l) => l.name)).toEqual(["Full sentences"]);
    expect(LESSONS[0].keys).toEqual(["a", "s", "d", "f", "g", "h", "j", "k", "l", ";", "'"]);
  });

  it("and the other tables hold NFC text", () => {
    for (const t of [...LESSONS.flatMap((l) => [l.name, l.hindi]), ...MATRA_SETS.flatMap((m) => [m.name, m.hindi, m.note])]) {
      expect(t.normalize("NFC")).toBe(t);
    }
    expect(MATRA_SETS.map((m) => m.name)).toEqual(["Barakhadi", "ि matra", "Half letters", "Reph र्", "Dots ं ँ"]);
  });
});

describe("older key path", () => {
  it("covers the same 94 keys in 24 steps", () => {
    expect(PATH).toHaveLength(24);
    expect(new Set(PATH.flatMap((s) => s.keys))).toEqual(new Set(PRINTABLE));
    expect(PATH[10].name).toBe("[ ] and \\");
  });

  it.each([
    [0, 3, ["f", "j"]],
    [23, 95, PATH[23].keys],
    [24, 95, []],
    [99, 95, []],
    [-1, 1, []],
  ])("at step %i allows %i keys", (step, allowedSize, fresh) => {
    const keys = pathKeys(step);
    expect(keys.allowed.size).toBe(allowedSize);
    expect(keys.allowed.has(" ")).toBe(true);
    expect([...keys.fresh]).toEqual(fresh);
  });

  it("allows the space and f j at step 0", () => {
    expect(pathKeys(0).allowed).toEqual(new Set([" ", "f", "j"]));
    expect(pathKeys(23).fresh.size).toBe(14);
  });
});
