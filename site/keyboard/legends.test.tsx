// @vitest-environment jsdom
import { cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { FingerLegend, KeyboardLegend } from "./legends";

afterEach(cleanup);

const items = (el: Element) => [...el.querySelectorAll(".kb-legend__item")].map((i) => i.textContent);

describe("legends", () => {
  it("explains the chart corners with the Alt label", () => {
    const { container } = render(<KeyboardLegend altLabel="⌥" big />);
    expect(items(container)).toEqual([
      "Big letter: key alone",
      "Top-left: ⇧ shift",
      "Bottom-left: ⌥",
      "Bottom-right: ⌥ + ⇧",
    ]);
  });

  it("explains the next and held keys and how to peek at the layers", () => {
    const { container } = render(<KeyboardLegend altLabel="AltGr" />);
    expect(items(container)).toEqual(["press this", "hold this", "hold ⇧ or AltGr to peek at the other layers"]);
    expect([...container.querySelectorAll("kbd")].map((k) => k.textContent)).toEqual(["⇧", "AltGr"]);
  });

  it("names the finger colours and the home row", () => {
    const { container } = render(<FingerLegend />);
    const legend = container.firstElementChild!;
    expect(legend.className).toBe("kb-legend kb-legend--fingers");
    expect([1, 2, 3, 4, 5].map((n) => legend.querySelector(`.fl-${n}`)!.parentElement!.textContent)).toEqual([
      "little",
      "ring",
      "middle",
      "index",
      "thumbs",
    ]);
    expect(items(legend).at(-1)).toBe("Rest on A S D F and J K L ;. F and J have bumps you can feel.");
  });
});
