import { describe, expect, it } from "vitest";
import { isCurrentPath, NAV_LINKS } from "./navLinks";
import { nextTheme, THEME_SCRIPT } from "./theme";
import { isReloadKey } from "./DesktopGuard";
import { chipIdentity } from "./Nav";
import { jsonForScript } from "./StructuredData";

const marked = (path: string) => NAV_LINKS.filter((l) => isCurrentPath(path, l.href)).map((l) => l.label);

describe("current-page marking", () => {
  it.each([
    ["/", []],
    ["/today", ["Today"]],
    ["/learn/start", ["Learn"]],
    ["/learn/remington", ["Learn"]],
    ["/exam", ["Exam mode"]],
    ["/exam.html", ["Exam mode"]],
    ["/exams", []],
    ["/exams/rssb-ldc-typing-test", []],
    ["/practice/", ["Practice"]],
    ["/practiceX", []],
  ])("%s marks %j", (path, labels) => {
    expect(marked(path)).toEqual(labels);
  });
});

describe("theme", () => {
  it("cycles system, light, dark and back", () => {
    expect(nextTheme("system")).toBe("light");
    expect(nextTheme("light")).toBe("dark");
    expect(nextTheme("dark")).toBe("system");
  });

  it("copies the stored value to the root element and swallows storage failures", () => {
    const run = (storage: { getItem(key: string): string | null }) => {
      const attrs: Record<string, string> = {};
      const document = { documentElement: { setAttribute: (k: string, v: string) => (attrs[k] = v) } };
      new Function("localStorage", "document", THEME_SCRIPT)(storage, document);
      return attrs;
    };
    expect(run({ getItem: (k) => (k === "zv:theme" ? "dark" : null) })).toEqual({ "data-theme": "dark" });
    expect(run({ getItem: () => null })).toEqual({});
    expect(run({ getItem: () => "" })).toEqual({});
    expect(
      run({
        getItem: () => {
          throw new Error("denied");
        },
      }),
    ).toEqual({});
  });
});

describe("desktop guard keys", () => {
  type Mods = { ctrlKey?: boolean; metaKey?: boolean; altKey?: boolean; shiftKey?: boolean };
  const press = (key: string, mods: Mods = {}) => {
    const event = { key, ctrlKey: false, metaKey: false, altKey: false, shiftKey: false, ...mods };
    return isReloadKey(event);
  };
  it.each<[string, Mods]>([
    ["F5", {}],
    ["F5", { ctrlKey: true }],
    ["F5", { shiftKey: true }],
    ["F5", { altKey: true }],
    ["r", { ctrlKey: true }],
    ["R", { ctrlKey: true, shiftKey: true }],
    ["r", { metaKey: true }],
    ["R", { metaKey: true, shiftKey: true }],
  ])("cancels %s with %j", (key, mods) => {
    expect(press(key, mods)).toBe(true);
  });

  it.each<[string, Mods]>([
    ["r", {}],
    ["R", { shiftKey: true }],
    ["r", { altKey: true }],
    ["®", { altKey: true }],
    ["र", {}],
    ["F6", {}],
    ["F4", { altKey: true }],
    ["c", { ctrlKey: true }],
    ["v", { ctrlKey: true }],
    ["x", { ctrlKey: true }],
    ["a", { ctrlKey: true }],
    ["z", { ctrlKey: true }],
    ["Z", { ctrlKey: true, shiftKey: true }],
    ["c", { metaKey: true }],
    ["t", { ctrlKey: true }],
    ["Backspace", { ctrlKey: true }],
    ["Backspace", { altKey: true }],
    ["Tab", {}],
    ["Enter", {}],
  ])("leaves %s with %j alone", (key, mods) => {
    expect(press(key, mods)).toBe(false);
  });
});

describe("profile chip", () => {
  it.each([
    [null, "Guest", "G"],
    ["asha", "asha", "A"],
    ["", "Guest", "G"],
    // The same letter as the account page's list: the whole first grapheme, not its first code point.
    ["राम", "राम", "रा"],
    ["किरण", "किरण", "कि"],
    ["👩‍🎓 Meera", "👩‍🎓 Meera", "👩‍🎓"],
    ["🇮🇳 Team", "🇮🇳 Team", "🇮🇳"],
  ])("%j shows %s with %s", (name, shown, initial) => {
    expect(chipIdentity(name)).toEqual({ name: shown, initial });
  });
});

describe("structured data", () => {
  it("cannot close its script element", () => {
    const text = jsonForScript({ name: "</script><script>alert(1)</script>" });
    expect(text).not.toContain("<");
    expect(JSON.parse(text)).toEqual({ name: "</script><script>alert(1)</script>" });
  });
});
