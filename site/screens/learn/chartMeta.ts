import type { ChartId } from "./guide";

/** Each chart page's title and description. */
export const CHART_META: Readonly<Record<ChartId, { title: string; description: string }>> = {
  remington: {
    title: "Remington Hindi keyboard chart (DevLys 010 / KrutiDev typing)",
    description:
      "Remington typewriter key chart for Hindi typing tests: every key, Shift and AltGr layer, half letters, ि before the letter and reph after. Practise it free in your browser.",
  },
  inscript: {
    title: "InScript Hindi keyboard chart (Windows Hindi Traditional)",
    description:
      "InScript key chart for Mangal / Unicode Hindi typing on Windows: vowel signs on the left hand, consonants on the right, with all Shift keys and the numpad.",
  },
  macqwerty: {
    title: "Mac Devanagari QWERTY Hindi keyboard chart",
    description:
      "Apple's phonetic Hindi layout: क on k, म on m. Full chart with Shift and Option layers, plus a free practice test.",
  },
};
