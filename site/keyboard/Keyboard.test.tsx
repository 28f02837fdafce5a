// @vitest-environment jsdom
import { cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { Keyboard, type KeyboardProps } from "./Keyboard";
import { LAYOUTS, withDottedCircle, type LayoutId } from "@/layouts";

afterEach(cleanup);

type Props = Partial<KeyboardProps> & { id?: LayoutId };

function draw({ id = "remington", altLabel = "AltGr", ...rest }: Props = {}) {
  const { container } = render(<Keyboard layout={LAYOUTS[id]} altLabel={altLabel} {...rest} />);
  const kb = container.querySelector<HTMLElement>(".kb")!;
  const key = (code: string) => kb.querySelector<HTMLElement>(`[data-code="${code}"]`)!;
  const codes = (cls: string) => [...kb.querySelectorAll(`.${cls}`)].map((k) => k.getAttribute("data-code"));
  const out = (code: string) => key(code).querySelector(".key__out")?.textContent ?? null;
  const lat = (code: string) => key(code).querySelector(".key__lat")?.textContent ?? null;
  return { kb, key, codes, out, lat };
}

describe("next key and held modifiers", () => {
  it.each([
    ["q", "AltGr", "KeyQ", []],
    ["Q", "AltGr", "KeyQ", ["ShiftLeft", "ShiftRight"]],
    ["⌥k", "AltGr", "KeyK", ["AltRight"]],
    ["⌥k", "⌥", "KeyK", ["AltLeft", "AltRight"]],
    ["⌥K", "⌥", "KeyK", ["ShiftLeft", "ShiftRight", "AltLeft", "AltRight"]],
    ["Backspace", "AltGr", "Backspace", []],
    [" ", "AltGr", "Space", []],
    ["ab", "AltGr", null, []],
    [null, "AltGr", null, []],
  ] as const)("next %j with Alt label %s", (next, altLabel, nextCode, held) => {
    const { codes } = draw({ next, altLabel });
    expect(codes("key--next")).toEqual(nextCode ? [nextCode] : []);
    expect(codes("key--hold")).toEqual(held);
  });

  it("orders state classes after the key's own classes", () => {
    const { key } = draw({ next: "Q", down: new Set(["KeyQ", "ShiftLeft"]), wrong: "KeyQ" });
    expect(key("KeyQ").className).toBe("key key--next key--down key--wrong");
    expect(key("ShiftLeft").className).toBe("key key--mod key--w22 key--hold key--down");
    expect(key("ShiftRight").className).toBe("key key--mod key--w22 key--hold");
    expect(key("KeyW").className).toBe("key");
  });

  it("flashes a wrong modifier or keypad key too", () => {
    expect(draw({ wrong: "AltRight" }).key("AltRight").classList).toContain("key--wrong");
    expect(draw({ down: new Set(["Numpad5"]) }).key("Numpad5").classList).toContain("key--down");
  });
});

describe("keys, fingers and rows", () => {
  it.each([
    ["remington", "AltGr", 77, true],
    ["inscript", "AltGr", 77, true],
    ["english", "AltGr", 77, true],
    ["english", "⌥", 60, false],
    ["macqwerty", "AltGr", 60, false],
    ["macqwerty", "⌥", 60, false],
  ] as const)("%s with Alt label %s draws %d keys, keypad %s", (id, altLabel, count, numpad) => {
    const { kb } = draw({ id, altLabel });
    expect(kb.querySelectorAll(".key[data-code]")).toHaveLength(count);
    expect(kb.querySelector(".numpad") !== null).toBe(numpad);
    if (numpad) expect(kb.querySelectorAll(".numpad .key.key--mod")).toHaveLength(17);
  });

  it("carries fingers on the typing block and on modifiers that have one", () => {
    const { kb, key } = draw();
    const f = (code: string) => key(code).getAttribute("data-f");
    expect([f("Backquote"), f("KeyF"), f("KeyJ"), f("Quote"), f("Space"), f("ShiftLeft"), f("Enter")]).toEqual(
      ["0", "3", "6", "9", "5", "0", "9"],
    );
    for (const code of ["AltLeft", "AltRight", "MetaLeft", "ContextMenu", "NumLock", "Numpad0"]) {
      expect(key(code).hasAttribute("data-f"), code).toBe(false);
    }
    expect(kb.querySelectorAll(".kb__main .kb__row")).toHaveLength(5);
  });

  it("draws the PC and Mac bottom rows in order with their labels", () => {
    const row = (altLabel: string) => {
      const { kb } = draw({ altLabel });
      return [...kb.querySelectorAll(".kb__row:last-child .key")].map(
        (k) => `${k.getAttribute("data-code")}:${k.textContent}:${k.className}`,
      );
    };
    expect(row("AltGr")).toEqual([
      "ControlLeft:ctrl:key key--mod key--w15",
      "MetaLeft:win:key key--mod",
      "AltLeft:alt:key key--mod",
      "Space:space:key key--mod key--space",
      "AltRight:altgr:key key--mod key--w15",
      "ContextMenu:menu:key key--mod",
      "ControlRight:ctrl:key key--mod key--w15",
    ]);
    expect(row("⌥")).toEqual([
      "Fn:fn:key key--mod",
      "ControlLeft:ctrl:key key--mod",
      "AltLeft:⌥ opt:key key--mod",
      "MetaLeft:⌘:key key--mod key--w15",
      "Space:space:key key--mod key--space",
      "MetaRight:⌘:key key--mod key--w15",
      "AltRight:⌥ opt:key key--mod",
    ]);
  });

  it("puts the row-end modifiers at the ends of their rows", () => {
    const { kb } = draw();
    const ends = [...kb.querySelectorAll(".kb__main > .kb__row")].slice(0, 4).map((r) => {
      const keys = [...r.children];
      return [keys[0].getAttribute("data-code"), keys.at(-1)!.getAttribute("data-code")];
    });
    expect(ends).toEqual([
      ["Backquote", "Backspace"],
      ["Tab", "Backslash"],
      ["CapsLock", "Enter"],
      ["ShiftLeft", "ShiftRight"],
    ]);
  });

  it("lays the keypad out in its fixed order", () => {
    const { kb } = draw();
    const pad = [...kb.querySelectorAll(".numpad .key")];
    expect(pad.map((k) => k.textContent).join(" ")).toBe("num / * - 7 8 9 + 4 5 6 1 2 3 enter 0 .");
    expect(pad.filter((k) => k.classList.contains("key--tall")).map((k) => k.getAttribute("data-code"))).toEqual([
      "NumpadAdd",
      "NumpadEnter",
    ]);
    expect(kb.querySelector('[data-code="Numpad0"]')!.classList).toContain("key--wide");
  });
});

describe("labels", () => {
  it.each([
    // layout, layer, key code, shown text, Latin hint, empty
    ["remington", 0, "KeyF", "◌ि", "f", false],
    ["remington", 0, "KeyD", "क", "d", false],
    ["remington", 0, "Backquote", "◌ृ", "`", false],
    ["remington", 1, "Equal", "◌़", "=", false],
    ["remington", 1, "Digit5", "◌ः", "5", false],
    ["remington", 2, "Backquote", "", "`", true],
    ["remington", 2, "KeyJ", "", "j", true],
    ["remington", 2, "KeyK", "◌्य", "k", false],
    ["inscript", 0, "KeyD", "◌्", "d", false],
    ["inscript", 0, "KeyX", "◌ं", "x", false],
    ["inscript", 1, "KeyX", "◌ँ", "x", false],
    ["inscript", 2, "KeyF", "◌ॢ", "f", false],
    ["inscript", 2, "KeyR", "◌ॣ", "r", false],
    ["inscript", 2, "KeyQ", "", "q", true],
    ["inscript", 1, "Digit1", "ऍ", "1", false],
    ["english", 0, "KeyQ", "q", null, false],
    ["english", 1, "KeyQ", "Q", null, false],
    ["english", 0, "Digit1", "1", null, false],
    ["english", 1, "Digit1", "!", "1", false],
    ["english", 2, "KeyQ", "", "q", true],
    ["macqwerty", 0, "Semicolon", ";", null, false],
    ["macqwerty", 3, "KeyM", "ॐ", "m", false],
  ] as const)("%s layer %d %s shows %j (hint %j)", (id, layer, code, shown, hint, empty) => {
    const { key, out, lat } = draw({ id, layer });
    expect(out(code)).toBe(shown);
    expect(lat(code)).toBe(hint);
    expect(key(code).classList.contains("key--empty")).toBe(empty);
  });

  it("draws the four-layer chart with its corner labels and leaves it to assistive technology", () => {
    const { kb, key, out } = draw({ big: true, layer: 1 });
    expect(kb.className).toBe("kb kb--big");
    expect(kb.hasAttribute("aria-hidden")).toBe(false);
    const corners = (code: string) =>
      ["key__l1", "key__l2", "key__l3"].map((c) => key(code).querySelector(`.${c}`)!.textContent);
    expect(out("KeyF")).toBe("◌ि");
    expect(corners("KeyF")).toEqual(["थ्", "य्", "थ"]);
    expect(corners("Backquote")).toEqual(["◌्", "", ""]);
    expect(corners("KeyJ")).toEqual(["श्र", "", "श्"]);
    expect(draw({ id: "inscript", big: true }).key("KeyR").querySelector(".key__l2")!.textContent).toBe("◌ॣ");
  });

  it("hides the one-layer keyboard from assistive technology and marks finger colouring", () => {
    const { kb } = draw({ fingers: true });
    expect(kb.getAttribute("aria-hidden")).toBe("true");
    expect(kb.className).toBe("kb kb--fingers");
  });
});

describe("heat", () => {
  it("colours a key by its unshifted character only, with the entry's label as tooltip", () => {
    const { key, kb } = draw({
      heat: {
        k: { step: 3, label: "क k: 20 wpm" },
        K: { step: 4, label: "shifted" },
        "⌥d": { step: 4, label: "alt" },
        ";": { step: 0, label: "य ;: 60 wpm" },
      },
    });
    expect(key("KeyK").style.background).toBe("var(--heat-3)");
    expect(key("KeyK").title).toBe("क k: 20 wpm");
    expect(key("Semicolon").style.background).toBe("var(--heat-0)");
    expect(kb.querySelectorAll("[style]")).toHaveLength(2);
    expect(kb.querySelectorAll("[title]")).toHaveLength(2);
  });

  it.each([0, 1, 2, 3, 4] as const)("step %d names its heat colour", (step) => {
    expect(draw({ heat: { a: { step, label: "x" } } }).key("KeyA").style.background).toBe(`var(--heat-${step})`);
  });
});

describe("redrawn with new marks", () => {
  // Keys are drawn as separate memoised caps; a stale cap would keep the previous key's marks.
  it.each([
    [{ next: "q" }, { next: "⌥W" }, "KeyW", "key key--next", ["AltRight", "ShiftLeft", "ShiftRight"]],
    [{ next: "Q", down: new Set(["KeyQ"]) }, { next: "a" }, "KeyA", "key key--next", []],
    [{ next: "a", wrong: "KeyS" }, { next: "Backspace" }, "Backspace", "key key--mod key--w15 key--next", []],
  ] as const)("from %j to %j", (before, after, nextCode, nextClass, held) => {
    const { rerender, container } = render(<Keyboard layout={LAYOUTS.remington} altLabel="AltGr" {...before} />);
    rerender(<Keyboard layout={LAYOUTS.remington} altLabel="AltGr" {...after} />);
    const marked = [...container.querySelectorAll("[data-code]")].filter((k) => k.className.includes("--"));
    const states = marked.filter((k) => /key--(next|hold|down|wrong)/.test(k.className));
    expect(container.querySelector(`[data-code="${nextCode}"]`)!.className).toBe(nextClass);
    expect(states.filter((k) => k.classList.contains("key--hold")).map((k) => k.getAttribute("data-code")).sort()).toEqual(held);
    expect(states.filter((k) => !k.classList.contains("key--hold")).map((k) => k.getAttribute("data-code"))).toEqual([nextCode]);
  });

  it("shows the layer and the heat of the newest props", () => {
    const { rerender, container } = render(<Keyboard layout={LAYOUTS.english} altLabel="AltGr" layer={0} />);
    const out = () => container.querySelector('[data-code="KeyK"] .key__out')!.textContent;
    expect(out()).toBe("k");
    rerender(<Keyboard layout={LAYOUTS.english} altLabel="AltGr" layer={1} heat={{ k: { step: 3, label: "k: slow" } }} />);
    expect(out()).toBe("K");
    const k = container.querySelector<HTMLElement>('[data-code="KeyK"]')!;
    expect([k.style.background, k.title]).toEqual(["var(--heat-3)", "k: slow"]);
    rerender(<Keyboard layout={LAYOUTS.remington} altLabel="AltGr" layer={0} />);
    expect(out()).toBe(withDottedCircle(LAYOUTS.remington.map.k));
    expect([k.style.background, k.title]).toEqual(["", ""]);
  });
});
