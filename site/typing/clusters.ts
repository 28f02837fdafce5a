/** One user-perceived character of a word, with its code-point offsets [s, e). */
export interface Cluster {
  text: string;
  /** Code points of the cluster. */
  cps: string[];
  s: number;
  e: number;
}

let segmenter: Intl.Segmenter | null | undefined;

function getSegmenter(): Intl.Segmenter | null {
  if (segmenter === undefined) {
    try {
      segmenter = typeof Intl !== "undefined" && "Segmenter" in Intl ? new Intl.Segmenter("hi", { granularity: "grapheme" }) : null;
    } catch {
      segmenter = null;
    }
  }
  return segmenter;
}

// Words repeat across tests and redraws; each is split once.
const memo = new Map<string, Cluster[]>();

/** Splits a word into grapheme clusters, or into code points where segmentation is missing. */
export function clustersOf(word: string): Cluster[] {
  const known = memo.get(word);
  if (known) return known;
  const seg = getSegmenter();
  const parts = seg ? Array.from(seg.segment(word), (p) => p.segment) : Array.from(word);
  const out: Cluster[] = [];
  let at = 0;
  for (const text of parts) {
    const cps = Array.from(text);
    out.push({ text, cps, s: at, e: at + cps.length });
    at += cps.length;
  }
  if (memo.size > 5000) memo.clear();
  memo.set(word, out);
  return out;
}

export type ClusterMark = "g--ok" | "g--bad" | "g--part" | "";

/** How a cluster of the target shows against the typed code points. */
export function markCluster(c: Cluster, typed: string[] | null): ClusterMark {
  if (!typed) return "";
  const len = typed.length;
  if (len <= c.s) return "";
  if (len >= c.e) {
    for (let k = 0; k < c.cps.length; k++) if (typed[c.s + k] !== c.cps[k]) return "g--bad";
    return "g--ok";
  }
  for (let k = 0; k < len - c.s; k++) if (typed[c.s + k] !== c.cps[k]) return "g--bad";
  return "g--part";
}
