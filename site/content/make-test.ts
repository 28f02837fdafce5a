import { LAYOUTS, type Layout, type Token } from "@/layouts";
import { bank } from "./bank";
import { LESSONS } from "./lessons";
import { matraWords } from "./matra-words";
import { holdsAny, personalPool, pickPersonal, wordPool } from "./pools";
import { mixWeakKeys, practiseKeys } from "./practise-keys";
import { pick, shuffle } from "./random";
import { specialWords } from "./special-sets";
import type { MadeTest, MakeTestRequest } from "./types";

const wordsOf = (text: string) => text.split(" ");

function passageTest(layout: Layout): MadeTest {
  const passages = shuffle(bank(layout).passages);
  return { words: passages.flatMap((p) => wordsOf(p.text)), title: passages[0]?.title ?? "" };
}

/** Sentence words in one shuffled order, run through again until `count` words are there. */
function sentenceWords(layout: Layout, count: number): string[] {
  const sentences = shuffle(bank(layout).sentences);
  const words: string[] = [];
  while (words.length < count) {
    const before = words.length;
    for (const s of sentences) words.push(...wordsOf(s));
    if (words.length === before) break; // nothing to repeat
  }
  return words.slice(0, count);
}

function weakTest(layout: Layout, weakKeys: readonly Token[], count: number): string[] {
  const pool = wordPool(layout, null, "all");
  const weak = new Set(weakKeys);
  const candidates = pool.filter((w) => holdsAny(layout, w, weak));
  const from = candidates.length > 0 ? candidates : pool;
  return from.length > 0 ? Array.from({ length: count }, () => pick(from)) : [];
}

function lessonTest(layout: Layout, lesson: number, count: number, mixKeys: readonly Token[]): string[] {
  const i = Math.min(Math.max(Number.isFinite(lesson) ? Math.trunc(lesson) : 0, 0), LESSONS.length - 1);
  const allowed = new Set<Token>([" ", ...LESSONS.slice(0, i + 1).flatMap((l) => l.keys)]);
  const fresh = new Set<Token>(LESSONS[i].keys);
  const key = `lesson${i}`;
  const list = practiseKeys(layout, allowed, fresh, count, key);
  return mixWeakKeys(layout, list, wordPool(layout, allowed, key), mixKeys.filter((k) => allowed.has(k)), 0.25);
}

function wordTest(layout: Layout, count: number, mixKeys: readonly Token[]): string[] {
  const pool = wordPool(layout, null, "all");
  if (pool.length === 0) return [];
  const personal = personalPool(layout, null, "all");
  const list = Array.from({ length: count }, () => pickPersonal(personal, () => pick(pool)));
  return mixWeakKeys(layout, list, pool, mixKeys, 0.3);
}

/** The words of one practice test; a new random list on every call. */
export function makeTest(request: MakeTestRequest): MadeTest {
  const layout = LAYOUTS[request.layoutId] ?? LAYOUTS.remington;
  const { source, count } = request;
  const step = request.step ?? 0;
  if (source === "passage") return passageTest(layout);
  if (source === "sentences" || (source === "lesson" && LESSONS[request.lesson]?.sentences)) {
    return { words: sentenceWords(layout, count) };
  }
  if (source === "weak" && request.weakKeys && request.weakKeys.length > 0) {
    return { words: weakTest(layout, request.weakKeys, count) };
  }
  if (source === "matra" && layout.lang === "hi") return { words: matraWords(layout, step, count) };
  if (source === "special") return { words: specialWords(layout, step, count) };
  if (source === "lesson") return { words: lessonTest(layout, request.lesson, count, request.mixKeys ?? []) };
  return { words: wordTest(layout, count, request.mixKeys ?? []) };
}
