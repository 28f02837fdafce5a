"use client";

import { forwardRef, memo, useEffect, useImperativeHandle, useRef, useState } from "react";
import { Keyboard, type KeyHeat, type KeyboardLayer } from "@/keyboard";
import type { Layout } from "@/layouts";
import { showLater } from "./afterPaint";

export interface HeldKeys {
  /** The keys held down now and the layer their modifiers select. */
  set(down: ReadonlySet<string>, layer: KeyboardLayer): void;
}

export interface TestKeyboardProps {
  layout: Layout;
  altLabel: string;
  next: string | null;
  wrong: string | null;
  fingers: boolean;
  heat?: KeyHeat;
}

const NONE: ReadonlySet<string> = new Set();

/** Frames painted after a key before the keyboard shows its marks (see `afterPaint`). */
export const KEYBOARD_FRAMES = 2;

interface Marks {
  next: string | null;
  wrong: string | null;
  down: ReadonlySet<string>;
  layer: KeyboardLayer;
}

/**
 * The test's on-screen keyboard. Keys held and the layer live here, so a key going up or down
 * redraws only the keyboard, not the sheet; every change of its marks is drawn two frames after
 * the one that shows the key's effect on the sheet (the hint strip takes the frame between).
 */
export const TestKeyboard = memo(
  forwardRef<HeldKeys, TestKeyboardProps>(function TestKeyboard(p, ref) {
    const wanted = useRef<Marks>({ next: p.next, wrong: p.wrong, down: NONE, layer: 0 });
    const [shown, setShown] = useState<Marks>(wanted.current);
    const [later] = useState(() => showLater<Marks>(KEYBOARD_FRAMES, setShown));
    useImperativeHandle(ref, () => ({
      set(down, layer) {
        wanted.current = { ...wanted.current, down, layer };
        later.show(wanted.current);
      },
    }));
    useEffect(() => {
      if (wanted.current.next === p.next && wanted.current.wrong === p.wrong) return;
      wanted.current = { ...wanted.current, next: p.next, wrong: p.wrong };
      later.show(wanted.current);
    }, [p.next, p.wrong, later]);
    useEffect(() => () => later.cancel(), [later]);
    return (
      <Keyboard
        layout={p.layout}
        altLabel={p.altLabel}
        layer={shown.layer}
        next={shown.next}
        down={shown.down}
        wrong={shown.wrong}
        fingers={p.fingers}
        heat={p.heat}
      />
    );
  }),
);
