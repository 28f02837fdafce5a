// The public web address of the site, a build setting. Canonical links,
// sharing metadata and structured data are formed from it; the desktop window
// never uses it.
export const SITE_URL: string = (process.env.NEXT_PUBLIC_SITE_URL || "https://zendrava.in").replace(/\/+$/, "");

/** The full public address of a path of the site ("/" gives the site address). */
export function siteAddress(path: string): string {
  return path === "/" || path === "" ? SITE_URL : SITE_URL + path;
}

/** The address the legal pages give for questions, corrections and complaints; a build setting. */
export const CONTACT_EMAIL: string = process.env.NEXT_PUBLIC_CONTACT_EMAIL || "hello@zendrava.in";

/** The site's address as people write it ("zendrava.in"). */
export const SITE_HOST: string = new URL(SITE_URL).host;
