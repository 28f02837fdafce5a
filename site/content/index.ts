export type {
  Lesson,
  LessonOutput,
  MadeTest,
  MakeTestRequest,
  MatraSet,
  Passage,
  PathStep,
  SpecialItem,
  SpecialSet,
  WordBank,
} from "./types";
export { LESSONS } from "./lessons";
export { PATH, pathKeys } from "./path";
export { MATRA_SETS } from "./matra-sets";
export { bank, baseWords, wordsOfTexts } from "./bank";
export { setExtraWords } from "./extra-words";
export {
  BARAKHADI_ENDINGS,
  CONJUNCT_FALLBACK,
  CONTRACTIONS,
  DRILL_CONJUNCTS,
  DRILL_CONSONANTS,
  HALF_LETTER_FALLBACK,
  HYPHENATED_WORDS,
  SPECIAL_PUNCTUATION,
  SPECIAL_SIGNS,
} from "./drill-tables";
export { isTypeable, keysOf, personalPool, pickPersonal, wordPool, type Allowed } from "./pools";
export { drill, keyRun, madeUpWord } from "./made-up-words";
export { mixWeakKeys, practiseKeys } from "./practise-keys";
export { specialSets, specialWords } from "./special-sets";
export { matraWords } from "./matra-words";
export { lessonOutputs } from "./lesson-outputs";
export { makeTest } from "./make-test";
export { shuffle } from "./random";
export {
  DEFAULT_TARGETS,
  TARGETS,
  TARGET_EVENT,
  TARGET_KEY,
  getTarget,
  msPerKey,
  msToWpm,
  setTarget,
} from "./targets";
export { keyOrder } from "./key-order";
export { MIN_SAMPLES, confidence, weakByConfidence, type KeyStatLike } from "./confidence";
export {
  FIRST_OPEN_KEYS,
  focusKey,
  keyStates,
  openCount,
  readyToOpen,
  type KeyState,
  type StatsByToken,
} from "./key-path";
export { adaptiveWords } from "./adaptive-words";
