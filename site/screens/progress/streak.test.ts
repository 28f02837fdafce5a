import { describe, expect, it } from "vitest";
import { dayKey, lastSevenDays, practisedDays, streakDays } from "./streak";

const at = (y: number, m: number, d: number, h = 12, min = 0) => new Date(y, m - 1, d, h, min);
const days = (...dates: Date[]) => practisedDays(dates.map((d) => ({ ts: d.getTime() })));

describe("day keys", () => {
  it.each([
    [at(2026, 3, 9), "2026-3-9"],
    [at(2026, 11, 1), "2026-11-1"],
    [at(2026, 1, 5), "2026-1-5"],
    [at(2026, 12, 31, 23, 59), "2026-12-31"],
  ])("%s is %s", (d, key) => {
    expect(dayKey(d.getTime())).toBe(key);
  });

  it("puts 23:59 and 00:01 on two days and never confuses unpadded keys", () => {
    expect(days(at(2026, 5, 4, 23, 59), at(2026, 5, 5, 0, 1)).size).toBe(2);
    // 2026-1-11 and 2026-11-1 would both be "2026111" without separators.
    expect([...days(at(2026, 1, 11), at(2026, 11, 1))]).toEqual(["2026-1-11", "2026-11-1"]);
  });
});

describe("streak", () => {
  it.each([
    ["nothing practised", [], at(2026, 6, 10), 0],
    ["yesterday and the day before, not today", [at(2026, 6, 9), at(2026, 6, 8)], at(2026, 6, 10), 2],
    ["today too", [at(2026, 6, 10, 0, 1), at(2026, 6, 9), at(2026, 6, 8)], at(2026, 6, 10, 23), 3],
    ["last practice two days ago", [at(2026, 6, 8)], at(2026, 6, 10), 0],
    ["a gap breaks it", [at(2026, 6, 10), at(2026, 6, 9), at(2026, 6, 7)], at(2026, 6, 10), 2],
    ["over a month end", [at(2026, 3, 1), at(2026, 2, 28), at(2026, 2, 27)], at(2026, 3, 1), 3],
    ["over a leap day", [at(2028, 3, 1), at(2028, 2, 29), at(2028, 2, 28)], at(2028, 3, 1), 3],
    ["over a year end", [at(2027, 1, 1), at(2026, 12, 31), at(2026, 12, 30)], at(2027, 1, 2), 3],
  ])("%s", (_, dates, now, n) => {
    expect(streakDays(days(...dates), now)).toBe(n);
  });

  it("shows the seven days oldest first, with titles and one-letter weekdays", () => {
    const week = lastSevenDays(days(at(2026, 9, 30), at(2026, 10, 2)), at(2026, 10, 3, 8));
    expect(week.map((d) => d.key)).toEqual(["2026-9-27", "2026-9-28", "2026-9-29", "2026-9-30", "2026-10-1", "2026-10-2", "2026-10-3"]);
    expect(week.map((d) => d.on)).toEqual([false, false, false, true, false, true, false]);
    expect(week[3].title).toBe("Wed Sep 30 2026");
    expect(week.map((d) => d.letter)).toEqual(["S", "M", "T", "W", "T", "F", "S"]);
  });
});
