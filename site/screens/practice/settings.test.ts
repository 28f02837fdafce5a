// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { DEFAULT_PRACTICE, DEFAULT_WHEELS, choose, lengthLabel, readPractice, readView, readWheels, settingsStore } from "./settings";

describe("stored practice settings", () => {
  it.each<[string, unknown, object]>([
    ["nothing stored", undefined, DEFAULT_PRACTICE],
    ["a whole valid record", { source: "lesson", lesson: 4, step: 0, mode: "time", limit: 120, matra: 2 }, { source: "lesson", lesson: 4, mode: "time", limit: 120, matra: 2 }],
    ["an unknown source", { ...DEFAULT_PRACTICE, source: "poems" }, { source: "path" }],
    ["a lesson out of range", { ...DEFAULT_PRACTICE, lesson: 9 }, { lesson: 0 }],
    ["a lesson that is text", { ...DEFAULT_PRACTICE, lesson: "3" }, { lesson: 0 }],
    ["a length of the other mode", { ...DEFAULT_PRACTICE, mode: "time", limit: 25 }, { mode: "time", limit: 60 }],
    ["a damaged mode", { ...DEFAULT_PRACTICE, mode: "fast", limit: 50 }, { mode: "words", limit: 50 }],
    ["an array", [1, 2], DEFAULT_PRACTICE],
  ])("%s", (_name, stored, want) => {
    expect(readPractice(stored)).toMatchObject(want);
  });

  it("drops matra and special indexes that cannot name a set", () => {
    const got = readPractice({ ...DEFAULT_PRACTICE, matra: 17, special: -1 });
    expect(got).not.toHaveProperty("matra");
    expect(got).not.toHaveProperty("special");
    expect(readPractice({ ...DEFAULT_PRACTICE, matra: 1, special: 5 })).toMatchObject({ matra: 1, special: 5 });
  });

  it.each<[unknown, object]>([
    [undefined, DEFAULT_WHEELS],
    [{ hints: "pause", keyboard: false }, { hints: "pause", keyboard: false, backspace: true, colours: "fingers" }],
    [{ fingers: false }, { colours: "off", fingers: false }],
    [{ fingers: true, colours: "speed" }, { colours: "speed", fingers: true }],
    [{ hints: "sometimes", backspace: "no", colours: 3 }, DEFAULT_WHEELS],
  ])("wheels %j", (stored, want) => {
    expect(readWheels(stored)).toMatchObject(want);
  });

  it("reads the view as flow unless split is stored", () => {
    expect([readView("split"), readView("flow"), readView(3), readView(undefined)]).toEqual(["split", "flow", "flow", "flow"]);
  });

  it("gives a new mode its default length, and keeps the length for the same mode", () => {
    const timed = choose({ ...DEFAULT_PRACTICE, limit: 100 }, { mode: "time" });
    expect(timed.limit).toBe(60);
    expect(choose(timed, { mode: "words" }).limit).toBe(25);
    expect(choose({ ...timed, limit: 300 }, { mode: "time" }).limit).toBe(300);
  });

  it("labels lengths in words, seconds and minutes", () => {
    expect([lengthLabel("words", 50), lengthLabel("time", 30), lengthLabel("time", 60), lengthLabel("time", 300)]).toEqual([
      "50",
      "30s",
      "1 min",
      "5 min",
    ]);
  });

  it("stores the page's settings as JSON under zv:<name> and reads a damaged one as its default", () => {
    window.localStorage.clear();
    settingsStore.set("view", "split");
    settingsStore.set("wheels", { ...DEFAULT_WHEELS, keyboard: false });
    expect(window.localStorage.getItem("zv:view")).toBe('"split"');
    expect(settingsStore.get("view")).toBe("split");
    expect(settingsStore.get("wheels").keyboard).toBe(false);
    window.localStorage.setItem("zv:practice", "{not json");
    expect(settingsStore.get("practice")).toEqual(DEFAULT_PRACTICE);
  });
});
