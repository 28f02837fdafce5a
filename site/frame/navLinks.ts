// The primary links of the header, in the order they are shown.

export interface NavLink {
  href: string;
  label: string;
}

export const NAV_LINKS: ReadonlyArray<NavLink> = [
  { href: "/today", label: "Today" },
  { href: "/practice", label: "Practice" },
  { href: "/exam", label: "Exam mode" },
  { href: "/learn", label: "Learn" },
  { href: "/progress", label: "Progress" },
];

/** The narrow-screen menu adds the account page after the primary links. */
export const ACCOUNT_LINK: NavLink = { href: "/account", label: "Account" };

/**
 * A link marks the current page for its own path and every path below it.
 * The window may show a page under its file name ("/exam.html"), which is the
 * same page.
 */
export function isCurrentPath(path: string | null, href: string): boolean {
  if (!path) return false;
  const page = path.replace(/\.html$/, "").replace(/(.)\/$/, "$1");
  return page === href || page.startsWith(href + "/");
}
