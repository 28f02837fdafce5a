import type { Metadata } from "next";
import { pageMetadata } from "@/frame/siteMetadata";
import { ProgressClient } from "@/screens/progress/ProgressClient";

export const metadata: Metadata = pageMetadata({
  title: "Your progress",
  description: "Your Hindi and English typing speed, accuracy and weak keys over time. Stored only in this browser.",
  path: "/progress",
  noindex: true,
});

export default function ProgressPage() {
  return (
    <>
      <div className="wrap page-head">
        <h1>Progress</h1>
        <p>Every finished test, saved in this browser. Nothing leaves your computer.</p>
      </div>
      <ProgressClient />
    </>
  );
}
