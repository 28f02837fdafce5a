import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { TARGETS, getTarget, msToWpm, setTarget } from "./targets";

// A small stand-in for the web view's window: local storage and window events.
function fakeWindow(initial: Record<string, string> = {}, { failRead = false, failWrite = false } = {}) {
  const items = new Map(Object.entries(initial));
  const events: string[] = [];
  const localStorage = {
    getItem: (k: string) => {
      if (failRead) throw new Error("denied");
      return items.get(k) ?? null;
    },
    setItem: (k: string, v: string) => {
      if (failWrite) throw new Error("full");
      items.set(k, v);
    },
  };
  vi.stubGlobal("window", { localStorage, dispatchEvent: (e: Event) => events.push(e.type) });
  return { items, events };
}

afterEach(() => vi.unstubAllGlobals());

describe("getTarget", () => {
  it.each([
    [undefined, 20, 30],
    ['{"hi":22}', 20, 30],
    ['{"hi":35}', 35, 30],
    ['{"hi":"35"}', 20, 30],
    ['{"hi":15,"en":40}', 15, 40],
    ["not json", 20, 30],
    ["null", 20, 30],
    ["[25]", 20, 30],
    ["25", 20, 30],
  ])("with %s stored gives hi %i and en %i", (stored, hi, en) => {
    fakeWindow(stored === undefined ? {} : { "zv:target": stored });
    expect(getTarget("hi")).toBe(hi);
    expect(getTarget("en")).toBe(en);
  });

  it("gives the defaults without a window or with unreadable storage", () => {
    expect(getTarget("hi")).toBe(20);
    fakeWindow({ "zv:target": '{"hi":35}' }, { failRead: true });
    expect(getTarget("hi")).toBe(20);
  });
});

describe("setTarget", () => {
  beforeEach(() => vi.unstubAllGlobals());

  it("keeps the other language's entry and announces the change once", () => {
    const { items, events } = fakeWindow({ "zv:target": '{"hi":25}' });
    setTarget("en", 35);
    expect(JSON.parse(items.get("zv:target")!)).toEqual({ hi: 25, en: 35 });
    expect(events).toEqual(["zv:target"]);
    expect(getTarget("en")).toBe(35);
  });

  it("stores any number, which reads back as the default when it is not selectable", () => {
    const { items } = fakeWindow();
    setTarget("hi", 22);
    expect(items.get("zv:target")).toBe('{"hi":22}');
    expect(getTarget("hi")).toBe(20);
  });

  it.each(["null", "7", "[1,2]", '"x"', "", "undefined"])("repairs a stored %j that is not an object", (stored) => {
    const { items, events } = fakeWindow({ "zv:target": stored });
    setTarget("hi", 30);
    expect(items.get("zv:target")).toBe('{"hi":30}');
    expect(events).toEqual(["zv:target"]);
  });

  it("repairs stored text that is not JSON at all, and announces", () => {
    const bad = fakeWindow({ "zv:target": "{oops" });
    setTarget("hi", 30);
    expect(bad.items.get("zv:target")).toBe('{"hi":30}');
    expect(bad.events).toEqual(["zv:target"]);
    expect(getTarget("hi")).toBe(30);
  });

  it("writes nothing when storage cannot be read or written, and still announces", () => {
    const unreadable = fakeWindow({ "zv:target": '{"hi":25}' }, { failRead: true });
    setTarget("en", 30);
    expect(unreadable.items.get("zv:target")).toBe('{"hi":25}');
    expect(unreadable.events).toEqual(["zv:target"]);
    const full = fakeWindow({}, { failWrite: true });
    expect(() => setTarget("hi", 30)).not.toThrow();
    expect(full.items.size).toBe(0);
    expect(full.events).toEqual(["zv:target"]);
  });

  it("does nothing at all without a window", () => {
    expect(() => setTarget("hi", 30)).not.toThrow();
  });
});

describe("speeds", () => {
  it("lists the selectable targets", () => {
    expect(TARGETS).toEqual([15, 20, 25, 30, 35, 40]);
  });

  it.each([
    [600, 20],
    [437, 27],
    [800, 15],
    [300, 40],
    [480, 25],
    [960, 13],
  ])("%i ms per key is %i wpm", (ms, wpm) => {
    expect(msToWpm(ms)).toBe(wpm);
  });
});
