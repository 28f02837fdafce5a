"use client";

import { useEffect, useRef, type ReactNode } from "react";

/**
 * The footer's moving band. It moves only while some of it is in the window: out of view its
 * animation is paused ("data-state" paused), so a page at rest draws nothing. The stylesheet
 * also stops it while a test runs or the learner types.
 */
export function Marquee({ children }: { children: ReactNode }) {
  const band = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const el = band.current;
    if (!el || typeof IntersectionObserver === "undefined") return;
    const observer = new IntersectionObserver((entries) => {
      const state = entries[entries.length - 1]?.isIntersecting ? "running" : "paused";
      if (el.dataset.state !== state) el.dataset.state = state;
    });
    observer.observe(el);
    return () => observer.disconnect();
  }, []);
  return (
    <div className="foot__marquee" aria-hidden="true" ref={band} data-state="paused">
      <div className="foot__track">{children}</div>
    </div>
  );
}
