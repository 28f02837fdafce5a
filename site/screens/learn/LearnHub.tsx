import Link from "next/link";
import { hubCards } from "./guide";

/** The learn hub: first steps, the key game and the three charts. Pre-rendered; its samples are fixed at build time. */
export function LearnHub() {
  return (
    <div className="wrap">
      <header className="page-head">
        <h1>Learn a Hindi layout</h1>
        <p>
          New to typing? Start with the posture guide and the find-the-key game. Then pick the layout your exam uses.
          Each chart shows all four layers of every key, a letter finder, and the rules that trip beginners up.
        </p>
      </header>
      <div className="layout-rows">
        {hubCards().map((card) => (
          <Link key={card.href} href={card.href} className="layout-row card card--lift">
            <h2 style={{ fontSize: "var(--text-lg)" }}>{card.heading}</h2>
            <p className="sample">{card.sample}</p>
            <p>
              {card.text} <span className="link-arrow">{card.arrow}</span>
            </p>
          </Link>
        ))}
      </div>
    </div>
  );
}
