"use client";

import { memo } from "react";
import { clustersOf, markCluster } from "./clusters";

export interface WordViewProps {
  word: string;
  /** Locked text for earlier words, the composed text for the current one, none for later words. */
  typed?: string;
  current?: boolean;
  wrong?: boolean;
  off?: boolean;
}

/** One target word of the flow view; redrawn only when its own inputs change. */
export const WordView = memo(function WordView({ word, typed, current, wrong, off }: WordViewProps) {
  const t = typed === undefined ? null : Array.from(typed);
  const clusters = clustersOf(word);
  const end = clusters.length ? clusters[clusters.length - 1].e : 0;
  let cls = "w";
  if (current) cls += " w--current";
  if (off) cls += " w--off";
  if (wrong) cls += " w--wrong";
  return (
    <span className={cls}>
      {clusters.map((c) => {
        const mark = markCluster(c, t);
        return (
          <span key={c.s} className={mark || undefined} data-e={c.e}>
            {c.text}
          </span>
        );
      })}
      {t && t.length > end && (
        <span className="g--extra" data-e={t.length}>
          {t.slice(end).join("")}
        </span>
      )}
    </span>
  );
});
