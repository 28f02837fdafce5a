"use client";

import Link from "next/link";
import { useEffect, useRef, type ReactNode } from "react";
import { marksCap, qualifies } from "@/exams";
import { chordLabel, type Layout } from "@/layouts";
import { LineChart, type ChartMark } from "./LineChart";
import { useLatest } from "./useLatest";
import type { TestConfig, TestReport } from "./types";

export interface ResultReportProps {
  report: TestReport;
  layout: Layout;
  altLabel: string;
  config: TestConfig;
  onNext: () => void;
  onRepeat: () => void;
  onDrillWeak?: () => void;
  note?: ReactNode;
  /** The result could not be stored; the report says so and offers to try again. */
  saveFailed?: boolean;
  onRetrySave?: () => void;
}

/** Keys swallowed right after the report appears, so a last keystroke of the test does not start the next one. */
const GRACE_MS = 600;
const CONTROLS = "button, a, input, select, textarea, summary";

/** Indian digit grouping: the last three digits, then groups of two (1,23,456). */
export function indianGrouping(n: number): string {
  return n.toLocaleString("en-IN");
}

/** Words per minute of a mean gap; a gap that rounds to 0 ms has no speed to show. */
export function gapWpm(ms: number): string {
  return ms > 0 ? `${Math.round(60000 / (5 * ms))} wpm` : "–";
}

export function ResultReport({ report, layout, altLabel, config, onNext, onRepeat, onDrillWeak, note, saveFailed, onRetrySave }: ResultReportProps) {
  const card = useRef<HTMLElement>(null);
  const nextRef = useLatest(onNext);

  useEffect(() => {
    card.current?.focus({ preventScroll: true });
    card.current?.scrollIntoView({ block: "nearest" });
    const shownAt = performance.now();
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== " " && e.key !== "Enter" && e.key !== "Tab") return;
      if (performance.now() - shownAt < GRACE_MS) {
        e.preventDefault();
        return;
      }
      if (e.key === "Tab") {
        e.preventDefault();
        nextRef.current();
        return;
      }
      const el = document.activeElement;
      const onControl = el instanceof Element && el !== document.body && el !== card.current && el.closest(CONTROLS);
      if (onControl) return;
      e.preventDefault();
      if (e.key === "Enter") nextRef.current();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [nextRef]);

  const r = report;
  const preset = config.preset;
  const n = r.samples.length;
  const marks: ChartMark[] = [];
  r.errSec.slice(0, n).forEach((count, i) => {
    if (count) marks.push({ i, label: `${count} error${count > 1 ? "s" : ""}` });
  });
  const q = preset?.qualifying;
  const lists = r.weakKeys.length > 0 || r.slowKeys.length > 0 || r.wrongWords.length > 0;

  return (
    <section className="report card" tabIndex={-1} aria-label="Test result" ref={card}>
      {saveFailed && (
        <p className="report__unsaved" role="alert">
          This result could not be saved.{" "}
          {onRetrySave && (
            <button type="button" className="btn btn--sm" onClick={onRetrySave}>
              Try again
            </button>
          )}
        </p>
      )}
      {note && <div className="report__note">{note}</div>}
      <div className="report__top">
        <div className="report__lead">
          <div className="report__big">
            <div className="big-num">
              <span>net speed</span>
              <b className="tnum">{r.netWpm}</b>
              <small> wpm</small>
            </div>
            <div className="big-num">
              <span>accuracy</span>
              <b className="tnum">{r.accuracy}</b>
              <small>%</small>
            </div>
          </div>
          {r.pb && (
            <p className="pb-badge">
              New personal best <span className="tnum">(was {r.prevBest})</span>
            </p>
          )}
          {r.marks !== null && (
            <p className="report__marks tnum">
              <b>{r.marks.toFixed(2)}</b> / {marksCap(preset ?? {})} marks
              {q !== undefined &&
                (qualifies(preset, r.marks) ? (
                  <span className="exam-ok"> · above the qualifying {q}</span>
                ) : (
                  <span className="split-errcount"> · below the qualifying {q}</span>
                ))}
            </p>
          )}
          <div className="report__actions">
            <button type="button" className="btn btn--fill btn--sm" onClick={onNext}>
              Next test <kbd className="cap">tab</kbd>
            </button>
            <button type="button" className="btn btn--sm" onClick={onRepeat}>
              Repeat words
            </button>
          </div>
        </div>
        <div className="report__chart">
          {n >= 2 ? (
            <LineChart
              caption="Second: speed over the test"
              unit="wpm"
              height={170}
              xLabels={r.samples.map((_, i) => `${i + 1}s`)}
              series={[
                { name: "net", cls: "s1", swatch: "var(--chart-1)", values: r.samples.map((s) => s.net) },
                { name: "raw", cls: "s2", swatch: "var(--chart-2)", values: r.samples.map((s) => s.raw) },
              ]}
              marks={marks}
              markName="errors"
            />
          ) : (
            <p className="muted">Type for a few seconds to see your speed graph.</p>
          )}
        </div>
      </div>

      <div className="report__stats">
        <Stat cls="stat stat--test" label="test" value={r.testLabel} small={layout.short} />
        <Stat label="raw speed" value={r.grossWpm} small="keystrokes ÷ 5 / min" />
        <Stat label="words" value={`${r.correctWords}/${r.words}`} small="correct / typed" />
        <Stat
          label="characters"
          value={`${r.chars.correct}/${r.chars.incorrect}/${r.chars.extra}/${r.chars.missed}`}
          title="correct / wrong / extra / missed"
          small="right · wrong · extra · missed"
        />
        <Stat label="consistency" value={`${r.consistency}%`} small="evenness of pace" />
        <Stat label="KDPH" value={indianGrouping(r.kdph)} small="keys per hour" />
        <Stat label="time" value={`${r.secs}s`} small={`${r.keystrokes} keystrokes`} />
      </div>

      {lists && (
        <div className="report__lists">
          {r.weakKeys.length > 0 && (
            <div>
              <h2 className="report__h">Keys that tripped you</h2>
              <ul className="report__keys">
                {r.weakKeys.map((k) => (
                  <li key={k.token}>
                    <span className="hi">{k.out}</span> <kbd className="cap">{chordLabel(k.token, altLabel)}</kbd>{" "}
                    <span className="muted tnum">×{k.miss}</span>
                  </li>
                ))}
              </ul>
              {config.source !== "weak" &&
                (onDrillWeak ? (
                  <button type="button" className="link-arrow report__more" onClick={onDrillWeak}>
                    Drill my weak keys
                  </button>
                ) : (
                  <Link className="link-arrow report__more" href="/practice?source=weak">
                    Drill my weak keys
                  </Link>
                ))}
            </div>
          )}
          {r.slowKeys.length > 0 && (
            <div>
              <h2 className="report__h">Slowest keys</h2>
              <ul className="report__keys">
                {r.slowKeys.map((k) => (
                  <li key={k.token}>
                    <span className="hi">{k.out}</span> <kbd className="cap">{chordLabel(k.token, altLabel)}</kbd>{" "}
                    <span className="muted tnum">{gapWpm(k.ms)}</span>
                  </li>
                ))}
              </ul>
            </div>
          )}
          {r.wrongWords.length > 0 && (
            <div>
              <h2 className="report__h">Words to look at again ({r.wrongWords.length})</h2>
              <ul className="word-review">
                {r.wrongWords.slice(0, 40).map((w, i) => (
                  <li key={i}>
                    <span className="want" lang={layout.lang}>
                      {w.want}
                    </span>
                    <span className="got" lang={layout.lang}>
                      {w.got || "(skipped)"}
                    </span>
                  </li>
                ))}
              </ul>
            </div>
          )}
        </div>
      )}

      <p className="report__hint muted">
        <kbd className="cap">tab</kbd> or <kbd className="cap">enter</kbd> next test · <Link href="/progress">see progress</Link>
      </p>
    </section>
  );
}

function Stat({ label, value, small, title, cls = "stat" }: { label: string; value: ReactNode; small: string; title?: string; cls?: string }) {
  return (
    <div className={cls}>
      <span>{label}</span>
      <b className="tnum" title={title}>
        {value}
      </b>
      <small>{small}</small>
    </div>
  );
}
