import { makeDirectComposer, makeDirectEncoder } from "./direct";
import { ENGLISH_TABLE } from "./english";
import { buildMap } from "./map";
import { makeRemingtonComposer, makeRemingtonEncoder } from "./remington";
import { INSCRIPT_TABLE } from "./tables/inscript";
import { MACQWERTY_TABLE } from "./tables/macqwerty";
import { REMINGTON_TABLE } from "./tables/remington";
import type { Lang, Layout, LayoutId, LayoutTable } from "./types";

/** Every layout, in the order of the interface's layout switches. */
export const ALL_LAYOUTS: readonly LayoutId[] = ["remington", "inscript", "macqwerty", "english"];

/** The layout used wherever none has been chosen. */
export const DEFAULT_LAYOUT: LayoutId = "remington";

/** A layout's own fields, its chart and which composer it types with. */
type LayoutSpec = Pick<Layout, "id" | "name" | "short" | "altLabel" | "numpad" | "blurb"> & {
  table: LayoutTable;
  composer: "remington" | "direct";
  lang?: Lang;
};

function makeLayout({ table, composer, lang = "hi", ...fields }: LayoutSpec): Layout {
  const map = buildMap(table);
  const remington = composer === "remington";
  const apply = remington ? makeRemingtonComposer(map) : makeDirectComposer(map);
  return Object.freeze({
    id: fields.id,
    name: fields.name,
    short: fields.short,
    altLabel: fields.altLabel,
    numpad: fields.numpad,
    blurb: fields.blurb,
    map,
    lang,
    apply,
    encode: remington ? makeRemingtonEncoder(apply) : makeDirectEncoder(map),
  });
}

export const LAYOUTS: Readonly<Record<LayoutId, Layout>> = Object.freeze({
  remington: makeLayout({
    id: "remington",
    name: "Remington typewriter (DevLys 010 / KrutiDev)",
    short: "Remington",
    altLabel: "AltGr",
    numpad: true,
    blurb:
      "The typewriter layout used in RSSB and Rajasthan High Court typing tests (DevLys 010 / KrutiDev 010). The ◌ि sign is typed before its letter, and the reph (र्) after it.",
    table: REMINGTON_TABLE,
    composer: "remington",
  }),
  inscript: makeLayout({
    id: "inscript",
    name: "InScript (Windows Hindi Traditional)",
    short: "InScript",
    altLabel: "AltGr",
    numpad: true,
    blurb:
      "The government standard Unicode layout, built into Windows as “Hindi Traditional”. Vowel signs on the left hand, consonants on the right.",
    table: INSCRIPT_TABLE,
    composer: "direct",
  }),
  macqwerty: makeLayout({
    id: "macqwerty",
    name: "Mac Devanagari QWERTY (phonetic)",
    short: "Mac phonetic",
    altLabel: "⌥",
    numpad: false,
    blurb: "Apple’s phonetic Hindi layout: क on k, म on m. Easy to start with if you already type English.",
    table: MACQWERTY_TABLE,
    composer: "direct",
  }),
  english: makeLayout({
    id: "english",
    name: "English (QWERTY)",
    short: "English",
    altLabel: "AltGr",
    numpad: true,
    blurb:
      "Standard QWERTY for the English speed test. Capital letters and punctuation count, exactly as in the exam.",
    table: ENGLISH_TABLE,
    composer: "direct",
    lang: "en",
  }),
});
