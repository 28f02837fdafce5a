import type { MatraSet } from "./types";

/** The matra drills; the index is the step of a matra test. */
export const MATRA_SETS: readonly MatraSet[] = [
  {
    name: "Barakhadi",
    hindi: "बारहखड़ी",
    note: "One consonant with every vowel sign: क का कि की कु कू के कै को कौ कं.",
  },
  {
    name: "ि matra",
    hindi: "ि की मात्रा",
    note: "ि is drawn before its letter. On Remington you also type it first; on InScript and Mac phonetic you type it after.",
  },
  { name: "Half letters", hindi: "आधे अक्षर", note: "Conjuncts like क्य, स्त, प्र: a half letter joined to a full one." },
  {
    name: "Reph र्",
    hindi: "रेफ़",
    note: "र् sitting on top of the next letter, as in धर्म and कार्य. On Remington it is typed after that letter.",
  },
  { name: "Dots ं ँ", hindi: "बिंदी, चंद्रबिंदु", note: "Anusvara ं and chandrabindu ँ, as in हिंदी and पाँच." },
];
