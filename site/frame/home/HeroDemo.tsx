"use client";

import { useLayoutChoice } from "@/store";
import { TypingTest, type TestConfig } from "@/typing";
import { LayoutButtons } from "../LayoutButtons";

/** Lesson 1 in twelve words, on the profile's layout. */
const DEMO_TEST: TestConfig = { source: "lesson", lesson: 0, mode: "words", limit: 12, kind: "practice" };

/** The home page's live demo: a compact typing test with a layout switch that patches the profile. */
export function HeroDemo() {
  const [layout, setLayout] = useLayoutChoice();
  return (
    <div className="hero__demo">
      <div className="bench__bar">
        <LayoutButtons value={layout} onPick={setLayout} />
      </div>
      <TypingTest config={DEMO_TEST} compact autoFocus={false} showKeyboard={false} />
      <p className="hero__caption">Live: click the card and type. The keys below each word show exactly what to press.</p>
    </div>
  );
}
