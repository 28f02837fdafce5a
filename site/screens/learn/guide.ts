// What the learn pages say and show: the hub's cards, the keys that the
// first-steps keyboard lights, the letter finder and the rule cards of each
// chart. Every key sequence comes from the layout's own encoder.
import { ALL_LAYOUTS, HOME_KEY, KEY_ROWS, LAYOUTS, chordLabel, isMatra, type Finger, type Layout, type LayoutId } from "@/layouts";

/** The layouts that have a chart page. */
export type ChartId = "remington" | "inscript" | "macqwerty";
export const CHART_IDS: readonly ChartId[] = ALL_LAYOUTS.filter((id): id is ChartId => LAYOUTS[id].lang === "hi");

export const isChartId = (id: string): id is ChartId => (CHART_IDS as readonly string[]).includes(id);

export interface HubCard {
  href: string;
  heading: string;
  sample: string;
  text: string;
  arrow: string;
}

/** The hub's cards: first steps, the game, then one per Hindi layout with its sample worked out by the encoder. */
export function hubCards(): HubCard[] {
  return [
    {
      href: "/learn/start",
      heading: "New to typing? Start here",
      sample: "2 minutes",
      text: "How to sit, where to rest your fingers and which finger presses which key. Then follow the key path, two keys at a time.",
      arrow: "Start here",
    },
    {
      href: "/keys",
      heading: "Find the key",
      sample: "game",
      text: "A letter appears; press its key without looking down. Your reaction time per key shows which keys your fingers already know.",
      arrow: "Play",
    },
    ...CHART_IDS.map((id) => ({
      href: `/learn/${id}`,
      heading: LAYOUTS[id].name,
      sample: "भारत = " + LAYOUTS[id].encode("भारत").join(" "),
      text: LAYOUTS[id].blurb,
      arrow: "Open chart",
    })),
  ];
}

const UNSHIFTED_BY_CODE = new Map(KEY_ROWS.flat().map(([code, alone]) => [code, alone]));

/** The keys the first-steps keyboard lights in turn: the eight home keys, then the space bar for the thumbs. */
export const START_KEYS: readonly string[] = [
  ...([0, 1, 2, 3, 6, 7, 8, 9] as Finger[]).map((f) => UNSHIFTED_BY_CODE.get(HOME_KEY[f]!)!),
  " ",
];

/** One step of the first-steps keyboard. */
export const START_STEP_MS = 1100;

export const CHART_TITLES: Readonly<Record<ChartId, { heading: string; hindi: string }>> = {
  remington: { heading: "Remington (DevLys 010) key chart", hindi: "रेमिंगटन हिंदी कीबोर्ड चार्ट" },
  inscript: { heading: "InScript key chart", hindi: "इनस्क्रिप्ट हिंदी कीबोर्ड चार्ट" },
  macqwerty: { heading: "Mac Devanagari QWERTY chart", hindi: "मैक हिंदी फ़ोनेटिक कीबोर्ड" },
};

/** The finder's letters, row by row. */
export const FINDER_ROWS: readonly (readonly string[])[] = [
  "अ आ इ ई उ ऊ ऋ ए ऐ ओ औ",
  "क ख ग घ च छ ज झ ञ ट ठ ड ढ ण त थ द ध न प फ ब भ म य र ल व श ष स ह",
  "क्ष त्र ज्ञ श्र द्ध द्य प्र क्र र्म ड़ ढ़ ज़ फ़",
  "ा ि ी ु ू ृ े ै ो ौ ॉ ं ँ ः ् ़ । ,",
].map((row) => row.normalize("NFC").split(" "));

const ON_CIRCLE = new Set(["्", "ं", "ँ", "ः", "़"]);

/** A letter as the finder shows it: a combining sign stands on a dotted circle. */
export function letterGlyph(letter: string): string {
  return isMatra(letter) || ON_CIRCLE.has(letter) ? `◌${letter}` : letter;
}

/** The key caps that type a text on a layout, in order; "?" where a character has no key. */
export function keyCaps(layout: Layout, text: string, altLabel: string): string[] {
  return layout.encode(text).map((t) => chordLabel(t, altLabel));
}

/** Whether the layout can type the letter at all. */
export const typeable = (layout: Layout, text: string): boolean => !layout.encode(text).includes(null);

/**
 * A piece of a rule card: plain text, a Hindi sample, the key caps of a text,
 * one fixed key cap, bold text or a line break.
 */
export type RulePiece = string | { hi: string } | { keys: string } | { cap: string } | { b: string } | { br: true };

export interface RuleCard {
  heading: string;
  body: RulePiece[];
}

const DOT = " · ";

/** "x = [x]" for each text, joined. */
const samples = (texts: readonly string[], between: string, joiner: RulePiece = DOT): RulePiece[] =>
  texts.flatMap((t, i) => [...(i ? [joiner] : []), { hi: t }, between, { keys: t }]);

/** Pieces that are drawn together on one line: a key cap and the punctuation right after it. */
export interface KeptTogether {
  together: RulePiece[];
}

/**
 * A card's pieces with every key cap (or run of caps) joined to the punctuation
 * that follows it without a space, so that a line never starts with the "." or
 * ")" of a cap on the line before: WebKit breaks after an inline block where
 * Chromium does not.
 */
export function keepCapsWithPunctuation(body: readonly RulePiece[]): (RulePiece | KeptTogether)[] {
  const out: (RulePiece | KeptTogether)[] = [];
  for (let i = 0; i < body.length; i++) {
    const piece = body[i];
    const next = body[i + 1];
    const isCap = typeof piece === "object" && ("keys" in piece || "cap" in piece);
    const lead = isCap && typeof next === "string" ? /^\S+/.exec(next)?.[0] : undefined;
    if (lead === undefined || typeof next !== "string") {
      out.push(piece);
      continue;
    }
    out.push({ together: [piece, lead] });
    if (next.length > lead.length) out.push(next.slice(lead.length));
    i += 1;
  }
  return out;
}

/** The eight cards under a chart: how typing works on this layout. */
export function ruleCards(id: LayoutId): RuleCard[] {
  const remington = id === "remington";
  const sentence =
    id === "remington"
      ? "Remington follows the old typewriter, so letters sit where typists have always found them."
      : id === "inscript"
        ? "InScript keeps consonants on the right hand; Shift gives the breathy partner (क/ख, द/ध)."
        : "Most letters sit on the key with the same sound: म on m, न on n.";
  return [
    { heading: "Consonants carry “a”", body: [{ hi: "क" }, " already sounds “ka”: ", { keys: "क" }, ". ", sentence] },
    {
      heading: "Vowel signs",
      body: [
        ...samples(["का", "की"], " = "),
        { br: true },
        { hi: "कि" },
        " = ",
        { keys: "कि" },
        ...(remington
          ? [": on Remington ", { hi: "ि" }, " is typed ", { b: "before" }, " the letter, like the typewriter."]
          : [": ", { hi: "ि" }, " is drawn on the left but typed ", { b: "after" }, " the letter."]),
      ],
    },
    {
      heading: "Joining letters",
      body: [
        ...samples(["क्य", "स्त", "प्र"], " = "),
        ...(remington
          ? [{ br: true } as const, "Shift gives the half letter (", { hi: "स्" }, " ", { keys: "स्" }, "). ", { hi: "्र" }, " under a letter is ", { cap: "z" }, "."]
          : []),
      ],
    },
    {
      heading: "Reph र् on top",
      body: [
        ...samples(["धर्म", "कर्म"], " = "),
        ...(remington ? [{ br: true } as const, "On the typewriter the reph comes ", { b: "after" }, " the letter it sits on."] : []),
      ],
    },
    { heading: "Vowels at the start", body: samples([..."अआइईउएओऔ"], " ") },
    {
      heading: "Dots",
      body: [
        "Anusvara ",
        { hi: "ं" },
        " (",
        { hi: "हिंदी" },
        ") ",
        { keys: "ं" },
        " · chandrabindu ",
        { hi: "ँ" },
        " (",
        { hi: "माँ" },
        " = ",
        { keys: "माँ" },
        ") · nukta ",
        { hi: "ज़" },
        " = ",
        { keys: "ज़" },
      ],
    },
    { heading: "One-key specials", body: samples(["क्ष", "त्र", "ज्ञ", "श्र", "।"], " ") },
    { heading: "Practice words", body: samples(["भारत", "राजस्थान", "कंप्यूटर", "विद्यालय", "प्रश्न"], " = ", { br: true }) },
  ];
}
