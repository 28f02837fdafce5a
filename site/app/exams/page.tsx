import type { Metadata } from "next";
import { pageMetadata } from "@/frame/siteMetadata";
import { ExamList } from "@/screens/exam/ExamList";

export const metadata: Metadata = pageMetadata({
  title: "Rajasthan typing tests: RSSB LDC and High Court LDC",
  description:
    "Hindi and English typing test rules for Rajasthan recruitments (RSSB LDC / Junior Assistant, Rajasthan High Court LDC / JJA) with free timed practice: Remington Hindi and QWERTY English.",
  path: "/exams",
});

export default function ExamsPage() {
  return <ExamList />;
}
