import type { Metadata } from "next";
import { pageMetadata } from "@/frame/siteMetadata";
import { LearnHub } from "@/screens/learn/LearnHub";

export const metadata: Metadata = pageMetadata({
  title: "Hindi keyboard layouts: Remington, InScript and Mac phonetic charts",
  description:
    "Full key charts for Remington GAIL (KrutiDev / DevLys), InScript and Mac Devanagari QWERTY, with rules for matras, half letters and reph. हिंदी कीबोर्ड लेआउट।",
  path: "/learn",
});

export default function LearnPage() {
  return <LearnHub />;
}
