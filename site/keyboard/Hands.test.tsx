// @vitest-environment jsdom
import { cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { Hands, type HandsProps } from "./Hands";

afterEach(cleanup);

function draw(props: HandsProps) {
  const { container } = render(<Hands {...props} />);
  const fig = container.querySelector("figure.hands")!;
  const [left, right] = [...fig.querySelectorAll("svg > g")];
  // Finger index of each drawn finger: the left hand counts 0..4, the right 9..5.
  const byIndex = new Map<number, Element>();
  left.querySelectorAll(".hand__f").forEach((el, d) => byIndex.set(d, el));
  right.querySelectorAll(".hand__f").forEach((el, d) => byIndex.set(9 - d, el));
  const with_ = (cls: string) =>
    [...byIndex].filter(([, el]) => el.classList.contains(cls)).map(([i]) => i).sort((a, b) => a - b);
  return {
    fig,
    lit: with_("hand__f--now"),
    held: with_("hand__f--hold"),
    caption: fig.querySelector("figcaption")!.textContent,
    label: fig.querySelector("svg")!.getAttribute("aria-label"),
    byIndex,
  };
}

describe("Hands", () => {
  it.each([
    [" ", false, [4, 5], [], "Either thumb on the space bar"],
    ["Backspace", false, [9], [], "Right little finger on ⌫"],
    ["f", false, [3], [], "Left index finger"],
    ["K", false, [7], [0], "Right middle finger, holding ⇧ with your left little finger"],
    ["⌥k", false, [7], [5], "Right middle finger, holding AltGr with your right thumb"],
    ["⌥K", true, [7], [0, 4], "Right middle finger, holding ⇧ with your left little finger and ⌥ with your left thumb"],
    ["⌥q", true, [0], [5], "Left little finger, holding ⌥ with your right thumb"],
  ] as const)("%j (mac %s) lights %j, holds %j", (next, mac, lit, held, caption) => {
    const h = draw({ next, mac });
    expect(h.lit).toEqual(lit);
    expect(h.held).toEqual(held);
    expect(h.caption).toBe(caption);
    expect(h.label).toBe(caption);
  });

  it.each([null, "ab"])("rests on the home row for %j", (next) => {
    const h = draw({ next });
    expect(h.lit).toEqual([]);
    expect(h.held).toEqual([]);
    expect(h.caption).toBe("Fingers on the home row");
    expect(h.label).toBe("Hands on the home row");
  });

  it("shares colour classes between mirrored fingers and announces changes politely", () => {
    const h = draw({ next: null });
    expect(h.fig.getAttribute("aria-live")).toBe("polite");
    expect(h.fig.querySelector("svg")!.getAttribute("viewBox")).toBe("0 0 232 96");
    expect(h.byIndex.get(0)!.getAttribute("class")).toBe("hand__f hand__f--0");
    expect(h.byIndex.get(9)!.getAttribute("class")).toBe("hand__f hand__f--0");
    expect(h.byIndex.get(4)!.getAttribute("class")).toBe("hand__f hand__f--4");
    expect(h.byIndex.get(5)!.getAttribute("class")).toBe("hand__f hand__f--4");
    const [, right] = [...h.fig.querySelectorAll("svg > g")];
    expect(right.getAttribute("transform")).toBe("translate(232 0) scale(-1 1)");
    expect(h.fig.querySelectorAll(".hand__palm")).toHaveLength(2);
  });

  it("draws the left hand's geometry", () => {
    const h = draw({ next: null });
    const rect = (i: number) => {
      const el = h.byIndex.get(i)!;
      return ["x", "y", "width", "height", "rx"].map((a) => Number(el.getAttribute(a)));
    };
    expect([0, 1, 2, 3].map(rect)).toEqual([
      [8, 28, 17, 36, 8.5],
      [29, 18, 17, 46, 8.5],
      [50, 14, 17, 50, 8.5],
      [71, 20, 17, 44, 8.5],
    ]);
    expect(rect(4)).toEqual([86, 44, 16, 32, 8]);
    expect(h.byIndex.get(4)!.getAttribute("transform")).toBe("rotate(38 94 60)");
  });
});

describe("Hands redrawn", () => {
  it.each([
    ["f", "j", [6], []],
    ["F", "a", [0], []],
    ["⌥k", " ", [4, 5], []],
    ["J", null, [], []],
  ] as const)("from %j to %j lights only the new fingers", (before, after, lit, held) => {
    const { rerender, container } = render(<Hands next={before} />);
    rerender(<Hands next={after} />);
    const fingers = (cls: string) => {
      const [left, right] = [...container.querySelectorAll("svg > g")];
      const out: number[] = [];
      left.querySelectorAll(".hand__f").forEach((el, d) => el.classList.contains(cls) && out.push(d));
      right.querySelectorAll(".hand__f").forEach((el, d) => el.classList.contains(cls) && out.push(9 - d));
      return out.sort((a, b) => a - b);
    };
    expect([fingers("hand__f--now"), fingers("hand__f--hold")]).toEqual([lit, held]);
  });
});
