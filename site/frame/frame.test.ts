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
  const key = (k: string, mods: { ctrlKey?: boolean; metaKey?: boolean } = {}) =>
    isReloadKey({ key: k, ctrlKey: !!mods.ctrlKey, metaKey: !!mods.metaKey });
  it("cancels F5 and Ctrl/Cmd+R in either case, nothing else", () => {
    expect([key("F5"), key("F5", { ctrlKey: true }), key("r", { ctrlKey: true }), key("R", { metaKey: true })]).toEqual(
      [true, true, true, true],
    );
    expect([key("r"), key("R"), key("t", { ctrlKey: true }), key("F6")]).toEqual([false, false, false, false]);
  });
});

describe("profile chip", () => {
  it.each([
    [null, "Guest", "G"],
    ["asha", "asha", "A"],
    ["राम", "राम", "र"],
    ["", "Guest", "G"],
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
