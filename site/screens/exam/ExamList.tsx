import Link from "next/link";
import { EXAMS } from "@/exams";
import { listCardLine } from "./examCopy";

/** The exam list: one card per exam, each a link to its information page. */
export function ExamList() {
  return (
    <div className="wrap">
      <header className="page-head">
        <h1>Rajasthan typing tests</h1>
        <p>What each exam is reported to ask for, and a timed practice test that copies it.</p>
      </header>
      <div className="layout-rows">
        {EXAMS.map((exam) => (
          <Link key={exam.slug} href={`/exams/${exam.slug}`} className="layout-row card card--lift">
            <h2>{exam.short}</h2>
            <p className="hi" lang="hi">
              {exam.hindiName}
            </p>
            <p>{listCardLine(exam)}</p>
            <span className="link-arrow">Details</span>
          </Link>
        ))}
      </div>
    </div>
  );
}
