"use client";

import { useState } from "react";
import { THEME, useSetting } from "@/settings";
import { applyTheme, nextTheme, THEME_TITLES, type ThemeChoice } from "./theme";

function ThemeIcon({ choice }: { choice: ThemeChoice }) {
  return (
    <svg
      viewBox="0 0 24 24"
      width="24"
      height="24"
      fill="none"
      stroke="currentColor"
      strokeWidth="2"
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      focusable="false"
      data-icon={choice}
    >
      {choice === "system" && (
        <>
          <circle cx="12" cy="12" r="9" />
          <path d="M12 3a9 9 0 0 1 0 18z" fill="currentColor" />
        </>
      )}
      {choice === "light" && (
        <>
          <circle cx="12" cy="12" r="4" />
          <path d="M12 2v2M12 20v2M2 12h2M20 12h2M4.93 4.93l1.41 1.41M17.66 17.66l1.41 1.41M4.93 19.07l1.41-1.41M17.66 6.34l1.41-1.41" />
        </>
      )}
      {choice === "dark" && <path d="M20.5 14.5A8.5 8.5 0 1 1 9.5 3.5a7 7 0 0 0 11 11z" />}
    </svg>
  );
}

export function ThemeToggle() {
  // The pre-rendered page shows "system"; the stored choice is read in the window.
  const stored = useSetting(THEME);
  const [picked, setPicked] = useState<ThemeChoice | null>(null);
  const choice = picked ?? stored;

  const title = THEME_TITLES[choice];
  return (
    <button
      type="button"
      className="icon-btn"
      title={title}
      aria-label={`${title}. Change theme`}
      onClick={() => {
        const next = nextTheme(choice);
        setPicked(next);
        applyTheme(next);
      }}
    >
      <ThemeIcon choice={choice} />
    </button>
  );
}
