"use client";

import { useEffect, useRef } from "react";
import type { Lang } from "@/layouts";
import { Seg } from "./Seg";
import type { TrainingWheels } from "./settings";
import { TargetSelect } from "./TargetSelect";

/** The training wheels and the target speed, in a panel that Escape or a click outside closes. */
export function SettingsPanel({ wheels, setWheels, lang }: { wheels: TrainingWheels; setWheels: (p: Partial<TrainingWheels>) => void; lang: Lang }) {
  const box = useRef<HTMLDetailsElement>(null);
  useEffect(() => {
    // Listening from the start, not from the toggle event: the panel is open (and shown)
    // a moment before that event, and an Escape in that moment must close it too.
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape" || !box.current?.open) return;
      // Escape closes the panel and goes no further (focus mode keeps its state).
      e.preventDefault();
      e.stopImmediatePropagation();
      if (box.current) box.current.open = false;
    };
    const onPointer = (e: PointerEvent) => {
      if (box.current?.open && e.target instanceof Node && !box.current.contains(e.target)) box.current.open = false;
    };
    window.addEventListener("keydown", onKey, true);
    window.addEventListener("pointerdown", onPointer, true);
    return () => {
      window.removeEventListener("keydown", onKey, true);
      window.removeEventListener("pointerdown", onPointer, true);
    };
  }, []);
  return (
    <details className="settings" ref={box}>
      <summary className="btn btn--sm">
        <span aria-hidden="true">⚙</span> Settings
      </summary>
      <div className="settings__panel" role="group" aria-label="Practice settings">
        <p className="settings__intro">Training wheels: take them off one by one as your fingers learn.</p>
        <div className="settings__row">
          <span>Key hints</span>
          <Seg
            label="Key hints"
            title="On pause: hints hide until you hesitate, so you recall keys instead of reading them."
            value={wheels.hints}
            options={[
              { value: "always", text: "on" },
              { value: "pause", text: "on pause" },
              { value: "off", text: "off" },
            ]}
            onPick={(hints) => setWheels({ hints })}
          />
        </div>
        <div className="settings__row">
          <span>Key colours</span>
          <Seg
            label="Key colours"
            title="Colour the keyboard by finger, or by your speed on each key (red = below target)."
            value={wheels.colours}
            options={[
              { value: "fingers", text: "fingers" },
              { value: "speed", text: "speed" },
              { value: "off", text: "plain" },
            ]}
            onPick={(colours) => setWheels({ colours })}
          />
        </div>
        <div className="settings__row">
          <span>Show</span>
          <div className="settings__chips">
            <button type="button" className="chip-toggle" aria-pressed={wheels.keyboard} onClick={() => setWheels({ keyboard: !wheels.keyboard })}>
              keyboard
            </button>
            <button
              type="button"
              className="chip-toggle"
              aria-pressed={wheels.backspace}
              title="Off: a wrong word stays wrong, as when you type without looking back."
              onClick={() => setWheels({ backspace: !wheels.backspace })}
            >
              backspace
            </button>
          </div>
        </div>
        <div className="settings__row">
          <span>Target speed</span>
          <TargetSelect lang={lang} />
        </div>
      </div>
    </details>
  );
}
