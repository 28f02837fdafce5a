import Image from "next/image";
import Link from "next/link";
import { StartKeyboard } from "./StartKeyboard";

const RULES: readonly (readonly [title: string, hindi: string, text: string])[] = [
  [
    "Sit up, wrists floating",
    "सीधे बैठें, कलाई हवा में",
    "Feet flat, back straight, screen at eye level. Elbows bent at about a right angle. Keep your wrists just above the desk, not resting on it, so your fingers can move freely.",
  ],
  [
    "Rest on the home row",
    "होम रो पर उँगलियाँ",
    "Left fingers on A S D F, right fingers on J K L ;. Thumbs rest on the space bar. After every key, your finger comes back here.",
  ],
  [
    "Feel the bumps on F and J",
    "F और J के उभार",
    "Both keys have a small ridge. Your index fingers find them without looking, so your hands always know where they are.",
  ],
  [
    "Each finger owns its keys",
    "हर उँगली की अपनी कुंजियाँ",
    "The colours on the keyboard show which finger presses which key. Reach with that finger only, even when another one feels closer.",
  ],
  [
    "Eyes on the screen",
    "नज़र स्क्रीन पर",
    "Don't look down at your hands. Use the on-screen keyboard and hints instead, and switch them off as your fingers learn.",
  ],
  [
    "Accuracy first, then speed",
    "पहले शुद्धता, फिर गति",
    "Type slowly enough to hit 95% accuracy. Speed comes by itself. Ten minutes every day beats an hour once a week.",
  ],
];

/** Posture and home-row guidance before the first lesson. */
export function StartPage() {
  return (
    <div className="wrap">
      <header className="page-head start-head">
        <div>
          <nav className="crumbs" aria-label="Breadcrumb">
            <Link href="/learn">Learn</Link> <span aria-hidden="true">/</span> <span aria-current="page">Start here</span>
          </nav>
          <h1>Before your first lesson</h1>
          <p>Two minutes on how to sit and where your fingers go. Get this right once and every lesson after it is easier.</p>
          <p className="hi" lang="hi">
            पहले पाठ से पहले: बैठने का सही तरीका और उँगलियों की सही जगह।
          </p>
        </div>
        <Image src="/brand/poses/hero.webp" width={160} height={160} alt="Yappu, the Zendrava mascot, ready to type" loading="eager" />
      </header>
      <StartKeyboard />
      <div className="rule-grid" style={{ marginTop: "var(--space-2xl)" }}>
        {RULES.map(([title, hindi, text], i) => (
          <section className="rule-card card" key={title}>
            <h3>
              {i + 1}. {title}
            </h3>
            <p className="hi" lang="hi">
              {hindi}
            </p>
            <p>{text}</p>
          </section>
        ))}
      </div>
      <div className="start-next">
        <Link href="/practice?source=path" className="btn btn--fill">
          Start step 1 of the key path
        </Link>
        <Link href="/keys" className="btn">
          Play find-the-key
        </Link>
        <Link href="/today" className="link-arrow">
          {"Today's 10 minutes"}
        </Link>
      </div>
    </div>
  );
}
