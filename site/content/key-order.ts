import type { Layout, LayoutId, Token } from "@/layouts";
import { bank, baseWords } from "./bank";

const orders = new Map<LayoutId, readonly Token[]>();

/**
 * The layout's keys, most used first, counted over the language's passages,
 * sentences and built-in words (punctuation included). Ties keep the order
 * in which the keys were first counted.
 */
export function keyOrder(layout: Layout): readonly Token[] {
  let order = orders.get(layout.id);
  if (!order) {
    const b = bank(layout);
    const texts = [...b.passages.map((p) => p.text), ...b.sentences, ...baseWords(layout)];
    const counts = new Map<Token, number>();
    for (const piece of texts.join(" ").split(/\s+/)) {
      if (piece === "") continue;
      for (const t of layout.encode(piece)) {
        if (t !== null && t !== " ") counts.set(t, (counts.get(t) ?? 0) + 1);
      }
    }
    order = Object.freeze([...counts.keys()].sort((a, b) => counts.get(b)! - counts.get(a)!));
    orders.set(layout.id, order);
  }
  return order;
}
