import type { TestConfig } from "./types";

/** What a kind of test allows and how it runs: the one place that tells a practice test from an exam. */
export interface TestRules {
  /** Runs against the clock whatever its mode (otherwise only "time" mode is timed). */
  alwaysTimed: boolean;
  /** A "words" test ends at its last word, without a Space. */
  endsAtLastWord: boolean;
  /** Backspace at the start of a word steps back into a wrong word before it. */
  backIntoWrongWord: boolean;
  /** Enter locks the word, as Space does. */
  enterLocks: boolean;
  /** The words are whole passages (the test's own first) instead of made-up practice. */
  passages: boolean;
  /** The on-screen keyboard flashes a wrong key. */
  flashesWrongKey: boolean;
  /** Always shown as passage and answer box. */
  split: boolean;
  /** The sheet counts words typed and exam marks instead of live speed and accuracy. */
  examFigures: boolean;
}

export const KIND_RULES: Readonly<Record<TestConfig["kind"], TestRules>> = {
  practice: {
    alwaysTimed: false,
    endsAtLastWord: true,
    backIntoWrongWord: true,
    enterLocks: false,
    passages: false,
    flashesWrongKey: true,
    split: false,
    examFigures: false,
  },
  exam: {
    alwaysTimed: true,
    endsAtLastWord: false,
    backIntoWrongWord: false,
    enterLocks: true,
    passages: true,
    flashesWrongKey: false,
    split: true,
    examFigures: true,
  },
};

export function rulesOf(config: Pick<TestConfig, "kind">): TestRules {
  return KIND_RULES[config.kind] ?? KIND_RULES.practice;
}
