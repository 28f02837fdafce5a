import Link from "next/link";
import { EXAMS } from "@/exams";
import { StructuredData } from "../StructuredData";
import { faqStructuredData, layoutCards, QUESTIONS, STEPS } from "./content";
import { HeroDemo } from "./HeroDemo";
import { StickyCta } from "./StickyCta";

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
            <Link href="/practice" className="btn btn--fill">
              Start lesson 1
            </Link>
            <Link href="/learn/remington" className="link-arrow">
              See the Remington key chart
            </Link>
          </p>
        </div>
        <HeroDemo />
      </section>

      <section className="band band--tint" aria-labelledby="home-steps">
        <div className="wrap">
          <header className="section-head">
            <h2 id="home-steps">From zero to exam speed</h2>
            <p>Built for someone who has never typed Hindi before and has a typing test on the calendar.</p>
          </header>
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
        </div>
      </section>

      <section className="band" aria-labelledby="home-exams">
        <div className="wrap">
          <header className="section-head">
            <h2 id="home-exams">What the Rajasthan typing tests ask for</h2>
            <p>Collected from public exam guides. Rules change between recruitments, so treat these as a starting point.</p>
          </header>
          <div className="spec-pair">
            {EXAMS.map((exam) => (
              <div key={exam.slug}>
                <table className="spec">
                  <caption>
                    <Link href={`/exams/${exam.slug}`}>{exam.short}</Link>
                  </caption>
                  <tbody>
                    {exam.facts.map(([label, value]) => (
                      <tr key={label}>
                        <th scope="row">{label}</th>
                        <td>{value}</td>
                      </tr>
                    ))}
                  </tbody>
                </table>
                <ul className="sources">
                  {exam.sources.map((source) => (
                    <li key={source.url + source.label}>
                      <a href={source.url} target="_blank" rel="noopener nofollow">
                        Source: {source.label}
                      </a>
                    </li>
                  ))}
                </ul>
              </div>
            ))}
          </div>
          <p className="caution">
            Always confirm the speed, time and font rules in the official notification for your recruitment. Zendrava
            estimates marks using the {EXAMS[0].short} formula only where that formula has been published.
          </p>
        </div>
      </section>

      <section className="band band--tint" aria-labelledby="home-layouts">
        <div className="wrap">
          <header className="section-head">
            <h2 id="home-layouts">Four layouts, one engine</h2>
            <p>
              Zendrava reads the physical keys and types the Hindi itself, so one ordinary keyboard practises every exam
              layout, English included.
            </p>
          </header>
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
        </div>
      </section>

      <section className="band" aria-labelledby="home-faq">
        <div className="wrap">
          <header className="section-head">
            <h2 id="home-faq">Questions people ask</h2>
          </header>
          <div className="faq">
            {QUESTIONS.map((q) => (
              <details key={q.question}>
                <summary>{q.question}</summary>
                <p>{q.answer}</p>
              </details>
            ))}
          </div>
        </div>
      </section>

      <StickyCta />
    </>
  );
}
