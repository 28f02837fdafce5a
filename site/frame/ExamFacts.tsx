import type { ReactNode } from "react";
import type { ExamProfile } from "@/exams";

/** An exam's reported facts as a table, one row per pair in their stored order, and its sources. */
export function ExamFacts({ exam, caption }: { exam: ExamProfile; caption: ReactNode }) {
  return (
    <>
      <table className="spec">
        <caption>{caption}</caption>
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
            {/* Outside guides open in the system's browser, never inside the app. */}
            <a href={source.url} target="_blank" rel="noopener nofollow">
              Source: {source.label}
            </a>
          </li>
        ))}
      </ul>
    </>
  );
}
