import { describe, expect, it } from "vitest";
import { gridValues, hoverIndex, niceTop, polylinePoints, shownLabels, xAt, yAt } from "./chartGeometry";

describe("line chart geometry", () => {
  it.each([
    [[[45.5]], 60],
    [[[200]], 250],
    [[[0]], 10],
    [[[9], [18.1]], 20],
    [[[]], 10],
    [[[500]], 550],
  ])("top of %j is %i", (values, top) => {
    expect(niceTop(values)).toBe(top);
  });

  it("spreads points over the plot and centres a single one", () => {
    expect(xAt(0, 5)).toBe(34);
    expect(xAt(4, 5)).toBe(628);
    expect(xAt(0, 1)).toBe(331);
    expect(xAt(0, 0)).toBe(331);
  });

  it("maps values into the padded height without clipping", () => {
    expect(yAt(0, 60, 170)).toBe(148);
    expect(yAt(60, 60, 170)).toBe(22);
    expect(yAt(90, 60, 170)).toBe(-41);
  });

  it("draws x labels at every k-th point and the last", () => {
    expect(shownLabels(18).map((i) => `${i + 1}s`)).toEqual(["1s", "4s", "7s", "10s", "13s", "16s", "18s"]);
    expect(shownLabels(3)).toEqual([0, 1, 2]);
  });

  it("writes grid values and points with one decimal", () => {
    expect(gridValues(25)).toEqual([0, 6, 13, 19, 25]);
    expect(polylinePoints([0, 30], 2, 60, 170)).toBe("34.0,148.0 628.0,85.0");
  });

  it("finds the hovered index, kept inside the points", () => {
    expect(hoverIndex(0, 11)).toBe(0);
    expect(hoverIndex(331 / 640, 11)).toBe(5);
    expect(hoverIndex(1, 11)).toBe(10);
    expect(hoverIndex(0.5, 1)).toBe(0);
  });
});
