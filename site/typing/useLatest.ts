"use client";

import { useLayoutEffect, useRef, type RefObject } from "react";

/**
 * A ref that holds the newest value after each render, for handlers and timers that must
 * not be re-created when it changes. Read it in handlers and effects, never while rendering.
 */
export function useLatest<T>(value: T): RefObject<T> {
  const ref = useRef(value);
  useLayoutEffect(() => {
    ref.current = value;
  });
  return ref;
}
