import Link from "next/link";
import type { ReactNode } from "react";
import { CONTACT_EMAIL } from "../siteAddress";

export const LAST_UPDATED = "5 October 2026";

export interface LegalLink {
  href: string;
  label: string;
}

/** The frame every legal page shares: heading block, Hindi summary, body, links to the others. */
export function LegalPage({
  title,
  lead,
  summary,
  others,
  children,
}: {
  title: string;
  lead: ReactNode;
  /** The Hindi summary after its bold "सार:". */
  summary: string;
  others: ReadonlyArray<LegalLink>;
  children: ReactNode;
}) {
  return (
    <article className="wrap wrap--narrow legal">
      <header className="page-head">
        <h1>{title}</h1>
        <p>{lead}</p>
        <p className="legal__date">Last updated: {LAST_UPDATED}</p>
      </header>
      <aside className="caution hi" lang="hi" aria-label="हिंदी में सार">
        <b>सार:</b> {summary}
      </aside>
      <div className="prose">{children}</div>
      <nav className="legal__nav" aria-label="Legal pages">
        {others.map((link) => (
          <Link key={link.href} href={link.href} className="link-arrow">
            {link.label}
          </Link>
        ))}
      </nav>
    </article>
  );
}

/** The contact address as a mail link. */
export function ContactLink() {
  return <a href={`mailto:${CONTACT_EMAIL}`}>{CONTACT_EMAIL}</a>;
}

/** The closing section that every legal page carries. */
export function ContactSection() {
  return (
    <section>
      <h2>Contact</h2>
      <p>
        Zendrava is run by the Zendrava team. Questions, corrections or complaints: <ContactLink />
      </p>
    </section>
  );
}
