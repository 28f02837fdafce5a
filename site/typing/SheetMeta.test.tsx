// @vitest-environment jsdom
import { render } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { SheetMeta } from "./SheetMeta";
import type { TestConfig } from "./types";

const config = { source: "words", lesson: 0, mode: "words", limit: 25, kind: "practice", layout: "english" } as TestConfig;

describe("SheetMeta live accuracy", () => {
  it.each([
    [23, 40, "58"], // 57.5 % rounds up
    [1, 8, "13"], // 12.5 %
    [40, 40, "100"],
    [0, 3, "0"],
  ])("%i right of %i keystrokes shows %s%%", (correct, keystrokes, shown) => {
    const { container } = render(
      <SheetMeta config={config} split={false} idx={0} elapsed={10} keystrokes={keystrokes} correct={correct}
        correctSoFar={0} marksShown={false} lang="en" />,
    );
    expect(container.textContent).toContain(`${shown}% accuracy`);
  });
});
