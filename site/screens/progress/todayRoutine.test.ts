import { describe, expect, it } from "vitest";
import { readWheels } from "@/settings";
import { stageStates, stageTest, todayStages } from "./todayRoutine";

describe("today's stages", () => {
  it("offers new keys while keys are closed and all the keys once every key is open", () => {
    const some = todayStages(9, 40);
    expect(some.map((s) => s.title)).toEqual(["Warm-up", "New keys", "Weak keys", "Real sentences"]);
    expect(some[1].what).toBe(
      "Key path: 9 keys open. Lessons lean on your weakest key; the next key opens when all are at target speed.",
    );
    expect(some[1].config).toEqual({ source: "path", lesson: 0, mode: "words", limit: 25 });
    const all = todayStages(40, 40);
    expect(all[1]).toMatchObject({ title: "All the keys", hindi: "सभी कुंजियाँ", config: { source: "words", limit: 25 } });
    expect(all.map((s) => [s.config.source, s.config.mode, s.config.limit])).toEqual([
      ["lesson", "time", 60], ["words", "words", 25], ["weak", "words", 20], ["sentences", "words", 30],
    ]);
  });

  it.each([
    [null, null, [undefined, undefined, undefined, undefined]],
    [0, null, ["now", undefined, undefined, undefined]],
    [0, 0, ["done", undefined, undefined, undefined]],
    [2, null, ["done", "done", "now", undefined]],
    [3, 3, ["done", "done", "done", "done"]],
  ] as const)("current %j, finished %j", (current, finished, states) => {
    expect(stageStates(4, current, finished)).toEqual(states);
  });
});

describe("stage tests from the stored training wheels", () => {
  const stage = todayStages(6, 40)[2];
  it.each<[string, unknown, object]>([
    ["nothing stored", null, { showHints: true, hintMode: "always", fingers: true, showKeyboard: true, noBackspace: false }],
    [
      "every aid changed",
      { hints: "pause", colours: "speed", keyboard: false, backspace: false },
      { showHints: true, hintMode: "pause", fingers: false, showKeyboard: false, noBackspace: true },
    ],
    ["not an object", "{oops", { showHints: true, fingers: true, showKeyboard: true, noBackspace: false }],
    ["hints off", { hints: "off", colours: "off" }, { showHints: false, hintMode: "always", fingers: false }],
    ["only the older flag off", { fingers: false }, { fingers: false }],
    ["finger colours over the older flag", { colours: "fingers", fingers: false }, { fingers: true }],
  ])("%s", (_, wheels, expected) => {
    const t = stageTest(stage, readWheels(wheels));
    expect({ ...t, noBackspace: t.config.noBackspace }).toMatchObject(expected);
    expect(t.config).toMatchObject({ source: "weak", lesson: 0, mode: "words", limit: 20, kind: "practice" });
  });
});
