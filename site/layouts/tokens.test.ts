import { describe, expect, it } from "vitest";
import { KEY_ROWS } from "./keys";
import { chordLabel, chordOf, tokenFromEvent } from "./tokens";

const key = (code: string, mods: { shift?: boolean; alt?: boolean; ctrl?: boolean } = {}) => ({
  code,
  shiftKey: mods.shift ?? false,
  altKey: mods.alt ?? false,
  ctrlKey: mods.ctrl ?? false,
});

describe("KEY_ROWS", () => {
  it("holds 13, 13, 11 and 10 keys whose 94 characters are all different", () => {
    expect(KEY_ROWS.map((r) => r.length)).toEqual([13, 13, 11, 10]);
    const chars = KEY_ROWS.flat().flatMap(([, a, s]) => [a, s]);
    expect(new Set(chars).size).toBe(94);
    expect(KEY_ROWS[0][0]).toEqual(["Backquote", "`", "~"]);
    expect(KEY_ROWS[1][12]).toEqual(["Backslash", "\\", "|"]);
    expect(KEY_ROWS[2][10]).toEqual(["Quote", "'", '"']);
  });
});

describe("tokenFromEvent", () => {
  it.each([
    [key("KeyK"), "k"],
    [key("KeyK", { shift: true }), "K"],
    [key("KeyK", { alt: true }), "⌥k"],
    [key("Digit1", { alt: true, shift: true }), "⌥!"],
    [key("Quote", { shift: true }), '"'],
    [key("Backquote"), "`"],
    [key("Space"), " "],
    [key("Space", { shift: true }), " "],
    [key("Space", { alt: true }), " "],
    [key("Space", { ctrl: true }), " "],
    [key("KeyA", { ctrl: true }), "a"],
    [key("Numpad1"), null],
    [key("IntlBackslash"), null],
    [key("Enter"), null],
    [key("Tab"), null],
    [key("ShiftLeft", { shift: true }), null],
  ])("%o gives %j", (event, token) => {
    expect(tokenFromEvent(event)).toBe(token);
  });

  it("counts the AltGraph modifier as Alt, as Linux reports a right Alt", () => {
    const altGraph = (k: string) => k === "AltGraph";
    expect(tokenFromEvent({ ...key("KeyQ"), getModifierState: altGraph })).toBe("⌥q");
    expect(tokenFromEvent({ ...key("KeyQ", { shift: true }), getModifierState: altGraph })).toBe("⌥Q");
    expect(tokenFromEvent({ ...key("KeyQ"), getModifierState: () => false })).toBe("q");
  });

  it("calls getModifierState on the event itself, as DOM events require", () => {
    const event = {
      ...key("KeyM"),
      getModifierState(this: { altGraph: boolean }, k: string) {
        return k === "AltGraph" && this.altGraph;
      },
      altGraph: true,
    };
    expect(tokenFromEvent(event)).toBe("⌥m");
  });
});

describe("chordOf", () => {
  it.each([
    [" ", { code: "Space", shift: false, alt: false, base: "space" }],
    ["q", { code: "KeyQ", shift: false, alt: false, base: "q" }],
    ["Q", { code: "KeyQ", shift: true, alt: false, base: "q" }],
    [":", { code: "Semicolon", shift: true, alt: false, base: ";" }],
    ["⌥!", { code: "Digit1", shift: true, alt: true, base: "1" }],
    ["⌥`", { code: "Backquote", shift: false, alt: true, base: "`" }],
    ["|", { code: "Backslash", shift: true, alt: false, base: "\\" }],
  ])("%j", (token, chord) => {
    expect(chordOf(token)).toEqual(chord);
  });

  it.each(["", "⌥", "⌥ ", "Backspace", "kk", "क", "⌥⌥k", null, undefined])("rejects %j", (token) => {
    expect(chordOf(token)).toBeNull();
  });

  it("knows every one of the 189 tokens", () => {
    const plain = KEY_ROWS.flat().flatMap(([, a, s]) => [a, s]);
    const all = [" ", ...plain, ...plain.map((c) => "⌥" + c)];
    expect(new Set(all).size).toBe(189);
    for (const t of all) expect(chordOf(t), t).not.toBeNull();
  });
});

describe("chordLabel", () => {
  it.each([
    ["k", undefined, "k"],
    ["K", undefined, "⇧ k"],
    ["⌥k", undefined, "AltGr k"],
    ["⌥K", "⌥", "⌥ ⇧ k"],
    ["⌥!", "Option", "Option ⇧ 1"],
    [" ", undefined, "space"],
    ['"', undefined, "⇧ '"],
    [null, undefined, "?"],
    ["Backspace", undefined, "?"],
    ["", "⌥", "?"],
  ])("%j with %j gives %j", (token, alt, label) => {
    expect(chordLabel(token, alt)).toBe(label);
  });
});
