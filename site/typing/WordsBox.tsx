"use client";

import { useLayoutEffect, useRef } from "react";
import { WordView } from "./WordView";

export interface WordsBoxProps {
  words: string[];
  typed: string[];
  idx: number;
  /** Composed text of the current word. */
  curOut: string;
  off: boolean;
  caretIdle: boolean;
  compact: boolean;
  lang: string;
}

function setStyle(el: HTMLElement, prop: "height" | "transform" | "left" | "top", value: string) {
  // Unchanged values are not written again, so a key press touches only what moved.
  if (el.style[prop] !== value) el.style[prop] = value;
}

/** The flow view's words: three lines, the current one second, and the caret after the last whole cluster typed. */
export function WordsBox(p: WordsBoxProps) {
  const view = useRef<HTMLDivElement>(null);
  const row = useRef<HTMLDivElement>(null);
  const caret = useRef<HTMLSpanElement>(null);
  const cpLen = Array.from(p.curOut).length;

  useLayoutEffect(() => {
    const box = view.current;
    const r = row.current;
    const c = caret.current;
    if (!box || !r || !c) return;
    const word = r.children[p.idx] as HTMLElement | undefined;
    if (!word) return;
    const rowRect = r.getBoundingClientRect();
    const wordRect = word.getBoundingClientRect();
    const L = wordRect.height;
    if (L <= 0) return;
    setStyle(box, "height", `${L * (p.compact ? 2 : 3)}px`);
    const top = wordRect.top - rowRect.top;
    const shift = Math.max(0, Math.round(top / L) - 1) * L;
    setStyle(r, "transform", shift ? `translateY(${-shift}px)` : "");
    // Read again after the shift: the caret is placed in the box's own coordinates.
    const boxRect = box.getBoundingClientRect();
    const placed = word.getBoundingClientRect();
    let right = placed.left;
    for (const el of Array.from(word.children) as HTMLElement[]) {
      if (Number(el.dataset.e) <= cpLen) right = el.getBoundingClientRect().right;
    }
    setStyle(c, "left", `${right - boxRect.left}px`);
    setStyle(c, "top", `${placed.top - boxRect.top + L * 0.21}px`);
    setStyle(c, "height", `${L * 0.58}px`);
  });

  return (
    <div className="words-view" ref={view}>
      <div className="words" ref={row} lang={p.lang}>
        {p.words.map((w, i) => (
          <WordView
            key={i}
            word={w}
            typed={i < p.idx ? p.typed[i] : i === p.idx ? p.curOut : undefined}
            current={i === p.idx}
            wrong={i < p.idx && p.typed[i] !== w}
            off={i === p.idx && p.off}
          />
        ))}
      </div>
      <span ref={caret} className={`caret${p.caretIdle ? " caret--idle" : ""}`} aria-hidden="true" />
    </div>
  );
}
