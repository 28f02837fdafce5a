"use client";

import { useCallback, useEffect, useState, type MouseEvent } from "react";
import { FOCUS, useHydrated, useSetting } from "@/settings";

/** Focus mode hides the header, footer and practice options; the page that uses it decides. */
export interface FocusMode {
  on: boolean;
  toggle: () => void;
}

/** Focus mode of the current page: remembered across pages, toggled by Escape (unless a dialog is open). */
export function useFocusMode(): FocusMode {
  // The stored choice until the learner toggles. Nothing is written before the stored value
  // is in, so the pre-rendered "off" never overwrites a stored "on".
  const stored = useSetting(FOCUS);
  const hydrated = useHydrated();
  const [toggled, setToggled] = useState<boolean | null>(null);
  const on = toggled ?? stored;

  useEffect(() => {
    if (on) document.body.setAttribute("data-focus", "");
    else document.body.removeAttribute("data-focus");
    // Written at the start (once the stored value is in) and at each change; when storage
    // refuses, the mode works for this page without being remembered.
    if (hydrated) FOCUS.write(on);
  }, [hydrated, on]);

  useEffect(() => () => document.body.removeAttribute("data-focus"), []);

  const toggle = useCallback(() => setToggled(!on), [on]);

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
