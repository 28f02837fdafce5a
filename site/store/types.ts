import type { LayoutId } from "@/layouts";

export type { LayoutId };

/** One learner on this computer: a row of `profiles`. */
export interface ProfileRecord {
  id?: number;
  name: string;
  /** An exam slug, or "general". */
  exam: string;
  layout: LayoutId;
  createdAt: number;
  /** Present only with a PIN: a random UUID used as salt. */
  pinSalt?: string;
  /** Present only with a PIN: `hashPin(pin, pinSalt)`. */
  pinHash?: string;
  /** The practice page's current lesson index. */
  lesson?: number;
  /** Open keys of the adaptive key path, per layout. */
  keysOpen?: Partial<Record<LayoutId, number>>;
  /** Older key-path progress (a step index per layout); read only to convert such profiles. */
  path?: Partial<Record<LayoutId, number>>;
}

/** One saved test: a row of `results`. */
export interface ResultRecord {
  /** Given by the store when the record is added. */
  id: number;
  profileId: number;
  ts: number;
  layout: LayoutId;
  kind: "practice" | "exam";
  source: string;
  /** The test label; personal bests compare results with the same label and layout. */
  test: string;
  lesson: number | null;
  /** The exam slug, only for a test run with an exam profile. */
  preset?: string;
  secs: number;
  netWpm: number;
  grossWpm: number;
  accuracy: number;
  kdph: number;
  words: number;
  correctWords: number;
  keystrokes: number;
  errors: number;
  marks: number | null;
  consistency: number;
}

/** One test's presses of one key: hits, misses, total timed gap (ms) and number of timed gaps. */
export type KeyTally = [hits: number, misses: number, msSum: number, msCount: number];

/** Running statistics of one key for one profile and layout: a row of `keystats`. */
export interface KeyStat {
  /** `${profileId}|${layout}|${token}`; never split again (a token may be "|"). */
  id: string;
  profileId: number;
  layout: LayoutId;
  token: string;
  hit: number;
  miss: number;
  /** Timed gaps, all tests summed. */
  n: number;
  /** Moving average of ms per keystroke. */
  ema?: number;
  /** Mean ms per keystroke of the latest test with at least 2 timed gaps, rounded. */
  last?: number;
  /** Lowest mean ms per keystroke of any test with at least 3 timed gaps, rounded. */
  best?: number;
  /** Moving average of the key's accuracy, 0 to 1. */
  acc?: number;
}

/** The content of a backup file. */
export interface ProfileBackup {
  app: "zendrava";
  version: 1;
  exportedAt: string;
  profile?: ProfileRecord;
  results: ResultRecord[];
  keystats: KeyStat[];
}
