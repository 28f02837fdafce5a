"use client";

import { useTodayMinutes } from "./hooks";

const GOAL_MIN = 10;

export function TodayMeter() {
  const m = useTodayMinutes();
  const fill = Math.min(1, m / GOAL_MIN);
  return (
    <div className="keyprog__goal" title="Minutes practised today; ten a day is the goal">
      Today <span className="tnum">{Math.min(m, 99)}</span>/{GOAL_MIN} min
      <span className="meter" aria-hidden="true">
        <span style={{ width: `${fill * 100}%` }} />
      </span>
    </div>
  );
}
