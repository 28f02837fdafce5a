// The on-screen keyboard: one layer of a layout (or the four-layer chart), with
// the next key, the modifiers to hold, keys held down, a wrong key, finger
// colours and a heat map. It only draws; its look lives in the stylesheet.
import { memo, type CSSProperties } from "react";
import { ALT_MARK, FINGER_OF, KEY_ROWS, chordOf, withDottedCircle, type Layout, type Token } from "@/layouts";

/** Heat by a key's unshifted character ("k", ";"): colour step 0 (pale) to 4 (deep) and the key's tooltip. */
export type KeyHeat = Readonly<Record<string, { step: 0 | 1 | 2 | 3 | 4; label: string }>>;

export type KeyboardLayer = 0 | 1 | 2 | 3;

export interface KeyboardProps {
  layout: Layout;
  /** The Alt label of the profile; "⌥" means a Mac keyboard. */
  altLabel: string;
  /** Draw the four-layer key chart instead of one layer. */
  big?: boolean;
  /** 0 alone, 1 Shift, 2 Alt, 3 Alt+Shift; ignored when big. */
  layer?: KeyboardLayer;
  next?: Token | "Backspace" | null;
  /** Key codes held down now. */
  down?: ReadonlySet<string>;
  /** Key code to flash as wrongly pressed. */
  wrong?: string | null;
  heat?: KeyHeat;
  /** Colour keys by finger. */
  fingers?: boolean;
}

type ModKey = readonly [code: string, label: string, extra?: string];

const ROW_ENDS: ReadonlyArray<readonly [left: ModKey | null, right: ModKey | null]> = [
  [null, ["Backspace", "⌫", "key--w15"]],
  [["Tab", "tab", "key--w15"], null],
  [["CapsLock", "caps", "key--w18"], ["Enter", "enter", "key--w18"]],
  [["ShiftLeft", "⇧ shift", "key--w22"], ["ShiftRight", "⇧ shift", "key--w22"]],
];

const PC_BOTTOM: readonly ModKey[] = [
  ["ControlLeft", "ctrl", "key--w15"],
  ["MetaLeft", "win"],
  ["AltLeft", "alt"],
  ["Space", "space", "key--space"],
  ["AltRight", "altgr", "key--w15"],
  ["ContextMenu", "menu"],
  ["ControlRight", "ctrl", "key--w15"],
];

const MAC_BOTTOM: readonly ModKey[] = [
  ["Fn", "fn"],
  ["ControlLeft", "ctrl"],
  ["AltLeft", "⌥ opt"],
  ["MetaLeft", "⌘", "key--w15"],
  ["Space", "space", "key--space"],
  ["MetaRight", "⌘", "key--w15"],
  ["AltRight", "⌥ opt"],
];

// Four columns; "+" and keypad Enter span two rows, 0 spans two columns.
const NUMPAD: readonly ModKey[] = [
  ["NumLock", "num"],
  ["NumpadDivide", "/"],
  ["NumpadMultiply", "*"],
  ["NumpadSubtract", "-"],
  ["Numpad7", "7"],
  ["Numpad8", "8"],
  ["Numpad9", "9"],
  ["NumpadAdd", "+", "key--tall"],
  ["Numpad4", "4"],
  ["Numpad5", "5"],
  ["Numpad6", "6"],
  ["Numpad1", "1"],
  ["Numpad2", "2"],
  ["Numpad3", "3"],
  ["NumpadEnter", "enter", "key--tall"],
  ["Numpad0", "0", "key--wide"],
  ["NumpadDecimal", "."],
];

interface Marks {
  next: string | null;
  hold: ReadonlySet<string>;
  down?: ReadonlySet<string>;
  wrong?: string | null;
}

/** The next key's code and the modifier keys to hold for it. */
function marksFor(next: Token | "Backspace" | null | undefined, mac: boolean): { next: string | null; hold: Set<string> } {
  const hold = new Set<string>();
  if (next === "Backspace") return { next: "Backspace", hold };
  const chord = next == null ? null : chordOf(next);
  if (!chord) return { next: null, hold };
  if (chord.shift) hold.add("ShiftLeft").add("ShiftRight");
  if (chord.alt) {
    hold.add("AltRight");
    if (mac) hold.add("AltLeft");
  }
  return { next: chord.code, hold };
}

/** A key's state as primitives, so a key redraws only when its own state changes. */
interface KeyState {
  isNext: boolean;
  isHold: boolean;
  isDown: boolean;
  isWrong: boolean;
}

function stateOf(code: string, m: Marks): KeyState {
  return {
    isNext: m.next === code,
    isHold: m.hold.has(code),
    isDown: !!m.down?.has(code),
    isWrong: m.wrong === code,
  };
}

function keyClass(base: string, s: KeyState): string {
  let cls = base;
  if (s.isNext) cls += " key--next";
  if (s.isHold) cls += " key--hold";
  if (s.isDown) cls += " key--down";
  if (s.isWrong) cls += " key--wrong";
  return cls;
}

const text = (layout: Layout, token: string): string | undefined =>
  Object.hasOwn(layout.map, token) ? layout.map[token] : undefined;

/** What one typing key shows on each layer, worked out once per layout. */
interface KeyLabels {
  /** Alone, Shift, Alt, Alt+Shift. */
  layers: readonly [string | undefined, string | undefined, string | undefined, string | undefined];
  /** The layers' texts with a dotted circle under combining marks. */
  drawn: readonly [string | undefined, string | undefined, string | undefined, string | undefined];
}

const LABELS = new WeakMap<Layout, ReadonlyMap<string, KeyLabels>>();

function labelsOf(layout: Layout): ReadonlyMap<string, KeyLabels> {
  let table = LABELS.get(layout);
  if (table) return table;
  const made = new Map<string, KeyLabels>();
  for (const row of KEY_ROWS) {
    for (const [code, b, B] of row) {
      const layers = [text(layout, b), text(layout, B), text(layout, ALT_MARK + b), text(layout, ALT_MARK + B)] as const;
      const draw = (t: string | undefined) => (t === undefined ? undefined : withDottedCircle(t));
      made.set(code, { layers, drawn: [draw(layers[0]), draw(layers[1]), draw(layers[2]), draw(layers[3])] });
    }
  }
  table = made;
  LABELS.set(layout, table);
  return table;
}

interface ModifierKeyProps extends KeyState {
  code: string;
  label: string;
  extra?: string;
}

const ModifierKey = memo(function ModifierKey({ code, label, extra, ...s }: ModifierKeyProps) {
  return (
    <div className={keyClass(extra ? `key key--mod ${extra}` : "key key--mod", s)} data-code={code} data-f={FINGER_OF[code]}>
      <span className="key__out">{label}</span>
    </div>
  );
});

interface TypingKeyProps extends KeyState {
  code: string;
  /** The key's unshifted character. */
  base: string;
  labels: KeyLabels;
  big: boolean;
  layer: KeyboardLayer;
  heatStep?: number;
  heatLabel?: string;
}

const TypingKey = memo(function TypingKey(props: TypingKeyProps) {
  const { code, base: b, labels, big, layer, heatStep, heatLabel, ...s } = props;
  const at = big ? 0 : layer;
  const shown = labels.layers[at];
  const lat = shown !== b && shown?.toLowerCase() !== b;
  const style: CSSProperties | undefined = heatStep === undefined ? undefined : { background: `var(--heat-${heatStep})` };
  const corner = (i: 1 | 2 | 3) => labels.drawn[i] ?? "";
  return (
    <div
      className={keyClass(shown === undefined ? "key key--empty" : "key", s)}
      data-code={code}
      data-f={FINGER_OF[code]}
      style={style}
      title={heatLabel}
    >
      <span className="key__out">{shown === undefined ? null : labels.drawn[at]}</span>
      {lat && <span className="key__lat">{b}</span>}
      {big && (
        <>
          <span className="key__l1">{corner(1)}</span>
          <span className="key__l2">{corner(2)}</span>
          <span className="key__l3">{corner(3)}</span>
        </>
      )}
    </div>
  );
});

function modKey(k: ModKey, m: Marks) {
  const [code, label, extra] = k;
  return <ModifierKey key={code} code={code} label={label} extra={extra} {...stateOf(code, m)} />;
}

function KeyboardView({
  layout,
  altLabel,
  big = false,
  layer = 0,
  next = null,
  down,
  wrong = null,
  heat,
  fingers = false,
}: KeyboardProps) {
  const mac = altLabel === "⌥";
  const m: Marks = { ...marksFor(next, mac), down, wrong };
  const labels = labelsOf(layout);
  const cls = ["kb", big && "kb--big", fingers && "kb--fingers"].filter(Boolean).join(" ");
  return (
    <div className={cls} aria-hidden={big ? undefined : true}>
      <div className="kb__main">
        {KEY_ROWS.map((row, i) => {
          const [left, right] = ROW_ENDS[i];
          return (
            <div className="kb__row" key={i}>
              {left && modKey(left, m)}
              {row.map(([code, b]) => {
                const hot = heat && Object.hasOwn(heat, b) ? heat[b] : undefined;
                return (
                  <TypingKey
                    key={code}
                    code={code}
                    base={b}
                    labels={labels.get(code)!}
                    big={big}
                    layer={layer}
                    heatStep={hot?.step}
                    heatLabel={hot?.label}
                    {...stateOf(code, m)}
                  />
                );
              })}
              {right && modKey(right, m)}
            </div>
          );
        })}
        <div className="kb__row">{(mac ? MAC_BOTTOM : PC_BOTTOM).map((k) => modKey(k, m))}</div>
      </div>
      {layout.numpad && !mac && <div className="numpad">{NUMPAD.map((k) => modKey(k, m))}</div>}
    </div>
  );
}

/** The on-screen keyboard; redraws only when a property changes. */
export const Keyboard = memo(KeyboardView);
