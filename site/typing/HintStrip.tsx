"use client";

import { memo } from "react";
import { Hands } from "@/keyboard";
import { chordLabel, type Layout } from "@/layouts";
import { hintSentence, stepOutput } from "./hints";

export interface HintStripProps {
  layout: Layout;
  altLabel: string;
  /** The current word's key sequence and the index of the next key (−1 off the path). */
  seq: readonly (string | null)[];
  next: number;
  complete: boolean;
  /** The composed text of the current word. */
  typed: string;
  visible: boolean;
  noBackspace: boolean;
  fingers: boolean;
  /** The key the keyboard and hands light, or null. */
  shownNext: string | null;
}

/** One key of the word: what it types and its chord; redrawn only when its own state changes. */
const HintStep = memo(function HintStep(p: { layout: Layout; token: string | null; altLabel: string; className: string }) {
  return (
    <li className={p.className}>
      <span className="hint-step__out" lang={p.layout.lang}>
        {p.token === null ? "?" : stepOutput(p.layout.map[p.token] ?? "")}
      </span>
      <kbd className="cap">{chordLabel(p.token, p.altLabel)}</kbd>
    </li>
  );
});

/** The keys of the current word, the next one lit, and a sentence about it. */
export const HintStrip = memo(function HintStrip(p: HintStripProps) {
  const off = p.next === -1;
  const expected = p.next >= 0 ? (p.seq[p.next] ?? null) : null;
  let note;
  if (off && p.noBackspace) {
    note = (
      <>
        Not quite. Backspace is off: press <b>space</b> and keep going.
      </>
    );
  } else if (off) {
    note = (
      <>
        Not quite. Press <b>⌫ backspace</b> to undo, then try again.
      </>
    );
  } else if (p.complete) {
    note = (
      <>
        Word done. Press <b>space</b>.
      </>
    );
  } else {
    note = hintSentence(p.layout, expected, p.typed, p.altLabel);
  }
  const stepClass = (i: number) => {
    if (off) return i === 0 ? "hint-step hint-step--fix" : "hint-step";
    if (i < p.next) return "hint-step hint-step--done";
    if (i === p.next && !p.complete) return "hint-step hint-step--now";
    return "hint-step";
  };
  return (
    <div id="tt-hint" className={`hints fade-when-typing${p.fingers ? " hints--hands" : ""}`} aria-live="polite">
      {p.fingers && <Hands next={p.shownNext} mac={p.altLabel === "⌥"} />}
      <div className="hints__main" data-hidden={p.visible ? undefined : ""}>
        {!p.visible && <p className="hint-wait">Hints show when you pause. Trust your fingers.</p>}
        <ol className="hint-steps">
          {p.seq.map((token, i) => (
            <HintStep key={i} layout={p.layout} token={token} altLabel={p.altLabel} className={stepClass(i)} />
          ))}
          <li className={p.complete && !off ? "hint-step hint-step--now" : "hint-step"}>
            <span className="hint-step__out">{"\u00A0"}</span>
            <kbd className="cap">space</kbd>
          </li>
        </ol>
        <p className="hint-note">{note}</p>
      </div>
    </div>
  );
});
