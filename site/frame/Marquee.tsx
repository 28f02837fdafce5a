"use client";

import { useEffect, useRef, type ReactNode } from "react";
import { watchMotion } from "./attention";

/**
 * The footer's moving band. It moves only while some of it is in the window and the learner is
 * at the window (see `watchAttention`): otherwise its animation is paused ("data-state" paused),
 * so a page at rest draws nothing. It takes up where it stopped. The stylesheet also stops it
 * while a test runs or the learner types.
 */
export function Marquee({ children }: { children: ReactNode }) {
  const band = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const el = band.current;
    if (!el) return;
    return watchMotion(el, (move) => {
      el.dataset.state = move ? "running" : "paused";
    });
  }, []);
  return (
    <div className="foot__marquee" aria-hidden="true" ref={band} data-state="paused">
      <div className="foot__track">{children}</div>
    </div>
  );
}
