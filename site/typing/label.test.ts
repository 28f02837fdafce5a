import { describe, expect, it } from "vitest";
import { testLabel } from "./label";
import type { TestConfig } from "./types";

const base: TestConfig = { source: "words", lesson: 0, mode: "words", limit: 25, kind: "practice" };

describe("test label", () => {
  it.each<[Partial<TestConfig>, string]>([
    [{}, "words 25 · words"],
    [{ mode: "time", limit: 60, source: "sentences" }, "time 60 · sentences"],
    [{ source: "lesson", lesson: 4 }, "words 25 · lesson 5"],
    [{ source: "path" }, "words 25 · path 1"],
    [{ source: "path", step: 2 }, "words 25 · path 3"],
    [{ source: "matra", step: 99 }, "words 25 · matra "],
    [{ source: "special", step: 1 }, "words 25 · special"],
    [
      { kind: "exam", source: "passage", mode: "time", limit: 600, preset: { slug: "rssb-ldc-typing-test", short: "RSSB Hindi", minutes: 10 } },
      "exam · RSSB Hindi · 10 min",
    ],
    [{ kind: "exam", source: "passage", mode: "time", limit: 300 }, "time 300 · passage"],
  ])("%j gives %s", (patch, label) => {
    expect(testLabel({ ...base, ...patch })).toBe(label);
  });

  it("names a matra drill by its Hindi name", () => {
    expect(testLabel({ ...base, source: "matra", step: 0 })).toMatch(/^words 25 · matra \S+/);
  });
});
