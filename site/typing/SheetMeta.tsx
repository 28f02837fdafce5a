"use client";

import type { ReactNode } from "react";
import { estimatedMarks, marksCap, wordsToQualify } from "@/exams";
import { rulesOf } from "./rules";
import { isTimed, type TestConfig } from "./types";

export interface SheetMetaProps {
  config: TestConfig;
  split: boolean;
  idx: number;
  elapsed: number;
  keystrokes: number;
  correct: number;
  /** Locked words equal to their targets. */
  correctSoFar: number;
  marksShown: boolean;
  title?: string;
  lang: string;
  /** Text-size control and focus button, drawn at the end of the line. */
  end?: ReactNode;
}

/** The header line of the sheet: timer or word count, live speed, accuracy and exam figures. */
export function SheetMeta(p: SheetMetaProps) {
  const { config } = p;
  const exam = rulesOf(config).examFigures;
  const preset = config.preset;
  let timer: ReactNode;
  if (isTimed(config)) {
    const left = Math.max(0, Math.ceil(config.limit - p.elapsed));
    const m = Math.floor(left / 60);
    const ss = String(left % 60).padStart(2, "0");
    timer = (
      <>
        <b className="tnum">
          {m}:{ss}
        </b>{" "}
        left
      </>
    );
  } else {
    timer = (
      <>
        <b className="tnum">{p.idx}</b>/{config.limit} words
      </>
    );
  }
  const speed = p.elapsed > 3 ? String(Math.round(p.correctSoFar / (p.elapsed / 60))) : "–";
  const marks = estimatedMarks(preset, p.correctSoFar);
  const q = wordsToQualify(preset);
  const wrong = p.idx - p.correctSoFar;
  return (
    <div className="sheet__meta">
      <span className="live-timer">{timer}</span>
      {exam ? (
        <span>
          <b className="tnum">{p.idx}</b> words typed
        </span>
      ) : (
        <span>
          <b className="tnum">{speed}</b> wpm
        </span>
      )}
      {!exam && (
        <span>
          {p.keystrokes > 0 ? (
            <>
              <b className="tnum">{Math.round((p.correct * 100) / p.keystrokes)}</b>% accuracy
            </>
          ) : (
            <>
              <b>–</b> accuracy
            </>
          )}
        </span>
      )}
      {exam && p.split && preset && marks !== null ? (
        <span>
          <b className="tnum">{marks.toFixed(2)}</b> / {marksCap(preset)} marks
        </span>
      ) : null}
      {exam && q !== null &&
        (p.correctSoFar >= q ? (
          <span className="exam-ok">qualifying mark reached</span>
        ) : (
          <span>{q - p.correctSoFar} more correct words to qualify</span>
        ))}
      {p.split && p.marksShown && p.idx > 0 &&
        (wrong > 0 ? (
          <span className="split-errcount">
            {wrong} wrong word{wrong > 1 ? "s" : ""}
          </span>
        ) : (
          <span className="exam-ok">no mistakes yet</span>
        ))}
      <span className="sheet__end">
        {p.title && (
          <span className="sheet__title" lang={p.lang}>
            {p.title}
          </span>
        )}
        {p.end}
      </span>
    </div>
  );
}
