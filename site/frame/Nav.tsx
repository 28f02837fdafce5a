"use client";

import Image from "next/image";
import { usePathname } from "next/navigation";
import { useProfile } from "@/store";
import { avatarInitial } from "./avatar";
import { IntentLink } from "./IntentLink";
import { ACCOUNT_LINK, isCurrentPath, NAV_LINKS } from "./navLinks";
import { ThemeToggle } from "./ThemeToggle";

/** The chip's name and initial; "Guest" and "G" until a profile has loaded. */
export function chipIdentity(name: string | null | undefined): { name: string; initial: string } {
  const shown = name || "Guest";
  return { name: shown, initial: avatarInitial(shown) };
}

function MenuIcon() {
  return (
    <svg viewBox="0 0 24 24" width="24" height="24" fill="none" stroke="currentColor" strokeWidth="2"
      strokeLinecap="round" aria-hidden="true" focusable="false">
      <path d="M4 6h16M4 12h16M4 18h16" />
    </svg>
  );
}

export function Nav() {
  const path = usePathname();
  const { profile } = useProfile();
  const chip = chipIdentity(profile?.name);

  const links = NAV_LINKS.map((link) => (
    <li key={link.href}>
      <IntentLink href={link.href} aria-current={isCurrentPath(path, link.href) ? "page" : undefined}>
        {link.label}
      </IntentLink>
    </li>
  ));

  return (
    <header className="slab">
      <div className="slab__row wrap">
        <IntentLink href="/" className="slab__brand" aria-label="Zendrava home">
          <Image className="slab__logo" src="/brand/yappu-icon.png" width={32} height={32} alt="" loading="eager" fetchPriority="high" />
          <span className="slab__word">
            <span>Zen</span>
            <b>drava</b>
          </span>
        </IntentLink>
        <nav className="slab__nav" aria-label="Primary">
          <ul className="slab__links">{links}</ul>
          <details className="slab__menu">
            <summary className="icon-btn" aria-label="Menu">
              <MenuIcon />
            </summary>
            <ul className="slab__menu-list">
              {links}
              <li>
                <IntentLink href={ACCOUNT_LINK.href}>{ACCOUNT_LINK.label}</IntentLink>
              </li>
            </ul>
          </details>
        </nav>
        <div className="slab__tools">
          <ThemeToggle />
          <IntentLink href={ACCOUNT_LINK.href} className="chip-profile" aria-label={`Account: ${chip.name}`}>
            <span className="avatar" aria-hidden="true">
              {chip.initial}
            </span>
            <span className="chip-profile__name">{chip.name}</span>
          </IntentLink>
        </div>
      </div>
    </header>
  );
}
