import { afterAll, describe, expect, it } from "vitest";
import { lastSevenDays, practisedDays, streakDays } from "./streak";

// Every date of this file is a local date in a zone with daylight saving; the zone is set
// before any date is made.
const zone = process.env.TZ;
process.env.TZ = "Europe/Berlin";
afterAll(() => {
  // A worker may run other files after this one.
  if (zone === undefined) delete process.env.TZ;
  else process.env.TZ = zone;
});

const at = (y: number, m: number, d: number, h = 12, min = 0) => new Date(y, m - 1, d, h, min);
const days = (...dates: Date[]) => practisedDays(dates.map((d) => ({ ts: d.getTime() })));

describe("across a daylight-saving change (Europe/Berlin)", () => {
  it("runs in the zone", () => {
    // Clocks go forward on 29 March 2026: that day has 23 hours.
    expect(at(2026, 3, 30, 0).getTime() - at(2026, 3, 29, 0).getTime()).toBe(23 * 3_600_000);
  });

  it.each([
    ["spring forward, checked just after midnight", [at(2026, 3, 30, 0, 30), at(2026, 3, 29, 0, 30), at(2026, 3, 28, 23, 30)], at(2026, 3, 30, 0, 30), 3],
    ["spring forward, checked late at night", [at(2026, 3, 29, 23, 30), at(2026, 3, 28, 0, 10), at(2026, 3, 27, 23, 50)], at(2026, 3, 29, 23, 30), 3],
    ["fall back, checked just after midnight", [at(2026, 10, 26, 0, 30), at(2026, 10, 25, 0, 30), at(2026, 10, 24, 23, 30)], at(2026, 10, 26, 0, 30), 3],
    ["fall back, checked late at night", [at(2026, 10, 25, 23, 30), at(2026, 10, 24, 23, 30), at(2026, 10, 23, 0, 5)], at(2026, 10, 25, 23, 30), 3],
  ])("%s", (_, dates, now, n) => {
    expect(streakDays(days(...dates), now)).toBe(n);
  });

  it("lists seven distinct days over each change", () => {
    for (const now of [at(2026, 3, 31, 0, 30), at(2026, 10, 27, 23, 30)]) {
      const keys = lastSevenDays(new Set(), now).map((d) => d.key);
      expect(new Set(keys).size).toBe(7);
    }
    expect(lastSevenDays(new Set(), at(2026, 3, 31, 0, 30)).map((d) => d.key)).toEqual([
      "2026-3-25", "2026-3-26", "2026-3-27", "2026-3-28", "2026-3-29", "2026-3-30", "2026-3-31",
    ]);
  });
});
