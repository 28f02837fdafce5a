import type { Metadata } from "next";
import { pageMetadata } from "@/frame/siteMetadata";
import { TodayClient } from "@/screens/progress/TodayClient";

export const metadata: Metadata = pageMetadata({
  title: "Today's 10 minutes: daily Hindi and English typing practice",
  description:
    "A guided 10-minute typing session for every day: home-row warm-up, new keys, weak keys and real sentences, with a daily streak. हर दिन दस मिनट टाइपिंग अभ्यास।",
  path: "/today",
});

export default function TodayPage() {
  return (
    <div className="wrap today">
      <div className="page-head">
        <h1>Today&apos;s 10 minutes</h1>
        <p>The same four short stages every day. Small, daily practice is what turns key positions into habit.</p>
        <p className="hi" lang="hi">
          हर दिन दस मिनट। शुद्धता पहले, गति बाद में।
        </p>
      </div>
      <TodayClient />
    </div>
  );
}
