import type { Lang, LayoutId, Token } from "@/layouts";

/** A paragraph of practice text: words separated by single spaces. */
export interface Passage {
  title: string;
  text: string;
}

/** The distinct words, sentences and passages of one language. */
export interface WordBank {
  /** Distinct words in order of first occurrence; replaced when extra words change. */
  words: readonly string[];
  readonly sentences: readonly string[];
  readonly passages: readonly Passage[];
}

export interface Lesson {
  name: string;
  /** The lesson's name in Hindi. */
  hindi: string;
  keys: readonly Token[];
  /** Set on the last lesson only, which practises whole sentences. */
  sentences?: true;
}

/** One step of the older fixed key path. */
export interface PathStep {
  keys: readonly Token[];
  name: string;
}

export interface MatraSet {
  name: string;
  hindi: string;
  note: string;
}

/** What a practice test asks for. */
export interface MakeTestRequest {
  layoutId: LayoutId;
  source: string;
  lesson: number;
  /** The matra or special set index; absent means 0. */
  step?: number;
  count: number;
  /** The learner's weak keys, for the "weak" source. */
  weakKeys?: readonly Token[];
  /** Weak keys to mix into "lesson" and "words" tests. */
  mixKeys?: readonly Token[];
}

export interface MadeTest {
  words: string[];
  /** Present for passages only: the first passage's title. */
  title?: string;
}

/** A character, conjunct or sign to practise, with the keys that type it. */
export interface SpecialItem {
  text: string;
  keys: readonly (Token | null)[];
}

export interface SpecialSet {
  name: string;
  /** Hindi sets only. */
  hindi?: string;
  note: string;
  /** Never empty. */
  items: SpecialItem[];
}

/** A lesson key and what the layout types for it. */
export interface LessonOutput {
  key: Token;
  out: string;
}

export type { Lang };
