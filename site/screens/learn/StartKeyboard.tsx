"use client";

import { useEffect, useState } from "react";
import { FingerLegend, Hands, Keyboard } from "@/keyboard";
import { LAYOUTS } from "@/layouts";
import { useProfile } from "@/store";
import { START_KEYS, START_STEP_MS } from "./guide";

/** Lights the home keys one after another on the keyboard and the hands, unless reduced motion is preferred. */
export function StartKeyboard() {
  const { profile, altLabel } = useProfile();
  const layout = LAYOUTS[profile?.layout || "remington"];
  const [step, setStep] = useState(0);

  useEffect(() => {
    if (window.matchMedia("(prefers-reduced-motion: reduce)").matches) return;
    const timer = window.setInterval(() => setStep((s) => (s + 1) % START_KEYS.length), START_STEP_MS);
    return () => window.clearInterval(timer);
  }, []);

  const lit = START_KEYS[step];
  return (
    <div style={{ display: "grid", gap: "var(--space-md)", justifyItems: "center" }}>
      <Hands next={lit} mac={altLabel === "⌥"} />
      <div className="kb-scroll" style={{ width: "100%" }}>
        <Keyboard layout={layout} altLabel={altLabel} fingers next={lit} />
      </div>
      <FingerLegend />
    </div>
  );
}
