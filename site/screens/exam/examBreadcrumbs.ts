import { siteAddress } from "@/frame/siteAddress";
import type { ExamProfile } from "@/exams";

/** Search engines' breadcrumb trail of an exam information page. */
export function examBreadcrumbs(exam: ExamProfile) {
  return {
    "@context": "https://schema.org",
    "@type": "BreadcrumbList",
    itemListElement: [
      { "@type": "ListItem", position: 1, name: "Rajasthan exams", item: siteAddress("/exams") },
      { "@type": "ListItem", position: 2, name: exam.short, item: siteAddress(`/exams/${exam.slug}`) },
    ],
  };
}
