import { describe, expect, it } from "vitest";
import { FINGER_NAMES, FINGER_OF, HOME_KEY, fingerSentence, fingersFor } from "./fingers";
import { KEY_ROWS } from "./keys";

describe("finger map", () => {
  it("gives every typing-block key a finger, and none to the left thumb", () => {
    for (const [code] of KEY_ROWS.flat()) expect(FINGER_OF[code], code).toBeTypeOf("number");
    expect(Object.values(FINGER_OF)).not.toContain(4);
    for (const code of ["AltLeft", "AltRight", "MetaLeft", "Fn", "ContextMenu", "Numpad1", "NumpadEnter"]) {
      expect(FINGER_OF[code], code).toBeUndefined();
    }
  });

  it("puts each home key under its own finger", () => {
    for (const [f, code] of Object.entries(HOME_KEY)) expect(FINGER_OF[code!]).toBe(Number(f));
    expect(HOME_KEY[4]).toBeUndefined();
    expect(HOME_KEY[5]).toBeUndefined();
    expect(FINGER_NAMES[7]).toEqual({ en: "right middle finger", hi: "दायाँ मध्यमा" });
  });
});

describe("fingersFor", () => {
  it.each([
    ["q", false, 0, []],
    ["Q", false, 0, [9]],
    ["P", false, 9, [0]],
    ["⌥q", false, 0, [5]],
    ["⌥q", true, 0, [5]],
    ["⌥p", false, 9, [5]],
    ["⌥p", true, 9, [4]],
    ["⌥P", true, 9, [0, 4]],
    ["⌥F", false, 3, [9, 5]],
    [" ", false, 5, []],
    ["Backspace", false, 9, []],
    ["ab", false, null, []],
    ["", false, null, []],
    [null, false, null, []],
  ] as const)("%j (mac %s) → main %s, hold %j", (token, mac, main, hold) => {
    expect(fingersFor(token, mac)).toEqual({ main, hold });
  });
});

describe("fingerSentence", () => {
  it.each([
    ["K", false, "Right middle finger, holding ⇧ with your left little finger"],
    ["⌥k", false, "Right middle finger, holding AltGr with your right thumb"],
    ["⌥K", true, "Right middle finger, holding ⇧ with your left little finger and ⌥ with your left thumb"],
    ["⌥a", true, "Left little finger, holding ⌥ with your right thumb"],
    ["f", false, "Left index finger"],
    [" ", false, "Right thumb"],
    ["Backspace", false, "Right little finger"],
    ["??", false, ""],
  ] as const)("%j (mac %s)", (token, mac, sentence) => {
    expect(fingerSentence(token, mac)).toBe(sentence);
  });
});
