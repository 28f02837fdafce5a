import type { TestConfig } from "@/typing";
import { examSeconds, type ExamProfile } from "@/exams";

/**
 * The test an exam runs: a timed passage on the exam's own layout, whatever
 * layout the learner's profile uses.
 */
export function examTestConfig(exam: ExamProfile): TestConfig {
  return {
    source: "passage",
    lesson: 0,
    mode: "time",
    limit: examSeconds(exam),
    kind: "exam",
    preset: exam,
    layout: exam.layout,
  };
}
