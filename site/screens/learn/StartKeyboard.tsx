"use client";

import { useEffect, useRef, useState } from "react";
import { watchMotion } from "@/frame/attention";
import { FingerLegend, Hands, Keyboard } from "@/keyboard";
import { LAYOUTS } from "@/layouts";
import { useProfile } from "@/store";
import { START_KEYS, START_STEP_MS } from "./guide";

/**
 * Lights the home keys one after another on the keyboard and the hands, unless reduced motion is
 * preferred. The walk waits while the keyboard is out of view or the learner is away from the
 * window (see `watchAttention`), and takes up at the key where it stopped.
 */
export function StartKeyboard() {
  const { profile, altLabel } = useProfile();
  const layout = LAYOUTS[profile?.layout || "remington"];
  const [step, setStep] = useState(0);
  const view = useRef<HTMLDivElement>(null);

  useEffect(() => {
    const el = view.current;
    if (!el || window.matchMedia("(prefers-reduced-motion: reduce)").matches) return;
    let timer: number | undefined;
    const unwatch = watchMotion(el, (move) => {
      el.dataset.state = move ? "running" : "paused";
      window.clearInterval(timer);
      timer = move ? window.setInterval(() => setStep((s) => (s + 1) % START_KEYS.length), START_STEP_MS) : undefined;
    });
    return () => {
      unwatch();
      window.clearInterval(timer);
    };
  }, []);

  const lit = START_KEYS[step];
  return (
    <div ref={view} data-state="paused" style={{ display: "grid", gap: "var(--space-md)", justifyItems: "center" }}>
      <Hands next={lit} mac={altLabel === "⌥"} />
      <div className="kb-scroll" style={{ width: "100%" }}>
        <Keyboard layout={layout} altLabel={altLabel} fingers next={lit} />
      </div>
      <FingerLegend />
    </div>
  );
}
