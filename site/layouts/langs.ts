import type { Lang, LayoutId } from "./types";

/** The language each layout types (its `lang`), for code that needs it without the layout tables. */
export const LAYOUT_LANG: Readonly<Record<LayoutId, Lang>> = {
  remington: "hi",
  inscript: "hi",
  macqwerty: "hi",
  english: "en",
};
