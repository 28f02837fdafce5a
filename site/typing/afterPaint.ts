"use client";

import { useEffect, useRef, useState } from "react";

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
 * `value` as it stood `frames` painted frames ago at most: a change is shown after that many
 * frames, and changes that come meanwhile join it (the newest one is shown), so a burst of keys
 * never holds the view back for longer.
 */
export function useShownLater<T extends object>(value: T, frames: number): T {
  const [shown, setShown] = useState(value);
  const wanted = useRef(value);
  const cancel = useRef<(() => void) | null>(null);
  useEffect(() => {
    wanted.current = value;
    if (cancel.current || sameFields(value, shown)) return;
    cancel.current = afterPaint(() => {
      cancel.current = null;
      setShown(wanted.current);
    }, frames);
  });
  useEffect(
    () => () => {
      cancel.current?.();
      cancel.current = null;
    },
    [],
  );
  return shown;
}
