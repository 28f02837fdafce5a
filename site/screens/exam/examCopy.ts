// The sentences that exam mode, the exam list and the exam pages build from a
// profile. Kept together so the three places always describe an exam alike.
import { LAYOUTS } from "@/layouts";
import type { ExamProfile } from "@/exams";

const isRemington = (exam: ExamProfile) => exam.layout === "remington";

/** The four lines of the chooser card. */
export function chooserLines(exam: ExamProfile): [string, string, string, string] {
  const english = exam.language === "English";
  return [
    `${exam.minutes}-minute ${exam.language} passage on the ${LAYOUTS[exam.layout].short} layout` +
      (english ? ", with capitals and punctuation checked" : "") +
      ".",
    "Passage above, answer box below, mistakes hidden: like the exam screen.",
    "Backspace works inside the current word only. Space or Enter locks the word.",
    "Scored on net speed (correct words per minute), accuracy and KDPH" +
      (exam.marksPerWord ? ", plus estimated marks" : "") +
      ".",
  ];
}

export function startLabel(exam: ExamProfile): string {
  return `Start the ${exam.minutes}-minute test`;
}

/** The summary line of an exam's card on the exam list. */
export function listCardLine(exam: ExamProfile): string {
  const where = isRemington(exam) ? " on the Remington layout" : exam.layout === "english" ? ", standard QWERTY" : "";
  const last = exam.facts[exam.facts.length - 1];
  const fact = last ? `. ${last[0]}: ${last[1]}` : "";
  return `${exam.minutes}-minute ${exam.language} speed test${where}${fact}.`;
}

/** The information page's own title, written before " · Zendrava". */
export function infoTitle(exam: ExamProfile): string {
  return `${exam.name}: pattern and free practice`;
}

export function infoDescription(exam: ExamProfile): string {
  return (
    `${exam.name} (${exam.hindiName}): time, font, layout and scoring as reported in public guides, ` +
    `plus a free timed ${exam.language} typing test` +
    (isRemington(exam) ? " on the Remington layout" : "") +
    "."
  );
}

/** The two paragraphs under "How to prepare on Zendrava". */
export function preparation(exam: ExamProfile): [string, string] {
  if (exam.language === "English") {
    return [
      "Choose English in practice and work through the lessons: home row first, then capitals and numbers. " +
        "Most lost marks in the English test come from capital letters and small slips, so keep accuracy high before chasing speed. " +
        `In the last weeks, sit the ${exam.minutes}-minute exam-mode passage every day.`,
      "The exam passage is set in Calibri. Zendrava shows English tests in Carlito, which has the same letter widths, so line lengths look the same as on the exam screen.",
    ];
  }
  return [
    "Set your layout to Remington, work through the nine lessons until the keys feel automatic, then switch to sentences. " +
      "Use weak-keys mode on the letters that keep slipping. " +
      `In the last weeks, sit the ${exam.minutes}-minute exam-mode passage every day and watch net speed and accuracy on the Progress page.`,
    "The exam fonts (DevLys 010, KrutiDev 010) are not Unicode, but they use the same Remington key positions. Practising here in Unicode builds the same finger memory.",
  ];
}

export function practiceLabel(exam: ExamProfile): string {
  return `Take a ${exam.minutes}-minute practice test`;
}

export function presetHref(exam: ExamProfile): string {
  return `/exam?preset=${encodeURIComponent(exam.slug)}`;
}
