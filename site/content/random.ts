// Every random choice draws afresh from the platform's unseeded uniform source.
// Tests stub Math.random to steer or contradict the draws.

/** A uniform number in [0, 1). */
export function rand(): number {
  return Math.random();
}

/** True with probability p. */
export function chance(p: number): boolean {
  return rand() < p;
}

/** An index from 0 to n - 1 (n > 0); kept in range whatever the source answers. */
export function randomIndex(n: number): number {
  const i = Math.floor(rand() * n);
  return i < 0 ? 0 : i >= n ? n - 1 : Number.isNaN(i) ? 0 : i;
}

/** A uniformly chosen element of a non-empty list. */
export function pick<T>(list: readonly T[]): T {
  return list[randomIndex(list.length)];
}

/** A whole number from lo to lo + span - 1, drawn as lo plus the draw times span, rounded down. */
export function randomInt(lo: number, span: number): number {
  return lo + randomIndex(span);
}

/**
 * A stable merge sort whose every comparison answers a fresh random value in
 * [-0.5, 0.5). Each element is placed exactly once, so the result is always a
 * permutation even though the answers contradict one another.
 */
export function shuffle<T>(list: readonly T[]): T[] {
  if (list.length < 2) return [...list];
  const mid = list.length >> 1;
  const left = shuffle(list.slice(0, mid));
  const right = shuffle(list.slice(mid));
  const out: T[] = [];
  let i = 0;
  let j = 0;
  while (i < left.length && j < right.length) {
    // A positive answer puts the right element first; zero or below keeps the left one (stability).
    if (rand() - 0.5 > 0) out.push(right[j++]);
    else out.push(left[i++]);
  }
  while (i < left.length) out.push(left[i++]);
  while (j < right.length) out.push(right[j++]);
  return out;
}
