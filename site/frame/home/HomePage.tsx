import Link from "next/link";
import type { ReactNode } from "react";
import { EXAMS } from "@/exams";
import { ExamFacts } from "../ExamFacts";
import { IntentLink } from "../IntentLink";
import { StructuredData } from "../StructuredData";
import { faqStructuredData, layoutCards, QUESTIONS, STEPS } from "./content";
import { HeroDemo } from "./HeroDemo";
import { StickyCta } from "./StickyCta";

/** One full-width section of the home page with its heading and lead. */
function Band({ id, title, lead, tint, children }: { id: string; title: string; lead?: string; tint?: boolean; children: ReactNode }) {
  return (
    <section className={tint ? "band band--tint" : "band"} aria-labelledby={id}>
      <div className="wrap">
        <header className="section-head">
          <h2 id={id}>{title}</h2>
          {lead && <p>{lead}</p>}
        </header>
        {children}
      </div>
    </section>
  );
}

/** The home page: hero with the live demo, the way to exam speed, the exams, the layouts, questions. */
export function HomePage() {
  return (
    <>
      <StructuredData data={faqStructuredData()} />
      <section className="wrap hero">
        <div>
          <h1>
            Hindi &amp; English typing for Rajasthan exams.{" "}
            <span className="hi" lang="hi">
              राजस्थान परीक्षाओं के लिए हिंदी और अंग्रेज़ी टाइपिंग
            </span>
          </h1>
          <p className="hero__lede">
            Practise the Hindi test on Remington (or InScript and Mac phonetic) and the English test on QWERTY, right in
            your browser. No Hindi keyboard to install, no sign-up. Your progress stays on this computer.
          </p>
          <p className="hero__cta">
            <IntentLink href="/practice" className="btn btn--fill">
              Start lesson 1
            </IntentLink>
            <IntentLink href="/learn/remington" className="link-arrow">
              See the Remington key chart
            </IntentLink>
          </p>
        </div>
        <HeroDemo />
      </section>

      <Band
        id="home-steps"
        tint
        title="From zero to exam speed"
        lead="Built for someone who has never typed Hindi before and has a typing test on the calendar."
      >
        <ol className="stages">
          {STEPS.map((step) => (
            <li key={step.no}>
              <span className="stage-no" aria-hidden="true">
                {step.no}
              </span>
              <div>
                <h3>{step.heading}</h3>
                <p>{step.text}</p>
              </div>
            </li>
          ))}
        </ol>
      </Band>

      <Band
        id="home-exams"
        title="What the Rajasthan typing tests ask for"
        lead="Collected from public exam guides. Rules change between recruitments, so treat these as a starting point."
      >
        <div className="spec-pair">
          {EXAMS.map((exam) => (
            <div key={exam.slug}>
              <ExamFacts exam={exam} caption={<Link href={`/exams/${exam.slug}`}>{exam.short}</Link>} />
            </div>
          ))}
        </div>
        <p className="caution">
          Always confirm the speed, time and font rules in the official notification for your recruitment. Zendrava
          estimates marks using the {EXAMS[0].short} formula only where that formula has been published.
        </p>
      </Band>

      <Band
        id="home-layouts"
        tint
        title="Four layouts, one engine"
        lead="Zendrava reads the physical keys and types the Hindi itself, so one ordinary keyboard practises every exam layout, English included."
      >
        <div className="layout-rows">
          {layoutCards().map((card) => (
            <article key={card.id} className="card card--lift layout-row">
              <h3>{card.name}</h3>
              <p className="sample">{card.sample}</p>
              <div>
                <p>{card.blurb}</p>
                <Link href={card.link.href} className="link-arrow">
                  {card.link.label}
                </Link>
              </div>
            </article>
          ))}
        </div>
      </Band>

      <Band id="home-faq" title="Questions people ask">
        <div className="faq">
          {QUESTIONS.map((q) => (
            <details key={q.question}>
              <summary>{q.question}</summary>
              <p>{q.answer}</p>
            </details>
          ))}
        </div>
      </Band>

      <StickyCta />
    </>
  );
}
