import Link from "next/link";
import { ExamFacts } from "@/frame/ExamFacts";
import { StructuredData } from "@/frame/StructuredData";
import type { ExamProfile } from "@/exams";
import { practiceLabel, preparation, presetHref } from "./examCopy";
import { examBreadcrumbs } from "./examBreadcrumbs";

/** One exam's information page: its reported pattern, sources and how to prepare. */
export function ExamInfo({ exam }: { exam: ExamProfile }) {
  const [prepare, fonts] = preparation(exam);
  return (
    <div className="wrap wrap--narrow">
      <StructuredData data={examBreadcrumbs(exam)} />
      <header className="page-head">
        <nav className="crumbs" aria-label="Breadcrumb">
          <Link href="/exams">Rajasthan exams</Link> <span aria-hidden="true">/</span>{" "}
          <span aria-current="page">{exam.short}</span>
        </nav>
        <h1>{exam.name}</h1>
        <p className="hi" lang="hi">
          {exam.hindiName}
        </p>
      </header>
      <ExamFacts exam={exam} caption="Reported test pattern" />
      <p className="caution">
        These details come from public exam guides, not the board itself. Check the official notification for your
        recruitment before you plan around them.
      </p>
      <section className="prose">
        <h2>How to prepare on Zendrava</h2>
        <p>{prepare}</p>
        <p>{fonts}</p>
      </section>
      <p>
        <Link href={presetHref(exam)} className="btn btn--fill">
          {practiceLabel(exam)}
        </Link>
        {exam.layout === "remington" && (
          <>
            {" "}
            <Link href="/learn/remington" className="link-arrow">
              Remington key chart
            </Link>
          </>
        )}
      </p>
    </div>
  );
}
