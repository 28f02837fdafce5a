import type { Metadata } from "next";
import { pageMetadata } from "@/frame/siteMetadata";
import { ExamClient } from "@/screens/exam/ExamClient";

export const metadata: Metadata = pageMetadata({
  title: "Typing exam mode: timed RSSB Hindi, RSSB English and High Court tests",
  description:
    "Sit a timed Hindi (Remington) or English (QWERTY) passage the way Rajasthan LDC typing tests run: words lock on space, marks per correct word, net WPM, accuracy and KDPH.",
  path: "/exam",
});

export default function ExamPage() {
  return (
    <>
      <div className="wrap page-head fade-when-typing practice-options">
        <h1>Exam mode</h1>
        <p>
          A timed Hindi or English passage with the hints switched off. Treat it like the real hall: steady and
          accurate beats fast and messy.
        </p>
      </div>
      <ExamClient />
    </>
  );
}
