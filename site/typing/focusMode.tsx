"use client";

import { useCallback, useEffect, useState, type MouseEvent } from "react";
import { FOCUS, useSetting } from "@/settings";

/** Focus mode hides the header, footer and practice options; the page that uses it decides. */
export interface FocusMode {
  on: boolean;
  toggle: () => void;
}

/** Focus mode of the current page: remembered across pages, toggled by Escape (unless a dialog is open). */
export function useFocusMode(): FocusMode {
  // The stored choice until the learner toggles; only a toggle writes, so the pre-rendered
  // "off" never overwrites a stored "on".
  const stored = useSetting(FOCUS);
  const [toggled, setToggled] = useState<boolean | null>(null);
  const on = toggled ?? stored;

  useEffect(() => {
    if (on) document.body.setAttribute("data-focus", "");
    else document.body.removeAttribute("data-focus");
  }, [on]);

  useEffect(() => () => document.body.removeAttribute("data-focus"), []);

  const toggle = useCallback(() => {
    const next = !on;
    setToggled(next);
    // When storage refuses, it works for this page without being remembered.
    FOCUS.write(next);
  }, [on]);

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape" || e.defaultPrevented) return;
      if (document.querySelector("dialog[open]")) return;
      e.preventDefault();
      toggle();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [toggle]);

  return { on, toggle };
}

export function FocusButton({ focus }: { focus: FocusMode }) {
  const onClick = (e: MouseEvent) => {
    // The click stays on the button: it must not focus the typing sheet under it.
    e.stopPropagation();
    focus.toggle();
  };
  return (
    <button
      type="button"
      className={`focus-toggle${focus.on ? " focus-toggle--on" : ""}`}
      aria-pressed={focus.on}
      title={focus.on ? "Show settings again (Esc)" : "Hide settings and give the panels more room (Esc)"}
      onClick={onClick}
      onMouseDown={(e) => e.stopPropagation()}
    >
      {focus.on ? "Exit focus" : "Focus"} <kbd className="cap">esc</kbd>
    </button>
  );
}
