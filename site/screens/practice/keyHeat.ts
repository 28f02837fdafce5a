import { msToWpm, type KeyState } from "@/content";
import type { KeyHeat } from "@/keyboard";
import { chordLabel } from "@/layouts";

/** Colour band of a key-strip chip: 4 at or above the target, down to 0 without data. */
export function chipLevel(conf: number): 0 | 1 | 2 | 3 | 4 {
  if (conf >= 1) return 4;
  if (conf >= 0.8) return 3;
  if (conf >= 0.6) return 2;
  if (conf > 0) return 1;
  return 0;
}

/** A chip's text: a lone vowel sign, the virama or a sign on top is drawn on a dotted circle. */
export function chipText(out: string): string {
  const cp = out.codePointAt(0) ?? 0;
  const sign = (cp >= 0x093e && cp <= 0x094c) || out === "\u094D" || out === "ं" || out === "ँ" || out === "ः" || out === "़";
  return sign ? `◌${out}` : out;
}

function heatStep(conf: number): 0 | 1 | 2 | 3 | 4 {
  if (conf >= 1) return 0;
  if (conf >= 0.8) return 1;
  if (conf >= 0.6) return 2;
  if (conf >= 0.4) return 3;
  return 4;
}

/** Keyboard colours by speed against the target; the keyboard reads unshifted keys only. */
export function speedHeat(states: readonly KeyState[], altLabel: string): KeyHeat {
  const heat: Record<string, { step: 0 | 1 | 2 | 3 | 4; label: string }> = {};
  for (const s of states) {
    const ema = s.stat?.ema;
    if (!ema) continue;
    const acc = Math.round((s.stat?.acc ?? 0) * 100);
    heat[s.token] = {
      step: heatStep(s.conf),
      label: `${s.out} ${chordLabel(s.token, altLabel)}: ${msToWpm(ema)} wpm, ${acc}% accurate`,
    };
  }
  return heat;
}
