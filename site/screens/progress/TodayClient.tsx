"use client";

import Link from "next/link";
import { useCallback, useMemo, useState } from "react";
import { keyOrder, openCount } from "@/content";
import { LAYOUTS } from "@/layouts";
import { WHEELS, useHydrated, useSetting } from "@/settings";
import { useProfile } from "@/store";
import { TypingTest, type TestReport } from "@/typing";
import { knownLayout } from "./progressFigures";
import { dayKey, lastSevenDays, streakDays } from "./streak";
import { usePractisedDays } from "./usePractisedDays";
import { stageStates, stageTest, todayStages, type TodayStage } from "./todayRoutine";

const NO_WEEK = Array.from({ length: 7 }, (_, i) => ({ key: String(i), on: false, title: undefined, letter: "" }));

function StreakCard({ days }: { days: ReadonlySet<string> }) {
  // The days depend on the learner's clock, which the pre-rendered page cannot know.
  const started = useHydrated();
  const now = new Date();
  const streak = streakDays(days, now);
  const today = days.has(dayKey(now));
  const week = started ? lastSevenDays(days, now) : NO_WEEK;
  const line = today ? "You practised today." : streak > 0 ? "Practise today to keep it going." : "Start one today.";
  return (
    <div className="today__streak card">
      {/* eslint-disable-next-line @next/next/no-img-element */}
      <img src={streak > 0 ? "/brand/poses/excited.webp" : "/brand/poses/sleep.webp"} width={72} height={72} alt="" />
      <div className="today__count">
        <p>
          <span className="today__n tnum">{streak}</span> day streak
        </p>
        <p className="muted">{line}</p>
      </div>
      <ol className="today__week" aria-label="Last 7 days">
        {week.map((d) => (
          <li key={d.key} data-on={d.on ? "" : undefined} title={d.title}>
            {d.letter}
          </li>
        ))}
      </ol>
    </div>
  );
}

function StageList({ stages, current, finished }: { stages: TodayStage[]; current: number | null; finished: number | null }) {
  const states = stageStates(stages.length, current, finished);
  return (
    <ol className="today__stages">
      {stages.map((s, i) => (
        <li key={s.title} data-state={states[i]}>
          <span className="today__num">
            {states[i] === "done" ? "✓" : i + 1}
          </span>
          <span>
            <b>{s.title}</b>{" "}
            <span className="hi" lang="hi">
              {s.hindi}
            </span>
            <br />
            <small className="muted">{s.what}</small>
          </span>
        </li>
      ))}
    </ol>
  );
}

/** The daily routine: four stages in a row and the streak of practised days. */
export function TodayClient() {
  const { profile } = useProfile();
  const layout = LAYOUTS[knownLayout(profile?.layout)];
  const profileId = profile?.id ?? undefined;
  const [days, readDays] = usePractisedDays(profileId);
  const wheels = useSetting(WHEELS);
  const [current, setCurrent] = useState<number | null>(null);
  const [finished, setFinished] = useState<number | null>(null);
  // The current stage keeps the form it had when it began: a "New keys" test that opens the
  // last key must still report as "New keys" rather than turn into a fresh "All the keys" test.
  const [held, setHeld] = useState<TodayStage | null>(null);

  const fresh = todayStages(openCount(profile, layout), keyOrder(layout).length);
  const stages = current !== null && held ? fresh.map((s, i) => (i === current ? held : s)) : fresh;
  // A stage's test is made once from its held form (set when it began), so it never restarts mid-stage.
  const test = useMemo(() => (current !== null && held ? stageTest(held, wheels) : null), [current, held, wheels]);

  const begin = (index: number) => {
    setCurrent(index);
    setFinished(null);
    setHeld(fresh[index]);
  };
  const next = () => {
    if (current === null) return;
    begin(current + 1);
    window.scrollTo({ top: 0 });
  };
  const onDone = useCallback(
    (_: TestReport) => {
      setFinished((f) => (current === null ? f : current));
      readDays();
    },
    [current, readDays],
  );

  let note = null;
  if (current !== null && finished === current) {
    if (current < stages.length - 1) {
      const after = stages[current + 1];
      note = (
        <>
          <span>
            <b>{stages[current].title} done.</b> Next: {after.title.toLowerCase()}.
          </span>
          <button type="button" className="btn btn--sm btn--fill" onClick={next}>
            Next: {after.title}
          </button>
        </>
      );
    } else {
      const n = streakDays(days, new Date());
      note = (
        <>
          {/* eslint-disable-next-line @next/next/no-img-element */}
          <img src="/brand/poses/winner.webp" width={56} height={56} loading="eager" alt="" />
          <span>
            <b>Done for today!</b> Streak: {n} day{n === 1 ? "" : "s"}. Come back tomorrow, ten minutes is enough.
          </span>
          <Link href="/progress" className="btn btn--sm">
            See progress
          </Link>
        </>
      );
    }
  }

  return (
    <>
      <StreakCard days={days} />
      <StageList stages={stages} current={current} finished={finished} />
      {current === null ? (
        <div className="today__start">
          <button type="button" className="btn btn--fill" onClick={() => begin(0)}>
            {"Start today's session"}
          </button>
          <span className="muted">About 10 minutes on {layout.short}. Change the layout on the Practice page.</span>
        </div>
      ) : (
        profile &&
        test && (
          <TypingTest
            key={current}
            config={test.config}
            showHints={test.showHints}
            hintMode={test.hintMode}
            fingers={test.fingers}
            showKeyboard={test.showKeyboard}
            onDone={onDone}
            reportNote={note}
          />
        )
      )}
    </>
  );
}
