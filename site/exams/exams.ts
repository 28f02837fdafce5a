// The Rajasthan recruitment typing tests that exam mode models, and the
// arithmetic of their marks. Plain data and functions: no framework import.
import type { LayoutId } from "@/layouts";

export interface ExamSource {
  label: string;
  url: string;
}

export interface ExamProfile {
  slug: string;
  name: string;
  hindiName: string;
  short: string;
  language: "Hindi" | "English";
  minutes: number;
  layout: LayoutId;
  marksPerWord?: number;
  maxMarks?: number;
  qualifying?: number;
  facts: ReadonlyArray<readonly [label: string, value: string]>;
  sources: ReadonlyArray<ExamSource>;
}

/** The first entry is the default wherever an exam is preselected. */
export const EXAMS: ReadonlyArray<ExamProfile> = [
  {
    slug: "rssb-ldc-typing-test",
    name: "RSSB LDC / Junior Assistant typing test",
    hindiName: "आरएसएसबी एलडीसी हिंदी टाइपिंग टेस्ट",
    short: "RSSB Hindi",
    language: "Hindi",
    minutes: 10,
    layout: "remington",
    marksPerWord: 0.0625,
    maxMarks: 25,
    qualifying: 9,
    facts: [
      ["Hindi speed test", "10 minutes, 25 marks"],
      ["English speed test", "10 minutes, 25 marks"],
      ["Hindi passage", "about 400 words"],
      ["Hindi font & layout", "DevLys 010, Remington (typewriter) layout"],
      ["Marks per correct Hindi word", "0.0625, so 400 correct words (40 wpm) = full 25"],
      ["Wrong or skipped words", "No marks, no negative marking"],
      ["Backspace", "Only inside the current word; Space or Enter locks it"],
      ["Minimum to qualify", "9 of 25 in each test (144 correct Hindi words)"],
      ["Efficiency test", "10 minutes of MS Word tasks (Excel also reported in 2024)"],
    ],
    sources: [
      {
        label: "Testbook: RSMSSB LDC syllabus and exam pattern",
        url: "https://testbook.com/rsmssb-ldc/syllabus-exam-pattern",
      },
      {
        label: "Adda247: Rajasthan LDC typing test, speed and marking scheme",
        url: "https://www.adda247.com/jobs/rajasthan-ldc-typing-test/",
      },
      {
        label: "Jagran Josh: RSMSSB LDC exam pattern and typing test",
        url: "https://www.jagranjosh.com/articles/rsmssb-ldc-exam-pattern",
      },
      {
        label: "SarkariResult: RSMSSB LDC / Junior Assistant typing test details",
        url: "https://www.sarkariresult.com/rajasthan/rsmssb-ldc/",
      },
    ],
  },
  {
    slug: "rssb-ldc-english-typing-test",
    name: "RSSB LDC / Junior Assistant English typing test",
    hindiName: "आरएसएसबी एलडीसी इंग्लिश टाइपिंग टेस्ट",
    short: "RSSB English",
    language: "English",
    minutes: 10,
    layout: "english",
    marksPerWord: 0.05,
    maxMarks: 25,
    qualifying: 9,
    facts: [
      ["English speed test", "10 minutes, 25 marks"],
      ["English passage", "about 500 words"],
      ["Font & layout", "Calibri (Courier New also reported), standard QWERTY"],
      ["Marks per correct English word", "0.05, so 500 correct words (50 wpm) = full 25"],
      ["Counts as an error", "Wrong, missing or doubled words, and wrong capital or small letters"],
      ["Backspace", "Only inside the current word; Space or Enter locks it"],
      ["Minimum to qualify", "9 of 25 (180 correct English words)"],
    ],
    sources: [
      {
        label: "Testbook: RSMSSB LDC English typing test pattern",
        url: "https://testbook.com/rsmssb-ldc/syllabus-exam-pattern",
      },
      {
        label: "Adda247: Rajasthan LDC English typing test rules",
        url: "https://www.adda247.com/jobs/rajasthan-ldc-typing-test/",
      },
    ],
  },
  {
    slug: "rajasthan-high-court-ldc-typing-test",
    name: "Rajasthan High Court LDC / JJA typing test",
    hindiName: "राजस्थान हाईकोर्ट एलडीसी टाइपिंग टेस्ट",
    short: "High Court Hindi",
    language: "Hindi",
    minutes: 5,
    layout: "remington",
    facts: [
      ["Hindi speed test", "5 minutes"],
      ["English speed test", "5 minutes"],
      ["Hindi font & layout", "KrutiDev 010, Remington (typewriter) layout"],
      ["Speed benchmark", "Reported differently by different sources; check the notification"],
      ["Keystroke target", "8,000 key depressions per hour (KDPH) is widely reported"],
      ["Also tested", "A computer efficiency test in MS Word"],
    ],
    sources: [
      {
        label: "Testbook: Rajasthan High Court LDC syllabus and exam pattern",
        url: "https://testbook.com/rajasthan-high-court-ldc/syllabus-exam-pattern",
      },
      {
        label: "Adda247: Rajasthan High Court LDC / JJA typing test",
        url: "https://www.adda247.com/jobs/rajasthan-high-court-ldc-typing-test/",
      },
    ],
  },
];

/** The profile with this slug, or undefined. */
export function examBySlug(slug: string | null | undefined): ExamProfile | undefined {
  if (!slug) return undefined;
  return EXAMS.find((exam) => exam.slug === slug);
}

/** The part of an exam profile its marks are worked out from (a test's preset carries the same fields). */
export type ExamMarking = Pick<ExamProfile, "marksPerWord" | "maxMarks" | "qualifying">;

/** The most marks a test can give; 25 when a profile with marks names no cap. */
export function marksCap(exam: ExamMarking): number {
  return exam.maxMarks ?? 25;
}

/**
 * Estimated marks for a number of correct words, not rounded; null for an exam
 * that gives no marks per word.
 */
export function estimatedMarks(exam: ExamMarking | undefined, correctWords: number): number | null {
  if (!exam || !exam.marksPerWord) return null;
  return Math.min(marksCap(exam), correctWords * exam.marksPerWord);
}

// Division in binary floating point can land a hair above a whole number
// (2.1 / 0.3 = 7.000000000000001); such results count as that whole number.
const WHOLE_TOLERANCE = 1e-9;

/**
 * Correct words needed to reach the qualifying mark, or null for an exam
 * without marks per word or without a qualifying mark.
 */
export function wordsToQualify(exam: ExamMarking | undefined): number | null {
  if (!exam || !exam.marksPerWord || exam.qualifying === undefined) return null;
  const exact = exam.qualifying / exam.marksPerWord;
  const nearest = Math.round(exact);
  return Math.abs(exact - nearest) < WHOLE_TOLERANCE ? nearest : Math.ceil(exact);
}

/** True when the marks reach the qualifying mark (exactly at it counts). */
export function qualifies(exam: ExamMarking | undefined, marks: number | null): boolean {
  if (!exam || exam.qualifying === undefined || marks === null) return false;
  return marks + WHOLE_TOLERANCE >= exam.qualifying;
}

/** The seconds a timed exam runs. */
export function examSeconds(exam: ExamProfile): number {
  return 60 * exam.minutes;
}
