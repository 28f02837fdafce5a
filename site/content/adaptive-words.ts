import { LAYOUTS, type LayoutId, type Token } from "@/layouts";
import { keyOrder } from "./key-order";
import { madeUpWord } from "./made-up-words";
import { holdsAny, personalPool, pickPersonal, wordPool } from "./pools";
import { practiseKeys } from "./practise-keys";
import { chance, pick } from "./random";

/** `count` words typeable with the first `open` keys of the key order, leaning on the focus key. */
export function adaptiveWords(layoutId: LayoutId, open: number, focus: Token | null, count: number): string[] {
  const layout = LAYOUTS[layoutId];
  const openKeys = keyOrder(layout).slice(0, open);
  const allowed = new Set<Token>([" ", ...openKeys]);
  const fresh = new Set<Token>(focus !== null ? [focus] : openKeys.slice(-2));
  const key = `adapt${open}`;
  const pool = wordPool(layout, allowed, key);
  const focusSet = new Set<Token>(focus !== null ? [focus] : []);
  const hasFocus = (w: string) => holdsAny(layout, w, focusSet);
  const focusWords = focus !== null ? pool.filter(hasFocus) : [];

  if (focusWords.length === 0 || pool.length < 8) {
    const list = practiseKeys(layout, allowed, fresh, count, key);
    if (focus !== null) {
      // Make sure about a third of the list drills the focus key.
      const wanted = Math.ceil(count / 3);
      for (let p = 0; p < list.length; p += 3) {
        if (list.filter(hasFocus).length >= wanted) break;
        if (!hasFocus(list[p])) list[p] = madeUpWord(layout, allowed, fresh) ?? list[p];
      }
    }
    return list;
  }

  const personal = personalPool(layout, allowed, key);
  const personalFocus = personal.filter(hasFocus);
  const words: string[] = [];
  for (let i = 0; i < count; i++) {
    let word = chance(0.6)
      ? pickPersonal(personalFocus, () => pick(focusWords))
      : pickPersonal(personal, () => pick(pool));
    if (i > 0 && word === words[i - 1]) word = pick(pool);
    words.push(word);
  }
  return words;
}
