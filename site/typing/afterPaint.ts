"use client";

import { useEffect, useState } from "react";

/**
 * Runs `fn` once `frames` frames have been painted: from an animation frame, a task after it,
 * as many times as asked. Without a GPU the web view paints the box around everything that
 * changed in a frame, so parts of the typing bench that change on a key (hint strip, keyboard,
 * live figures) each take a frame of their own after the typed words: every frame then
 * paints a small box, and the words reach the screen first. Returns a cancel function.
 */
export function afterPaint(fn: () => void, frames = 1): () => void {
  let frame: number | null = null;
  let timer: ReturnType<typeof setTimeout> | null = null;
  const step = (left: number) => {
    frame = requestAnimationFrame(() => {
      frame = null;
      timer = setTimeout(() => {
        timer = null;
        if (left > 1) step(left - 1);
        else fn();
      }, 0);
    });
  };
  step(Math.max(1, frames));
  return () => {
    if (frame !== null) cancelAnimationFrame(frame);
    if (timer !== null) clearTimeout(timer);
  };
}

/** Shallow equality of two records: the same keys with identical values. */
export function sameFields<T extends object>(a: T, b: T): boolean {
  if (a === b) return true;
  const ka = Object.keys(a) as (keyof T)[];
  if (ka.length !== Object.keys(b).length) return false;
  return ka.every((k) => Object.is(a[k], b[k]));
}

/**
 * Shows the newest of the values handed to `show` once `frames` frames have been painted: values
 * that come meanwhile join the pending one, so a burst of keys never holds the view back longer.
 */
export function showLater<T>(
  frames: number,
  apply: (value: T) => void,
): { show: (value: T) => void; cancel: () => void; readonly pending: boolean } {
  let wanted: T;
  let pending: (() => void) | null = null;
  return {
    show(value) {
      wanted = value;
      pending ??= afterPaint(() => {
        pending = null;
        apply(wanted);
      }, frames);
    },
    cancel() {
      pending?.();
      pending = null;
    },
    get pending() {
      return pending !== null;
    },
  };
}

/**
 * `value` as it stood `frames` painted frames ago at most: a change is shown after that many
 * frames, and changes that come meanwhile join it (the newest one is shown).
 */
export function useShownLater<T extends object>(value: T, frames: number): T {
  const [shown, setShown] = useState(value);
  const [later] = useState(() => showLater<T>(frames, setShown));
  useEffect(() => {
    // While a change waits, the newest value joins it, even one equal to what is shown.
    if (later.pending || !sameFields(value, shown)) later.show(value);
  });
  useEffect(() => () => later.cancel(), [later]);
  return shown;
}
