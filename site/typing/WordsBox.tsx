"use client";

import { memo, useEffect, useLayoutEffect, useRef, useState } from "react";
import { clustersOf } from "./clusters";
import { WordView } from "./WordView";

export interface WordsBoxProps {
  words: string[];
  typed: string[];
  idx: number;
  /** Composed text of the current word. */
  curOut: string;
  off: boolean;
  caretIdle: boolean;
  compact: boolean;
  lang: string;
  /** Text-size factor; a change moves every word. */
  scale: number;
}

/** Where every word and the right edge of each of its clusters sit, relative to the word row. */
interface Geometry {
  key: string;
  tops: number[];
  lefts: number[];
  /** Per word: right edge of each child span (clusters, then any extra text). */
  edges: number[][];
  height: number;
  /** The row's untransformed position inside the box. */
  rowX: number;
  rowY: number;
}

/** Words are drawn in blocks, so a key press compares one block's words instead of the whole sheet's. */
const BLOCK = 40;

interface BlockProps {
  words: string[];
  typed: string[];
  start: number;
  end: number;
  idx: number;
  curOut: string;
  off: boolean;
}

const WordBlock = memo(
  function WordBlock(p: BlockProps) {
    const out = [];
    for (let i = p.start; i < p.end; i++) {
      const w = p.words[i];
      out.push(
        <WordView
          key={i}
          word={w}
          typed={i < p.idx ? p.typed[i] : i === p.idx ? p.curOut : undefined}
          current={i === p.idx}
          wrong={i < p.idx && p.typed[i] !== w}
          off={i === p.idx && p.off}
        />,
      );
    }
    return <>{out}</>;
  },
  (a, b) => {
    if (a.words !== b.words || a.start !== b.start || a.end !== b.end) return false;
    const holds = (q: BlockProps) => q.idx >= q.start && q.idx < q.end;
    if (holds(a) || holds(b)) return false;
    if (a.idx >= a.end !== b.idx >= b.end) return false;
    if (a.typed !== b.typed) for (let i = a.start; i < a.end; i++) if (a.typed[i] !== b.typed[i]) return false;
    return true;
  },
);

function setStyle(el: HTMLElement, prop: "height" | "transform", value: string) {
  // Unchanged values are not written again, so a key press touches only what moved.
  if (el.style[prop] !== value) el.style[prop] = value;
}

/** Words typed past their end change width; any such change moves the words after them. */
function widthKey(words: string[], typed: string[], idx: number, curOut: string): string {
  let key = "";
  for (let i = 0; i < idx; i++) if ((typed[i]?.length ?? 0) > words[i].length) key += `${i}:${typed[i].length},`;
  if (curOut.length > (words[idx]?.length ?? 0)) key += `c${idx}:${curOut.length}`;
  return key;
}

/**
 * The flow view's words: three lines, the current one second, and the caret after the last whole
 * cluster typed. Geometry is measured only when something can have moved the words (new words, a
 * new text size, a resize, text typed past a word's end), so a key press inside a word reads no
 * layout and the browser lays out once per frame.
 */
// A number per list of words (by identity): a new list, even of the same words, is measured afresh.
const WORDS_IDS = new WeakMap<readonly string[], number>();
let lastWordsId = 0;
function wordsIdOf(words: readonly string[]): number {
  let id = WORDS_IDS.get(words);
  if (id === undefined) {
    id = ++lastWordsId;
    WORDS_IDS.set(words, id);
  }
  return id;
}

export function WordsBox(p: WordsBoxProps) {
  const view = useRef<HTMLDivElement>(null);
  const row = useRef<HTMLDivElement>(null);
  const caret = useRef<HTMLSpanElement>(null);
  const geo = useRef<Geometry | null>(null);
  const [resized, setResized] = useState(0);
  const key = `${wordsIdOf(p.words)}|${p.scale}|${p.compact}|${resized}|${widthKey(p.words, p.typed, p.idx, p.curOut)}`;

  useEffect(() => {
    const r = row.current;
    if (!r || typeof ResizeObserver === "undefined") return;
    let first = true;
    const ro = new ResizeObserver(() => {
      // The first report is the initial size, already measured.
      if (first) first = false;
      else setResized((n) => n + 1);
    });
    ro.observe(r);
    // Web fonts arriving late change word widths without always changing the row's size.
    let live = true;
    document.fonts?.ready.then(() => live && setResized((n) => n + 1));
    return () => {
      live = false;
      ro.disconnect();
    };
  }, []);

  useLayoutEffect(() => {
    const box = view.current;
    const r = row.current;
    const c = caret.current;
    if (!box || !r || !c) return;
    let g = geo.current;
    if (!g || g.key !== key) {
      const rowRect = r.getBoundingClientRect();
      const tops: number[] = [];
      const lefts: number[] = [];
      const edges: number[][] = [];
      let height = 0;
      for (const el of Array.from(r.children) as HTMLElement[]) {
        const rect = el.getBoundingClientRect();
        tops.push(rect.top - rowRect.top);
        lefts.push(rect.left - rowRect.left);
        if (!height) height = rect.height;
        edges.push(Array.from(el.children, (span) => span.getBoundingClientRect().right - rowRect.left));
      }
      // The row's own offsets ignore its transform, which may be half-way through its slide.
      g = { key, tops, lefts, edges, height, rowX: r.offsetLeft, rowY: r.offsetTop };
      if (height > 0) geo.current = g;
    }
    const L = g.height;
    if (L <= 0 || p.idx >= g.tops.length) return;
    setStyle(box, "height", `${L * (p.compact ? 2 : 3)}px`);
    const top = g.tops[p.idx];
    const shift = Math.max(0, Math.round(top / L) - 1) * L;
    setStyle(r, "transform", shift ? `translateY(${-shift}px)` : "");
    // The caret stands after the last whole cluster typed (an extra span counts as one).
    const cps = Array.from(p.curOut).length;
    const word = p.words[p.idx];
    const ends = clustersOf(word).map((cl) => cl.e);
    if (cps > (ends[ends.length - 1] ?? 0)) ends.push(cps);
    let x = g.lefts[p.idx];
    ends.forEach((e, k) => {
      if (e <= cps && g.edges[p.idx][k] !== undefined) x = g.edges[p.idx][k];
    });
    setStyle(c, "transform", `translate(${g.rowX + x}px, ${g.rowY + top - shift + L * 0.21}px)`);
    setStyle(c, "height", `${L * 0.58}px`);
  });

  return (
    <div className="words-view" ref={view}>
      <div className="words" ref={row} lang={p.lang}>
        {Array.from({ length: Math.ceil(p.words.length / BLOCK) }, (_, b) => (
          <WordBlock
            key={b}
            words={p.words}
            typed={p.typed}
            start={b * BLOCK}
            end={Math.min(p.words.length, (b + 1) * BLOCK)}
            idx={p.idx}
            curOut={p.curOut}
            off={p.off}
          />
        ))}
      </div>
      <span ref={caret} className={`caret${p.caretIdle ? " caret--idle" : ""}`} aria-hidden="true" />
    </div>
  );
}
