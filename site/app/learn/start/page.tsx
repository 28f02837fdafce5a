import type { Metadata } from "next";
import { pageMetadata } from "@/frame/siteMetadata";
import { StartPage } from "@/screens/learn/StartPage";

export const metadata: Metadata = pageMetadata({
  title: "Start touch typing: posture, home row and finger chart",
  description:
    "How to sit, where to rest your fingers and which finger presses which key, before your first Hindi or English typing lesson. टाइपिंग शुरू करने से पहले: बैठने का तरीका और उँगलियों की जगह।",
  path: "/learn/start",
});

export default function LearnStartPage() {
  return <StartPage />;
}
