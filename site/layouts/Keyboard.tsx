// The on-screen keyboard: one layer of a layout (or the four-layer chart), with
// the next key, the modifiers to hold, keys held down, a wrong key, finger
// colours and a heat map. It only draws; its look lives in the stylesheet.
import { memo, type CSSProperties } from "react";
import { FINGER_OF } from "./fingers";
import { KEY_ROWS } from "./keys";
import { ALT_MARK, chordOf } from "./tokens";
import { withDottedCircle } from "./dottedCircle";
import type { KeyDef, Layout, Token } from "./types";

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

function keyClass(code: string, extra: readonly (string | undefined | false)[], m: Marks): string {
  const cls = ["key", ...extra.filter(Boolean)];
  if (m.next === code) cls.push("key--next");
  if (m.hold.has(code)) cls.push("key--hold");
  if (m.down?.has(code)) cls.push("key--down");
  if (m.wrong === code) cls.push("key--wrong");
  return cls.join(" ");
}

const text = (layout: Layout, token: string): string | undefined =>
  Object.hasOwn(layout.map, token) ? layout.map[token] : undefined;

function ModifierKey({ k, m }: { k: ModKey; m: Marks }) {
  const [code, label, extra] = k;
  return (
    <div className={keyClass(code, ["key--mod", extra], m)} data-code={code} data-f={FINGER_OF[code]}>
      <span className="key__out">{label}</span>
    </div>
  );
}

function TypingKey(props: { k: KeyDef; layout: Layout; big: boolean; layer: KeyboardLayer; heat?: KeyHeat; m: Marks }) {
  const { k, layout, big, layer, heat, m } = props;
  const [code, b, B] = k;
  const layers = [text(layout, b), text(layout, B), text(layout, ALT_MARK + b), text(layout, ALT_MARK + B)];
  const shown = layers[big ? 0 : layer];
  const lat = shown !== b && shown?.toLowerCase() !== b;
  const hot = heat && Object.hasOwn(heat, b) ? heat[b] : undefined;
  const style: CSSProperties | undefined = hot ? { background: `var(--heat-${hot.step})` } : undefined;
  const corner = (t: string | undefined) => (t === undefined ? "" : withDottedCircle(t));
  return (
    <div
      className={keyClass(code, [shown === undefined && "key--empty"], m)}
      data-code={code}
      data-f={FINGER_OF[code]}
      style={style}
      title={hot?.label}
    >
      <span className="key__out">{shown === undefined ? null : withDottedCircle(shown)}</span>
      {lat && <span className="key__lat">{b}</span>}
      {big && (
        <>
          <span className="key__l1">{corner(layers[1])}</span>
          <span className="key__l2">{corner(layers[2])}</span>
          <span className="key__l3">{corner(layers[3])}</span>
        </>
      )}
    </div>
  );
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
  const cls = ["kb", big && "kb--big", fingers && "kb--fingers"].filter(Boolean).join(" ");
  return (
    <div className={cls} aria-hidden={big ? undefined : true}>
      <div className="kb__main">
        {KEY_ROWS.map((row, i) => {
          const [left, right] = ROW_ENDS[i];
          return (
            <div className="kb__row" key={i}>
              {left && <ModifierKey k={left} m={m} />}
              {row.map((k) => (
                <TypingKey key={k[0]} k={k} layout={layout} big={big} layer={layer} heat={heat} m={m} />
              ))}
              {right && <ModifierKey k={right} m={m} />}
            </div>
          );
        })}
        <div className="kb__row">
          {(mac ? MAC_BOTTOM : PC_BOTTOM).map((k) => (
            <ModifierKey key={k[0]} k={k} m={m} />
          ))}
        </div>
      </div>
      {layout.numpad && !mac && (
        <div className="numpad">
          {NUMPAD.map((k) => (
            <ModifierKey key={k[0]} k={k} m={m} />
          ))}
        </div>
      )}
    </div>
  );
}

/** The on-screen keyboard; redraws only when a property changes. */
export const Keyboard = memo(KeyboardView);
