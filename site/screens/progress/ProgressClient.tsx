"use client";

import Link from "next/link";
import { memo, useMemo, useState } from "react";
import { Keyboard, type KeyHeat } from "@/keyboard";
import { ALL_LAYOUTS, LAYOUTS, type Layout, type LayoutId } from "@/layouts";
import { useKeyStats, useProfile, useResults, type KeyStat, type ResultRecord } from "@/store";
import { LineChart } from "@/typing";
import {
  HEAT_BANDS,
  chartPoints,
  knownLayout,
  missHeat,
  progressTotals,
  recentRows,
  worstKeys,
  type ChartPoints,
  type ProgressTotals,
  type RecentRow,
  type WorstKey,
} from "./progressFigures";

function Figures({ totals }: { totals: ProgressTotals }) {
  const figures: [string, string][] = [
    ["tests", String(totals.tests)],
    ["best net speed", `${totals.best} wpm`],
    ["average, last 10", `${totals.avg10} wpm`],
    ["accuracy, last 10", `${totals.acc10}%`],
    ["time typed", `${totals.minutes} min`],
  ];
  return (
    <div className="stat-row">
      {figures.map(([caption, figure]) => (
        <div className="stat" key={caption}>
          <span>{caption}</span>
          <b className="tnum">{figure}</b>
        </div>
      ))}
    </div>
  );
}

const Charts = memo(function Charts({ points }: { points: ChartPoints }) {
  const k = points.labels.length;
  return (
    <div className="spec-pair">
      <div className="progress__chart">
        <h2 className="progress__h">Net speed, last {k} tests</h2>
        <LineChart
          caption="Test: net speed per test"
          unit="wpm"
          xLabels={points.labels}
          series={[{ name: "net speed", cls: "s1", swatch: "var(--chart-1)", values: points.net }]}
        />
      </div>
      <div className="progress__chart">
        <h2 className="progress__h">Accuracy, last {k} tests</h2>
        <LineChart
          caption="Test: accuracy per test"
          unit="%"
          yMax={100}
          xLabels={points.labels}
          series={[{ name: "accuracy", cls: "s2", swatch: "var(--chart-2)", values: points.accuracy }]}
        />
      </div>
    </div>
  );
});

const Slips = memo(function Slips({ layout, altLabel, heat, worst }: { layout: Layout; altLabel: string; heat: KeyHeat; worst: WorstKey[] }) {
  const glyphClass = layout.lang === "hi" ? "worst__out hi" : "worst__out";
  return (
    <section className="progress__slips" aria-labelledby="slips-h">
      <h2 className="progress__h" id="slips-h">Where your fingers slip</h2>
      <p className="muted">Darker keys are missed more often. Hover a key for its numbers.</p>
      <div className="kb-scroll">
        <Keyboard layout={layout} altLabel={altLabel} big heat={heat} />
      </div>
      <div className="kb-legend">
        {HEAT_BANDS.map((band, i) => (
          <span className="kb-legend__item" key={band.label}>
            <i className="kb-legend__sw progress__sw" style={{ background: `var(--heat-${i})` }} /> {band.label}
          </span>
        ))}
      </div>
      {worst.length > 0 && (
        <div className="worst">
          <ul className="worst__list" aria-label="Most missed keys">
            {worst.map((w) => (
              <li className="worst__key" key={w.token}>
                <span className={glyphClass} lang={layout.lang}>{w.out}</span>
                <kbd className="cap">{w.chord}</kbd>
                <span className="tnum">{w.percent}%</span>
              </li>
            ))}
          </ul>
          <Link href="/practice?source=weak" className="link-arrow">
            Drill these
          </Link>
        </div>
      )}
    </section>
  );
});

const HEADS = ["When", "Test", "Net wpm", "Raw", "Accuracy", "KDPH", "Marks"];

const Recent = memo(function Recent({ rows }: { rows: RecentRow[] }) {
  return (
    <section aria-labelledby="recent-h">
      <h2 className="progress__h" id="recent-h">Recent tests</h2>
      <div className="progress__table">
        <table className="data-table">
          <thead>
            <tr>
              {HEADS.map((h) => (
                <th key={h} scope="col">{h}</th>
              ))}
            </tr>
          </thead>
          <tbody>
            {rows.map((r) => (
              <tr key={r.key}>
                <td>{r.when}</td>
                <td>{r.test}</td>
                <td>{r.net}</td>
                <td>{r.raw}</td>
                <td>{r.accuracy}</td>
                <td>{r.kdph}</td>
                <td>{r.marks}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </section>
  );
});

const NO_RESULTS: ResultRecord[] = [];

/** The active profile's record on one layout, redrawn by itself whenever a test is saved. */
export function ProgressClient() {
  const { profile, altLabel } = useProfile();
  const [picked, setPicked] = useState<LayoutId | null>(null);
  const wanted = picked ?? knownLayout(profile?.layout);
  const profileId = profile?.id ?? undefined;
  // A profile without an id (the unsaved Guest) has nothing stored: both lists are empty.
  const stored = useResults(profileId);
  const all = profileId === undefined ? NO_RESULTS : stored;
  const asked = useKeyStats(profileId, wanted);
  // Another layout's statistics take one read: until they arrive the page keeps showing the
  // layout it had, whole, rather than falling back to the empty loading block. Another
  // profile's page is never kept.
  const [last, setLast] = useState<{ profileId: number | undefined; layoutId: LayoutId; stats: KeyStat[] } | null>(null);
  if (asked && (last?.stats !== asked || last.layoutId !== wanted || last.profileId !== profileId))
    setLast({ profileId, layoutId: wanted, stats: asked });
  const held = asked ? { profileId, layoutId: wanted, stats: asked } : last?.profileId === profileId ? last : null;
  const layoutId = held?.layoutId ?? wanted;
  const stats = held?.stats;
  const layout = LAYOUTS[layoutId];

  const results = useMemo(() => (all ? all.filter((r) => r.layout === layoutId) : NO_RESULTS), [all, layoutId]);
  const figures = useMemo(
    () => ({ totals: progressTotals(results), points: chartPoints(results), rows: recentRows(results) }),
    [results],
  );
  const slips = useMemo(() => {
    const rows: readonly KeyStat[] = stats ?? [];
    return { heat: missHeat(rows, layout, altLabel), worst: worstKeys(rows, layout, altLabel) };
  }, [stats, layout, altLabel]);

  if (!profile || !all || !stats) return <div className="wrap progress--loading" aria-busy="true" />;

  const short = layout.short;
  return (
    <div className="wrap progress">
      <div className="bench__bar">
        <div className="seg" role="group" aria-label="Layout">
          {ALL_LAYOUTS.map((id) => (
            <button key={id} type="button" aria-pressed={id === layoutId} onClick={() => setPicked(id)}>
              {LAYOUTS[id].short}
            </button>
          ))}
        </div>
        <span className="muted">
          Showing {profile.name} on {short}
        </span>
      </div>
      {results.length === 0 ? (
        <div className="card progress__empty">
          <h2 className="progress__h">No tests on {short} yet</h2>
          <p>Finish one practice test and your speed, accuracy and weak keys start showing up here.</p>
          <Link href="/practice" className="btn btn--fill">
            Start practising
          </Link>
        </div>
      ) : (
        <>
          <Figures totals={figures.totals} />
          <Charts points={figures.points} />
        </>
      )}
      <Slips layout={layout} altLabel={altLabel} heat={slips.heat} worst={slips.worst} />
      {results.length > 0 && <Recent rows={figures.rows} />}
    </div>
  );
}
