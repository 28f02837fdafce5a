import {
  adaptiveWords,
  bank,
  focusKey,
  getTarget,
  keyStates,
  makeTest,
  openCount,
  weakByConfidence,
} from "@/content";
import type { Layout } from "@/layouts";
import { keyStatsOf, statsByToken, type KeyStat, type ProfileRecord } from "@/store";
import { rulesOf } from "./rules";
import type { TestConfig } from "./types";

export interface WordSupply {
  words: string[];
  title?: string;
}

/** Words a test asks for: 150 for a timed practice test, the limit otherwise; refills ask for 80. */
export function wordCount(config: TestConfig, refill: boolean): number {
  if (refill) return 80;
  return config.mode === "time" ? 150 : config.limit;
}

/** The profile's statistics for a layout; none without a stored profile. Failures reach the caller. */
export async function readKeyStats(profile: ProfileRecord | null, layout: Layout): Promise<KeyStat[]> {
  if (profile?.id == null) return [];
  return keyStatsOf(profile.id, layout.id);
}

function shuffled<T>(list: readonly T[]): T[] {
  const out = list.slice();
  for (let i = out.length - 1; i > 0; i--) {
    const j = Math.floor(Math.random() * (i + 1));
    [out[i], out[j]] = [out[j], out[i]];
  }
  return out;
}

/** The words of a test (or of a refill), with the title the sheet shows. */
export async function loadWords(
  config: TestConfig,
  layout: Layout,
  profile: ProfileRecord | null,
  refill: boolean,
): Promise<WordSupply> {
  if (rulesOf(config).passages) {
    const passages = shuffled(bank(layout).passages);
    if (!refill && config.passage) passages.unshift(config.passage);
    return {
      words: passages.flatMap((p) => p.text.split(" ")),
      title: passages[0]?.title,
    };
  }
  let rows: KeyStat[] = [];
  try {
    rows = await readKeyStats(profile, layout);
  } catch {
    rows = [];
  }
  const target = getTarget(layout.lang);
  const count = wordCount(config, refill);
  if (config.source === "path") {
    const open = openCount(profile ?? undefined, layout);
    const focus = focusKey(keyStates(layout, open, statsByToken(rows), target));
    return { words: adaptiveWords(layout.id, open, focus, count) };
  }
  const weak = weakByConfidence(rows, target);
  const made = makeTest({
    layoutId: layout.id,
    source: config.source,
    lesson: config.lesson,
    step: config.step,
    count,
    weakKeys: config.source === "weak" ? weak : undefined,
    mixKeys: config.source === "lesson" || config.source === "words" ? weak : undefined,
  });
  return { words: made.words, title: made.title };
}

