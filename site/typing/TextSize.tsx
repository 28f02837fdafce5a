"use client";

import { useCallback, useState } from "react";
import { TYPE_SCALE, useSetting } from "@/settings";

export const TEXT_STEPS = [0.8, 0.9, 1, 1.15, 1.3, 1.5, 1.75] as const;
const DEFAULT_STEP = 2;

export interface TextScale {
  step: number;
  factor: number;
  smaller: () => void;
  bigger: () => void;
}

/** The typing text size: the stored one until changed here, and written on each change. */
export function useTextScale(): TextScale {
  const storedScale = useSetting(TYPE_SCALE);
  const storedStep = TEXT_STEPS.findIndex((f) => f === storedScale);
  const [chosen, setChosen] = useState<number | null>(null);
  const step = chosen ?? (storedStep >= 0 ? storedStep : DEFAULT_STEP);
  const move = useCallback(
    (by: number) => {
      const next = Math.min(TEXT_STEPS.length - 1, Math.max(0, step + by));
      setChosen(next);
      // When storage refuses, the size is kept for this page only.
      TYPE_SCALE.write(TEXT_STEPS[next]);
    },
    [step],
  );
  return {
    step,
    factor: TEXT_STEPS[step],
    smaller: useCallback(() => move(-1), [move]),
    bigger: useCallback(() => move(1), [move]),
  };
}

export function TextSize({ scale }: { scale: TextScale }) {
  const pct = Math.round(100 * scale.factor);
  return (
    <div className="textsize" role="group" aria-label={`Text size ${pct}%`}>
      <button
        type="button"
        aria-label="Smaller text"
        title="Smaller text"
        disabled={scale.step === 0}
        onClick={scale.smaller}
        onMouseDown={(e) => e.preventDefault()}
      >
        A<small>−</small>
      </button>
      <span className="textsize__pct" aria-hidden="true">
        {pct}%
      </span>
      <button
        type="button"
        aria-label="Bigger text"
        title="Bigger text"
        disabled={scale.step === TEXT_STEPS.length - 1}
        onClick={scale.bigger}
        onMouseDown={(e) => e.preventDefault()}
      >
        A<small>+</small>
      </button>
    </div>
  );
}
