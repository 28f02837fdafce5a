// @vitest-environment jsdom
import { act, cleanup, render } from "@testing-library/react";
import { createElement } from "react";
import { renderToString } from "react-dom/server";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  ACTIVE_PROFILE,
  FOCUS,
  ONBOARDED,
  PRACTICE,
  TARGET,
  THEME,
  TYPE_SCALE,
  announce,
  defineSetting,
  keyGameBest,
  settingFamily,
  textForm,
  useSetting,
} from ".";
import * as keys from "./keys";

const count = defineSetting<number>("zv:test-count", 0, (raw) => (typeof raw === "number" ? raw : undefined), { event: "zv:test-count" });

beforeEach(() => window.localStorage.clear());
afterEach(() => {
  vi.restoreAllMocks();
  cleanup();
});

describe("a setting", () => {
  it.each<[string, string | null, number]>([
    ["absent", null, 0],
    ["stored", "7", 7],
    ["of the wrong type", '"7"', 0],
    ["not JSON at all", "{oops", 0],
    ["empty", "", 0],
  ])("reads %s as %i", (_name, stored, want) => {
    if (stored !== null) window.localStorage.setItem(count.key, stored);
    expect(count.read()).toBe(want);
  });

  it("repairs a damaged stored value on the next write and on the next update", () => {
    window.localStorage.setItem(count.key, "{oops");
    expect(count.write(3)).toBe(true);
    expect(window.localStorage.getItem(count.key)).toBe("3");
    window.localStorage.setItem(count.key, "not json");
    expect(count.update((n) => n + 1)).toBe(true);
    expect(window.localStorage.getItem(count.key)).toBe("1");
  });

  it("gives the fallback when storage throws, reports failed writes, and never throws", () => {
    window.localStorage.setItem(count.key, "5");
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("denied");
    });
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new Error("full");
    });
    vi.spyOn(Storage.prototype, "removeItem").mockImplementation(() => {
      throw new Error("denied");
    });
    expect(count.read()).toBe(0);
    expect(count.write(1)).toBe(false);
    expect(count.clear()).toBe(false);
    expect(count.update((n) => n + 1)).toBe(false);
  });

  it("does not overwrite a value it cannot read", () => {
    window.localStorage.setItem(count.key, "5");
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("denied");
    });
    const change = vi.fn((n: number) => n + 1);
    expect(count.update(change)).toBe(false);
    expect(change).not.toHaveBeenCalled();
    vi.restoreAllMocks();
    expect(count.read()).toBe(5);
  });

  it("keeps a plain-text stored form as it is, and clears the key", () => {
    const word = defineSetting<string>("zv:test-word", "none", (raw) => (typeof raw === "string" ? raw : undefined), { form: textForm() });
    word.write("dark");
    expect(window.localStorage.getItem(word.key)).toBe("dark");
    expect(word.read()).toBe("dark");
    expect(word.clear()).toBe(true);
    expect(word.read()).toBe("none");
  });

  it("makes one setting per suffix of a family", () => {
    const family = settingFamily<number>("zv:test-family:", 0, (raw) => (typeof raw === "number" ? raw : undefined));
    family("1:a").write(4);
    expect(family("1:a").read()).toBe(4);
    expect(family("1:b").read()).toBe(0);
    expect(family("1:a").key).toBe("zv:test-family:1:a");
    expect(family("1:a")).toBe(family("1:a"));
  });
});

describe("the declared keys", () => {
  it("declares each key once, every one under zv:", () => {
    const declared = Object.values(keys as Record<string, unknown>)
      .filter((v): v is { key: string } => typeof v === "object" && v !== null && "key" in v)
      .map((s) => s.key);
    expect(declared.every((k) => k.startsWith("zv:"))).toBe(true);
    expect(new Set(declared).size).toBe(declared.length);
  });

  it.each<[string, { read(): unknown; key: string }, string | null, unknown]>([
    ["an active profile", ACTIVE_PROFILE, "12", 12],
    ["an active profile that is not a whole number", ACTIVE_PROFILE, "1.0", null],
    ["an active profile of 0", ACTIVE_PROFILE, "0", null],
    ["focus on", FOCUS, "1", true],
    ["focus off", FOCUS, "0", false],
    ["a text scale", TYPE_SCALE, "1.15", 1.15],
    ["a text scale that is no number", TYPE_SCALE, "big", null],
    ["a theme", THEME, "dark", "dark"],
    ["an unknown theme", THEME, "blue", "system"],
    ["no theme", THEME, null, "system"],
    ["the welcome done", ONBOARDED, "1", true],
    ["the welcome not done", ONBOARDED, "yes", false],
    ["no welcome flag", ONBOARDED, null, false],
    ["targets that are a list", TARGET, "[25]", {}],
    ["a key game best", keyGameBest(0, "remington", 2), "412", 412],
    ["a key game best that is not whole", keyGameBest(0, "remington", 2), "41.5", null],
  ])("reads %s", (_name, setting, stored, want) => {
    if (stored !== null) window.localStorage.setItem(setting.key, stored);
    expect(setting.read()).toEqual(want);
  });

  it("counts the welcome as done when storage cannot be read", () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("denied");
    });
    expect(ONBOARDED.read()).toBe(true);
  });

  it("writes the stored forms the application has always written", () => {
    ACTIVE_PROFILE.write(3);
    FOCUS.write(true);
    ONBOARDED.write(true);
    TYPE_SCALE.write(1.3);
    keyGameBest(2, "english", 0).write(380);
    PRACTICE.write({ source: "lesson", lesson: 1, step: 0, mode: "words", limit: 10 });
    expect({ ...window.localStorage }).toEqual({
      "zv:activeProfile": "3",
      "zv:focus": "1",
      "zv:onboarded": "1",
      "zv:typeScale": "1.3",
      "zv:keygame:2:english:0": "380",
      "zv:practice": '{"source":"lesson","lesson":1,"step":0,"mode":"words","limit":10}',
    });
  });
});

describe("useSetting", () => {
  it("gives the fallback in the pre-rendered page, the stored value in the window, and reads it again on the setting's event", async () => {
    count.write(2);
    function View() {
      return createElement("output", null, String(useSetting(count)));
    }
    expect(renderToString(createElement(View))).toBe("<output>0</output>");
    const { container } = render(createElement(View));
    expect(container.textContent).toBe("2");
    count.write(9);
    await act(async () => announce("zv:test-count"));
    expect(container.textContent).toBe("9");
  });

  it("keeps the value it read until a write or a change is announced, so rendering never reads storage", () => {
    PRACTICE.write({ source: "lesson", lesson: 1, step: 0, mode: "words", limit: 10 });
    const first = PRACTICE.readCached();
    const getItem = vi.spyOn(Storage.prototype, "getItem");
    expect(PRACTICE.readCached()).toBe(first);
    expect(getItem).not.toHaveBeenCalled();
    window.localStorage.setItem(PRACTICE.key, "{}");
    expect(PRACTICE.readCached()).toBe(first);
    PRACTICE.invalidate();
    expect(PRACTICE.readCached().source).toBe("path");
    PRACTICE.write({ source: "lesson", lesson: 2, step: 0, mode: "words", limit: 10 });
    expect(PRACTICE.readCached()).not.toBe(first);
    expect(PRACTICE.readCached().lesson).toBe(2);
  });
});
