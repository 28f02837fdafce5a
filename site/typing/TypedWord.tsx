"use client";

import { memo } from "react";
import { clustersOf } from "./clusters";

export interface TypedWordProps {
  typed: string;
  target: string;
  finished: boolean;
  marks: boolean;
}

/** One typed word of the answer box; redrawn only when its own inputs change. */
export const TypedWord = memo(function TypedWord({ typed, target, finished, marks }: TypedWordProps) {
  if (!marks) return <span>{typed}</span>;
  const want = Array.from(target);
  const wrongWord = finished && typed !== target;
  const short = finished && Array.from(typed).length < want.length;
  return (
    <>
      <span className={wrongWord ? "t-word--wrong" : undefined} title={wrongWord ? `should be: ${target}` : undefined}>
        {clustersOf(typed).map((c) => {
          let bad = false;
          for (let k = 0; k < c.cps.length; k++) if (want[c.s + k] !== c.cps[k]) bad = true;
          return (
            <span key={c.s} className={bad ? "t-bad" : undefined}>
              {c.text}
            </span>
          );
        })}
        {wrongWord && <span className="visually-hidden"> (should be {target})</span>}
      </span>
      {short && (
        <span className="t-missing" aria-label="missing letters">
          ◌
        </span>
      )}
    </>
  );
});
