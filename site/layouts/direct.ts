import { lookup } from "./map";
import { ALT_MARK, chordOf } from "./tokens";
import type { Composer, Encoder, LayoutMap, Token } from "./types";

/** The composer of InScript, Mac phonetic and English: each key appends its text. */
export function makeDirectComposer(map: LayoutMap): Composer {
  return (state, token) => {
    if (token === " ") return { out: state.out + " ", pendingI: false };
    const text = lookup(map, token);
    if (text === undefined) return null;
    // Appended as it stands: a letter and a separately typed nukta stay two code points.
    return { out: state.out + text, pendingI: false };
  };
}

function chordCost(token: Token): number {
  return (token.startsWith(ALT_MARK) ? 2 : 0) + (chordOf(token)?.shift ? 1 : 0);
}

interface Candidate {
  cps: readonly string[];
  token: Token;
}

/**
 * The greedy longest-first encoder of a direct layout. Each text is typed by its
 * cheapest chord (alone < Shift < Alt < Alt+Shift; the first in map order among
 * equals); at every position the longest text that matches wins.
 */
export function makeDirectEncoder(map: LayoutMap): Encoder {
  const best = new Map<string, { token: Token; cost: number }>();
  for (const [token, text] of Object.entries(map)) {
    const cost = chordCost(token);
    const seen = best.get(text);
    if (!seen || cost < seen.cost) best.set(text, { token, cost });
  }
  const candidates: Candidate[] = [...best].map(([text, { token }]) => ({ cps: [...text], token }));
  candidates.sort((a, b) => b.cps.length - a.cps.length); // stable: equal lengths keep their order
  // Bucketed by first code point; each bucket keeps the candidate order.
  const byFirst = new Map<string, Candidate[]>();
  for (const c of candidates) {
    const bucket = byFirst.get(c.cps[0]);
    if (bucket) bucket.push(c);
    else byFirst.set(c.cps[0], [c]);
  }

  function longestAt(bucket: readonly Candidate[] | undefined, cps: readonly string[], at: number): Candidate | undefined {
    if (!bucket) return undefined;
    outer: for (const c of bucket) {
      for (let k = 1; k < c.cps.length; k++) if (cps[at + k] !== c.cps[k]) continue outer;
      return c;
    }
    return undefined;
  }

  return (text) => {
    const cps = [...text.normalize("NFC")];
    const keys: (Token | null)[] = [];
    let i = 0;
    while (i < cps.length) {
      if (cps[i] === " ") {
        keys.push(" ");
        i += 1;
        continue;
      }
      const hit = longestAt(byFirst.get(cps[i]), cps, i);
      if (hit) {
        keys.push(hit.token);
        i += hit.cps.length;
      } else {
        keys.push(null);
        i += 1;
      }
    }
    return keys;
  };
}
