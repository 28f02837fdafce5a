// The public site's pages for search engines; the progress and account pages stay out.
import { EXAMS } from "@/exams";
import { siteAddress } from "./siteAddress";

const PRIORITIES: ReadonlyArray<readonly [path: string, priority: number]> = [
  ["/", 1],
  ["/practice", 0.9],
  ["/exam", 0.9],
  ["/exams", 0.8],
  ...EXAMS.map((exam) => [`/exams/${exam.slug}`, 0.8] as const),
  ["/today", 0.8],
  ["/learn", 0.7],
  ["/learn/start", 0.7],
  ["/keys", 0.7],
  ["/learn/remington", 0.7],
  ["/learn/inscript", 0.7],
  ["/learn/macqwerty", 0.7],
  ["/privacy", 0.2],
  ["/terms", 0.2],
  ["/disclaimer", 0.2],
];

export function sitemapEntries(builtAt: Date) {
  return PRIORITIES.map(([path, priority]) => ({
    url: siteAddress(path),
    lastModified: builtAt,
    changeFrequency: "monthly" as const,
    priority,
  }));
}
