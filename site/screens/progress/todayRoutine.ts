// The daily routine's stages, their states and the test each one runs. No store, no React.
import type { TrainingWheels } from "@/settings";
import type { TestConfig } from "@/typing";

export interface TodayStage {
  title: string;
  hindi: string;
  what: string;
  config: Pick<TestConfig, "source" | "lesson" | "mode" | "limit">;
}

const WARM_UP: TodayStage = {
  title: "Warm-up",
  hindi: "वार्म-अप",
  what: "One minute on the home row. Fingers find their places.",
  config: { source: "lesson", lesson: 0, mode: "time", limit: 60 },
};

function newKeys(open: number): TodayStage {
  return {
    title: "New keys",
    hindi: "नई कुंजियाँ",
    what: `Key path: ${open} keys open. Lessons lean on your weakest key; the next key opens when all are at target speed.`,
    config: { source: "path", lesson: 0, mode: "words", limit: 25 },
  };
}

const ALL_KEYS: TodayStage = {
  title: "All the keys",
  hindi: "सभी कुंजियाँ",
  what: "Every key is open. Common words, with your weakest keys mixed in.",
  config: { source: "words", lesson: 0, mode: "words", limit: 25 },
};

const WEAK_KEYS: TodayStage = {
  title: "Weak keys",
  hindi: "कमज़ोर कुंजियाँ",
  what: "Words packed with the keys you miss most.",
  config: { source: "weak", lesson: 0, mode: "words", limit: 20 },
};

const SENTENCES: TodayStage = {
  title: "Real sentences",
  hindi: "पूरे वाक्य",
  what: "Finish with whole sentences, the way the exam reads.",
  config: { source: "sentences", lesson: 0, mode: "words", limit: 30 },
};

/** The four stages for a profile with `open` of `total` keys open on its layout. */
export function todayStages(open: number, total: number): TodayStage[] {
  return [WARM_UP, open >= total ? ALL_KEYS : newKeys(open), WEAK_KEYS, SENTENCES];
}

export type StageState = "done" | "now" | undefined;

/** Each stage's state: done before the current one (and the current one once finished), now while it runs. */
export function stageStates(count: number, current: number | null, finished: number | null): StageState[] {
  return Array.from({ length: count }, (_, i) => {
    if (current === null) return undefined;
    if (i < current) return "done";
    if (i === current) return finished === current ? "done" : "now";
    return undefined;
  });
}

export interface StageTestProps {
  config: TestConfig;
  showHints: boolean;
  hintMode: "always" | "pause";
  fingers: boolean;
  showKeyboard: boolean;
}

/**
 * What the typing test of a stage gets, from the stage and the practice page's wheels as read
 * (where the older `fingers` flag already stands in for missing colours).
 */
export function stageTest(stage: TodayStage, wheels: TrainingWheels): StageTestProps {
  return {
    config: { ...stage.config, kind: "practice", noBackspace: !wheels.backspace },
    showHints: wheels.hints !== "off",
    hintMode: wheels.hints === "pause" ? "pause" : "always",
    fingers: wheels.colours === "fingers",
    showKeyboard: wheels.keyboard,
  };
}

