// Practised days and the streak, by local calendar date. Days step with setDate on a
// local date, so a daylight-saving change neither skips nor repeats a day.

/** The local calendar day of a time stamp, "2026-1-5": no leading zeros, only for comparing days. */
export function dayKey(ts: number | Date): string {
  const d = new Date(ts);
  return `${d.getFullYear()}-${d.getMonth() + 1}-${d.getDate()}`;
}

/** The set of local days on which any of the results was saved. */
export function practisedDays(results: Iterable<{ ts: number }>): Set<string> {
  const days = new Set<string>();
  for (const r of results) days.add(dayKey(r.ts));
  return days;
}

/** Local noon of the day `back` calendar days before `today`. */
function dayBefore(today: Date, back: number): Date {
  const d = new Date(today.getFullYear(), today.getMonth(), today.getDate(), 12);
  d.setDate(d.getDate() - back);
  return d;
}

/** Practised days in a row up to today, or up to yesterday while today is not practised yet. */
export function streakDays(days: ReadonlySet<string>, now: Date): number {
  let back = days.has(dayKey(now)) ? 0 : 1;
  let count = 0;
  while (days.has(dayKey(dayBefore(now, back)))) {
    count++;
    back++;
  }
  return count;
}

export interface WeekDay {
  key: string;
  on: boolean;
  /** "Wed Sep 30 2026". */
  title: string;
  /** The weekday's narrow form in en-IN, one letter. */
  letter: string;
}

const NARROW = new Intl.DateTimeFormat("en-IN", { weekday: "narrow" });

/** The days from six days ago to today, oldest first. */
export function lastSevenDays(days: ReadonlySet<string>, now: Date): WeekDay[] {
  const out: WeekDay[] = [];
  for (let back = 6; back >= 0; back--) {
    const d = dayBefore(now, back);
    const key = dayKey(d);
    out.push({ key, on: days.has(key), title: d.toDateString(), letter: NARROW.format(d) });
  }
  return out;
}
