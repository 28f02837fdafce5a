export {
  EXAMS,
  estimatedMarks,
  examBySlug,
  examSeconds,
  marksCap,
  qualifies,
  wordsToQualify,
  type ExamMarking,
  type ExamProfile,
  type ExamSource,
} from "./exams";
