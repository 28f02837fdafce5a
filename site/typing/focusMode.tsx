"use client";

import { useCallback, useEffect, useRef, useState, type MouseEvent } from "react";
import { FOCUS } from "@/settings";

/** Focus mode hides the header, footer and practice options; the page that uses it decides. */
export interface FocusMode {
  on: boolean;
  toggle: () => void;
}

function applyFocus(on: boolean) {
  if (on) document.body.setAttribute("data-focus", "");
  else document.body.removeAttribute("data-focus");
  // When storage refuses, it works for this page without being remembered.
  FOCUS.write(on);
}

/** Focus mode of the current page: remembered across pages, toggled by Escape (unless a dialog is open). */
export function useFocusMode(): FocusMode {
  const [on, setOn] = useState(false);
  // The first write waits for the stored value, so a stored "1" is never overwritten by the initial off.
  const loaded = useRef(false);

  useEffect(() => {
    const stored = FOCUS.read();
    loaded.current = true;
    setOn(stored);
    applyFocus(stored);
  }, []);

  useEffect(() => {
    if (loaded.current) applyFocus(on);
  }, [on]);

  useEffect(() => () => document.body.removeAttribute("data-focus"), []);

  const toggle = useCallback(() => setOn((v) => !v), []);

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
