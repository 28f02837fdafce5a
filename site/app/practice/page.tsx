import type { Metadata } from "next";
import { pageMetadata } from "@/frame/siteMetadata";
import { PracticeClient } from "@/screens/practice/PracticeClient";

export const metadata: Metadata = pageMetadata({
  title: "Hindi & English typing practice: lessons, words and sentences",
  description:
    "Learn Hindi typing key by key on Remington, InScript or Mac phonetic, or practise English on QWERTY. Nine lessons, live key hints, split panels and a weak-keys drill. हिंदी और अंग्रेज़ी टाइपिंग अभ्यास।",
  path: "/practice",
});

export default function PracticePage() {
  return (
    <>
      <h1 className="visually-hidden">Hindi and English typing practice</h1>
      <PracticeClient />
    </>
  );
}
