import type { Layout } from "@/layouts";
import type { ResultRecord } from "@/store";
import { charCounts, slowKeys, weakKeys, wrongWords, type TestMetrics } from "./metrics";
import type { SaveOutcome } from "./save";
import type { TestConfig, TestReport, TestState } from "./types";

/** The stored row of a finished test (the store gives its id). */
export function buildRecord(
  m: TestMetrics,
  config: TestConfig,
  layout: Layout,
  profileId: number,
  label: string,
  ts: number,
): Omit<ResultRecord, "id"> {
  const record: Omit<ResultRecord, "id"> = {
    profileId,
    ts,
    layout: layout.id,
    kind: config.kind,
    source: config.source,
    test: label,
    lesson: config.source === "lesson" && config.kind === "practice" ? config.lesson : null,
    secs: m.secs,
    netWpm: m.netWpm,
    grossWpm: m.grossWpm,
    accuracy: m.accuracy,
    kdph: m.kdph,
    words: m.words,
    correctWords: m.correctWords,
    keystrokes: m.keystrokes,
    errors: m.errors,
    marks: m.marks,
    consistency: m.consistency,
  };
  if (config.preset) record.preset = config.preset.slug;
  return record;
}

/** What the report shows and the host page receives. */
export function buildReport(
  m: TestMetrics,
  s: TestState,
  layout: Layout,
  label: string,
  saved: SaveOutcome,
): TestReport {
  const report: TestReport = {
    secs: m.secs,
    netWpm: m.netWpm,
    grossWpm: m.grossWpm,
    accuracy: m.accuracy,
    kdph: m.kdph,
    consistency: m.consistency,
    words: m.words,
    correctWords: m.correctWords,
    keystrokes: m.keystrokes,
    errors: m.errors,
    chars: charCounts(m.typed, s.words),
    samples: s.samples,
    errSec: s.errSec,
    wrongWords: wrongWords(m.typed, s.words),
    marks: m.marks,
    pb: saved.prevBest !== null && m.netWpm > saved.prevBest && m.words >= 5,
    prevBest: saved.prevBest,
    testLabel: label,
    weakKeys: weakKeys(s.keys, layout),
    slowKeys: slowKeys(s.keys, layout),
  };
  if (saved.opened !== undefined) report.opened = saved.opened;
  return report;
}
