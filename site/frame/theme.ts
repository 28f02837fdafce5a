// The colour theme: "light" or "dark" stored under "zv:theme"; no key means
// the page follows the system's colour scheme ("system", never stored).

import { THEME } from "@/settings";

export type ThemeChoice = "system" | "light" | "dark";

export const THEME_KEY = THEME.key;

/**
 * Runs inline in the head of every page, before the body is drawn, so a dark
 * theme never flashes light. Kept constant: the window's security policy
 * allows it by its hash.
 */
export const THEME_SCRIPT = `try{var t=localStorage.getItem(${JSON.stringify(THEME_KEY)});if(t)document.documentElement.setAttribute("data-theme",t)}catch(e){}`;

const NEXT: Record<ThemeChoice, ThemeChoice> = { system: "light", light: "dark", dark: "system" };

export function nextTheme(current: ThemeChoice): ThemeChoice {
  return NEXT[current] ?? "system";
}

export const THEME_TITLES: Record<ThemeChoice, string> = {
  system: "Theme: follows your system",
  light: "Theme: light",
  dark: "Theme: dark",
};

/** Remembers the choice (when storage allows) and applies it to this page at once. */
export function applyTheme(choice: ThemeChoice): void {
  // When storage refuses, the choice is not remembered; the current page still changes.
  if (choice === "system") THEME.clear();
  else THEME.write(choice);
  const root = document.documentElement;
  if (choice === "system") root.removeAttribute("data-theme");
  else root.setAttribute("data-theme", choice);
}
