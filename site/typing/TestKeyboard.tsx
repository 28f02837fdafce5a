"use client";

import { forwardRef, memo, useImperativeHandle, useState } from "react";
import { Keyboard, type KeyHeat, type KeyboardLayer } from "@/keyboard";
import type { Layout } from "@/layouts";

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

/**
 * The test's on-screen keyboard. Keys held and the layer live here, so a key going up or down
 * redraws only the keyboard, not the sheet.
 */
export const TestKeyboard = memo(
  forwardRef<HeldKeys, TestKeyboardProps>(function TestKeyboard(p, ref) {
    const [down, setDown] = useState<ReadonlySet<string>>(NONE);
    const [layer, setLayer] = useState<KeyboardLayer>(0);
    useImperativeHandle(ref, () => ({
      set(nextDown, nextLayer) {
        setDown(nextDown);
        setLayer(nextLayer);
      },
    }));
    return (
      <Keyboard layout={p.layout} altLabel={p.altLabel} layer={layer} next={p.next} down={down} wrong={p.wrong} fingers={p.fingers} heat={p.heat} />
    );
  }),
);
