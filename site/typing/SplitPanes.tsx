"use client";

import { memo, useEffect, useRef } from "react";
import { TypedWord } from "./TypedWord";

export interface SplitPanesProps {
  words: string[];
  typed: string[];
  idx: number;
  curOut: string;
  off: boolean;
  exam: boolean;
  marksShown: boolean;
  caretIdle: boolean;
  lang: string;
}

const ExamWord = memo(function ExamWord({ word, state }: { word: string; state: "" | "cur" | "missed" | "done" }) {
  return (
    <>
      <span className={state ? `exam-word exam-word--${state}` : "exam-word"}>{word}</span>{" "}
    </>
  );
});

const LockedWord = memo(function LockedWord(p: { typed: string; target: string; marks: boolean }) {
  return (
    <>
      <TypedWord typed={p.typed} target={p.target} finished marks={p.marks} />{" "}
    </>
  );
});

const BLOCK = 40;

interface RangeProps {
  words: string[];
  typed: string[];
  start: number;
  end: number;
  idx: number;
  marks: boolean;
}

/** Blocks redraw only when the current word is inside them or their own typed words change. */
function sameRange(a: RangeProps, b: RangeProps): boolean {
  if (a.words !== b.words || a.start !== b.start || a.end !== b.end || a.marks !== b.marks) return false;
  const holds = (q: RangeProps) => q.idx >= q.start && q.idx < q.end;
  if (holds(a) || holds(b)) return false;
  if (a.idx >= a.end !== b.idx >= b.end) return false;
  if (a.typed !== b.typed) for (let i = a.start; i < a.end; i++) if (a.typed[i] !== b.typed[i]) return false;
  return true;
}

const PassageBlock = memo(function PassageBlock(p: RangeProps) {
  const out = [];
  for (let i = p.start; i < p.end; i++) {
    const w = p.words[i];
    const state = i === p.idx ? "cur" : i < p.idx ? (p.marks && p.typed[i] !== w ? "missed" : "done") : "";
    out.push(<ExamWord key={i} word={w} state={state} />);
  }
  return <>{out}</>;
}, sameRange);

const AnswerBlock = memo(function AnswerBlock(p: RangeProps) {
  const out = [];
  for (let i = p.start; i < Math.min(p.end, p.idx); i++) {
    out.push(<LockedWord key={i} typed={p.typed[i] ?? ""} target={p.words[i] ?? ""} marks={p.marks} />);
  }
  return <>{out}</>;
}, sameRange);

const blocks = (n: number) => Array.from({ length: Math.ceil(n / BLOCK) }, (_, b) => [b * BLOCK, Math.min(n, (b + 1) * BLOCK)] as const);

/** The split view: the passage above, what was typed below, with mistakes marked when they are shown. */
export function SplitPanes(p: SplitPanesProps) {
  const passage = useRef<HTMLDivElement>(null);
  const answer = useRef<HTMLDivElement>(null);

  // Scrolling reads layout; done in the next frame, before it is painted, the browser lays the
  // page out once for it instead of once more inside the key press.
  useEffect(() => {
    const frame = requestAnimationFrame(() => {
      const box = passage.current;
      const cur = box?.querySelector<HTMLElement>(".exam-word--cur");
      if (box && cur) {
        const boxTop = box.getBoundingClientRect().top;
        const rect = cur.getBoundingClientRect();
        const t = rect.top - boxTop + box.scrollTop;
        if (t < box.scrollTop || t > box.scrollTop + box.clientHeight - 2 * rect.height) box.scrollTop = Math.max(0, t - rect.height);
      }
      const a = answer.current;
      if (a && a.scrollTop < a.scrollHeight - a.clientHeight) a.scrollTop = a.scrollHeight;
    });
    return () => cancelAnimationFrame(frame);
  });

  return (
    <div className="split-panes">
      <div className="split-pane">
        <div className="split-label">
          {p.exam ? "Passage" : "Type this"}
          {p.marksShown && (
            <span className="split-legend">
              <span className="exam-word--missed">dotted</span> you typed this word wrong
            </span>
          )}
        </div>
        <div className="exam-passage" ref={passage} lang={p.lang}>
          {blocks(p.words.length).map(([start, end]) => (
            <PassageBlock key={start} words={p.words} typed={p.typed} start={start} end={end} idx={p.idx} marks={p.marksShown} />
          ))}
        </div>
      </div>
      <div className="split-pane">
        <div className="split-label">
          {p.exam ? "Your answer" : "What you typed"}
          {p.marksShown && (
            <span className="split-legend">
              <span className="t-bad">red</span> wrong letter · <span className="t-word--wrong">wavy</span> wrong word · ◌
              missing
            </span>
          )}
        </div>
        <div className="exam-input" ref={answer} lang={p.lang}>
          {blocks(p.idx).map(([start]) => (
            <AnswerBlock key={start} words={p.words} typed={p.typed} start={start} end={start + BLOCK} idx={p.idx} marks={p.marksShown} />
          ))}
          <span className={`t-cur${p.marksShown && p.off ? " t-cur--off" : ""}`}>
            <TypedWord typed={p.curOut} target={p.words[p.idx] ?? ""} finished={false} marks={p.marksShown} />
          </span>
          <span className={`exam-caret${p.caretIdle ? " caret--idle" : ""}`} aria-hidden="true" />
        </div>
      </div>
    </div>
  );
}
