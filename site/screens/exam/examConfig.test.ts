import { describe, expect, it } from "vitest";
import { examBySlug } from "@/exams";
import { examTestConfig } from "./examConfig";

describe("the exam test", () => {
  it.each([
    ["rssb-ldc-typing-test", 600, "remington"],
    ["rssb-ldc-english-typing-test", 600, "english"],
    ["rajasthan-high-court-ldc-typing-test", 300, "remington"],
  ])("%s runs a %i-second passage on %s", (slug, limit, layout) => {
    const exam = examBySlug(slug)!;
    const config = examTestConfig(exam);
    expect(config).toEqual({ source: "passage", lesson: 0, mode: "time", limit, kind: "exam", preset: exam, layout });
    // The whole profile travels with the test: it reads marks and labels from it.
    expect(config.preset).toBe(exam);
    expect(config).not.toHaveProperty("passage");
    expect(config).not.toHaveProperty("noBackspace");
  });
});
