// Two hands that light the finger for the next key and name it in a caption.
import { memo } from "react";
import { fingerSentence, fingersFor, type Finger, type Token } from "@/layouts";

export interface HandsProps {
  next: Token | "Backspace" | null;
  /** True on a Mac keyboard (the Alt label is "⌥"). */
  mac?: boolean;
}

// Little, ring, middle and index finger of the left hand: x and height.
const FINGERS: ReadonlyArray<readonly [x: number, h: number]> = [
  [8, 30],
  [29, 40],
  [50, 44],
  [71, 38],
];

const RESTING_LABEL = "Hands on the home row";
const RESTING_CAPTION = "Fingers on the home row";

function caption(next: HandsProps["next"], mac: boolean): string {
  if (next === "Backspace") return "Right little finger on ⌫";
  if (next === " ") return "Either thumb on the space bar";
  return next === null ? "" : fingerSentence(next, mac);
}

/** Fingers as bits (finger index f is bit f), so a hand compares its lit and held fingers as numbers. */
const bitsOf = (fingers: Iterable<Finger>): number => {
  let bits = 0;
  for (const f of fingers) bits |= 1 << f;
  return bits;
};

/** One hand, drawn as the left one; the right hand is its mirror image, with fingers 9 − drawn. */
const Hand = memo(function Hand({ right, lit, hold }: { right: boolean; lit: number; hold: number }) {
  const cls = (drawn: number) => {
    const f = right ? 9 - drawn : drawn;
    const state = lit & (1 << f) ? " hand__f--now" : hold & (1 << f) ? " hand__f--hold" : "";
    return `hand__f hand__f--${drawn}${state}`;
  };
  return (
    <g transform={right ? "translate(232 0) scale(-1 1)" : undefined}>
      <rect className="hand__palm" x={6} y={54} width={86} height={34} rx={14} />
      {FINGERS.map(([x, h], drawn) => (
        <rect key={drawn} className={cls(drawn)} x={x} y={58 - h} width={17} height={h + 6} rx={8.5} />
      ))}
      <rect className={cls(4)} x={86} y={44} width={16} height={32} rx={8} transform="rotate(38 94 60)" />
    </g>
  );
});

function HandsView({ next, mac = false }: HandsProps) {
  const { main, hold } = fingersFor(next, mac);
  const lit = bitsOf(next === " " ? [4, 5] : main === null ? [] : [main]);
  const held = bitsOf(hold);
  const text = caption(next, mac);
  return (
    <figure className="hands" aria-live="polite">
      <svg viewBox="0 0 232 96" role="img" aria-label={text || RESTING_LABEL}>
        <Hand right={false} lit={lit & 0x1f} hold={held & 0x1f} />
        <Hand right lit={lit & 0x3e0} hold={held & 0x3e0} />
      </svg>
      <figcaption>{text || RESTING_CAPTION}</figcaption>
    </figure>
  );
}

/** The two-hands figure; redraws only when a property changes. */
export const Hands = memo(HandsView);
