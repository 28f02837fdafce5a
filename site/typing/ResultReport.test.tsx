// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { LAYOUTS } from "@/layouts";
import { ResultReport, gapWpm, indianGrouping } from "./ResultReport";
import type { TestConfig, TestReport } from "./types";

const config: TestConfig = { source: "words", lesson: 0, mode: "words", limit: 25, kind: "practice" };

function report(patch: Partial<TestReport> = {}): TestReport {
  return {
    secs: 30, netWpm: 24, grossWpm: 30, accuracy: 96.5, kdph: 123456, consistency: 80, words: 12, correctWords: 12,
    keystrokes: 75, errors: 3, chars: { correct: 60, incorrect: 2, extra: 1, missed: 0 }, samples: [], errSec: [0],
    wrongWords: [], marks: null, pb: false, prevBest: null, testLabel: "words 25 · words", weakKeys: [], slowKeys: [],
    ...patch,
  };
}

let now = 0;
beforeEach(() => {
  // jsdom lays nothing out.
  Element.prototype.scrollIntoView = () => {};
  now = 1000;
  vi.spyOn(performance, "now").mockImplementation(() => now);
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

function show(r: TestReport, extra: Partial<Parameters<typeof ResultReport>[0]> = {}) {
  const onNext = vi.fn();
  const onRepeat = vi.fn();
  render(<ResultReport report={r} layout={LAYOUTS.english} altLabel="AltGr" config={config} onNext={onNext} onRepeat={onRepeat} {...extra} />);
  return { onNext, onRepeat };
}

describe("result report", () => {
  it("swallows Space, Enter and Tab for its first 600 ms, then Tab and Enter start the next test", () => {
    const { onNext, onRepeat } = show(report());
    now += 300;
    for (const key of [" ", "Enter", "Tab"]) {
      const e = new KeyboardEvent("keydown", { key, cancelable: true });
      window.dispatchEvent(e);
      expect(e.defaultPrevented).toBe(true);
    }
    expect(onNext).not.toHaveBeenCalled();
    now += 400;
    act(() => void window.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", cancelable: true })));
    expect(onNext).toHaveBeenCalledTimes(1);
    // Enter on a focused button keeps its own meaning.
    const repeat = screen.getByRole("button", { name: "Repeat words" });
    repeat.focus();
    const enter = new KeyboardEvent("keydown", { key: "Enter", cancelable: true });
    window.dispatchEvent(enter);
    expect(enter.defaultPrevented).toBe(false);
    expect(onNext).toHaveBeenCalledTimes(1);
    fireEvent.click(repeat);
    expect(onRepeat).toHaveBeenCalled();
    window.dispatchEvent(new KeyboardEvent("keydown", { key: "Tab", cancelable: true }));
    expect(onNext).toHaveBeenCalledTimes(2);
  });

  it("writes a slow key whose mean gap rounds to 0 ms as a dash, never Infinity", () => {
    expect(gapWpm(0)).toBe("–");
    expect(gapWpm(600)).toBe("20 wpm");
    show(report({ slowKeys: [{ token: "e", out: "e", ms: 0 }] }));
    expect(screen.getByText("Slowest keys").parentElement?.textContent).toContain("–");
    expect(document.body.textContent).not.toContain("Infinity");
  });

  it("groups KDPH the Indian way and shows the earlier best with a new personal best", () => {
    expect(indianGrouping(123456)).toBe("1,23,456");
    show(report({ pb: true, prevBest: 20 }));
    expect(screen.getByText("1,23,456")).toBeTruthy();
    expect(document.querySelector(".pb-badge")?.textContent).toBe("New personal best (was 20)");
  });

  it("lists at most 40 wrong words under their full count, and skipped words as such", () => {
    const wrongWords = Array.from({ length: 41 }, (_, i) => ({ want: `w${i}`, got: i === 0 ? "" : `x${i}` }));
    show(report({ wrongWords }));
    expect(screen.getByText("Words to look at again (41)")).toBeTruthy();
    expect(document.querySelectorAll(".word-review li")).toHaveLength(40);
    expect(document.querySelector(".word-review .got")?.textContent).toBe("(skipped)");
  });

  it("offers the weak-keys drill as the host's button, else as a link, and not after a weak-keys test", () => {
    const weakKeys = [{ token: "e", out: "e", miss: 2 }];
    const onDrillWeak = vi.fn();
    show(report({ weakKeys }), { onDrillWeak });
    fireEvent.click(screen.getByRole("button", { name: "Drill my weak keys" }));
    expect(onDrillWeak).toHaveBeenCalled();
    cleanup();
    show(report({ weakKeys }));
    expect(screen.getByRole("link", { name: "Drill my weak keys" }).getAttribute("href")).toBe("/practice?source=weak");
    cleanup();
    show(report({ weakKeys }), { config: { ...config, source: "weak" } });
    expect(screen.queryByText("Drill my weak keys")).toBeNull();
  });

  it("counts marks at the qualifying mark as above it", () => {
    const preset = { slug: "x", short: "X", minutes: 10, marksPerWord: 0.0625, maxMarks: 25, qualifying: 9 };
    show(report({ marks: 9 }), { config: { ...config, kind: "exam", preset } });
    expect(document.querySelector(".report__marks")?.textContent).toBe("9.00 / 25 marks · above the qualifying 9");
  });

  it("draws the speed chart from two samples on, with error marks per second", () => {
    show(report({ samples: [{ net: 30, raw: 40 }, { net: 34, raw: 41 }], errSec: [0, 2, 0] }));
    expect(document.querySelectorAll(".chart polyline")).toHaveLength(2);
    expect(document.querySelectorAll(".chart .err > g")).toHaveLength(1);
    cleanup();
    show(report({ samples: [{ net: 30, raw: 40 }] }));
    expect(screen.getByText("Type for a few seconds to see your speed graph.")).toBeTruthy();
  });
});
