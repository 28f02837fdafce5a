import Link from "next/link";
import { CurrentYear } from "./CurrentYear";
import { Marquee } from "./Marquee";

const FOOT_LINKS = [
  { href: "/exams", label: "Rajasthan exams" },
  { href: "/learn/remington", label: "Remington chart" },
  { href: "/learn/inscript", label: "InScript chart" },
  { href: "/exams/rssb-ldc-english-typing-test", label: "English test" },
  { href: "/account", label: "Backup progress" },
];

const LEGAL_LINKS = [
  { href: "/privacy", label: "Privacy" },
  { href: "/terms", label: "Terms" },
  { href: "/disclaimer", label: "Disclaimer" },
];

function MarqueeRun() {
  return (
    <span className="foot__run">
      ZENDRAVA · <span className="hi" lang="hi">हर दिन दस मिनट</span> · REMINGTON · INSCRIPT · ENGLISH ·{" "}
      <span className="hi" lang="hi">शुद्धता पहले, गति बाद में</span> ·
    </span>
  );
}

export function Footer() {
  return (
    <footer className="foot">
      <Marquee>
        <MarqueeRun />
        <MarqueeRun />
        <MarqueeRun />
        <MarqueeRun />
      </Marquee>
      <div className="wrap">
        <div className="foot__meta">
          <p>Zendrava · free Hindi &amp; English typing practice. Your progress stays in this browser.</p>
          <nav aria-label="Footer">
            {FOOT_LINKS.map((link) => (
              <Link key={link.href} href={link.href}>
                {link.label}
              </Link>
            ))}
          </nav>
        </div>
        <div className="foot__legal">
          <p>
            © <CurrentYear buildYear={new Date().getFullYear()} /> Zendrava
          </p>
          <nav aria-label="Legal">
            {LEGAL_LINKS.map((link) => (
              <Link key={link.href} href={link.href}>
                {link.label}
              </Link>
            ))}
          </nav>
        </div>
      </div>
    </footer>
  );
}
