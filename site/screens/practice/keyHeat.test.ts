import { describe, expect, it } from "vitest";
import type { KeyState } from "@/content";
import { chipLevel, chipText, speedHeat } from "./keyHeat";

describe("key strip chips and speed colours", () => {
  it.each([
    [1.2, 4],
    [1, 4],
    [0.8, 3],
    [0.6, 2],
    [0.01, 1],
    [0, 0],
  ])("confidence %d is level %d", (conf, level) => {
    expect(chipLevel(conf)).toBe(level);
  });

  it.each([
    ["ि", "◌ि"],
    ["्र", "्र"],
    ["्", "◌्"],
    ["ँ", "◌ँ"],
    ["क", "क"],
  ])("chip of %s reads %s", (out, text) => {
    expect(chipText(out)).toBe(text);
  });

  it("colours keys with a speed only, slowest band 4", () => {
    const state = (token: string, conf: number, ema?: number): KeyState => ({
      token,
      out: token,
      conf,
      open: true,
      stat: ema === undefined ? undefined : { id: token, profileId: 1, layout: "english", token, hit: 9, miss: 1, n: 20, ema, acc: 0.9 },
    });
    const heat = speedHeat([state("k", 1.1, 300), state("K", 0.3, 900), state("j", 0)], "AltGr");
    expect(heat).toEqual({
      k: { step: 0, label: "k k: 40 wpm, 90% accurate" },
      K: { step: 4, label: "K ⇧ k: 13 wpm, 90% accurate" },
    });
  });
});
