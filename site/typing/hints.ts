import { chordLabel, isMatra, type Layout } from "@/layouts";

const HALANT = "\u094D";
const NUKTA = "\u093C";
const ANUSVARA = "\u0902";
const I_SIGN = "\u093F";

/** The sentence under the hint steps that explains the next key. */
export function hintSentence(layout: Layout, key: string | null, typed: string, altLabel: string): string {
  if (key === null) return "This letter isn’t on this layout. Skip the word with space.";
  if (layout.id === "remington") {
    if (key === "f") return "On Remington ि comes first: press f, then the letter it belongs to.";
    if (key === "Z") return "र् (reph) is typed after the letter it sits on: ⇧ z.";
    if ((key === "k" || key === "A") && typed.endsWith(HALANT)) return "k turns the half letter into a full one.";
    if (key === "z") return "z tucks ्र under the letter you just typed.";
    if (key === "~") return "⇧ ` adds a halant ् so the next letter joins on.";
    if (key === "+") return "⇧ = adds the nukta dot under the letter: ज़, फ़, ड़.";
    if (key === "A") return "⇧ a is the full stop (पूर्ण विराम) ।";
  }
  const chord = chordLabel(key, altLabel);
  const out = layout.map[key] ?? "";
  if (out === HALANT) return `${chord} is the halant ्: it joins this letter to the next one.`;
  if (out === I_SIGN) return `ि is drawn on the left, but you type it after the consonant: ${chord}.`;
  if (isMatra(out)) return `Vowel sign ${out} goes after the consonant: ${chord}.`;
  if (out === ANUSVARA) return `Dot on top (anusvara) ं: ${chord}.`;
  if (out === NUKTA) return `${chord} adds the nukta dot under the letter you just typed.`;
  return `Next: ${out} → ${chord}`;
}

/** A hint step's output: a lone combining sign is drawn on a dotted circle. */
export function stepOutput(out: string): string {
  return isMatra(out) || out === HALANT || out === NUKTA || out === ANUSVARA ? `◌${out}` : out;
}
