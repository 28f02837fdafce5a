"use client";

import Link from "next/link";
import { useMemo } from "react";
import { focusKey, keyOrder, keyStates, msToWpm, type KeyState } from "@/content";
import { FINGER_NAMES, FINGER_OF, chordLabel, chordOf, type Layout } from "@/layouts";
import type { KeyStat } from "@/store";
import { chipLevel, chipText } from "./keyHeat";

export interface KeyStripProps {
  layout: Layout;
  mode: "path" | "other";
  /** The page's key states (with the open count of the key path). */
  states: readonly KeyState[];
  stats: ReadonlyMap<string, KeyStat>;
  target: number;
  open: number;
  altLabel: string;
}

const wpmOr = (ms: number | undefined) => (ms ? String(msToWpm(ms)) : "–");

function chipTitle(s: KeyState, chord: string): string {
  if (!s.open) return `${s.out} · ${chord} · locked`;
  const ema = s.stat?.ema;
  if (!ema) return `${s.out} · ${chord} · not enough data yet`;
  return `${s.out} · ${chord} · ${msToWpm(ema)} wpm · ${Math.round((s.stat?.acc ?? 0) * 100)}%`;
}

/** Every key of the key path (or every key typed so far) coloured by confidence. */
export function KeyStrip({ layout, mode, states: pathStates, stats, target, open, altLabel }: KeyStripProps) {
  const allOpen = useMemo(() => keyStates(layout, Number.MAX_SAFE_INTEGER, stats, target), [layout, stats, target]);
  const states = mode === "path" ? pathStates : allOpen;
  const focus = mode === "path" ? focusKey(states) : null;
  const shown = mode === "path" ? states : states.filter((s) => s.stat);
  const n = keyOrder(layout).length;
  const focusState = focus ? states.find((s) => s.token === focus) : undefined;

  return (
    <div className="keyprog fade-when-typing">
      <div className="keyprog__row">
        <span className="keyprog__label">{mode === "path" ? `Keys ${Math.min(open, n)}/${n}` : "Your keys"}</span>
        {shown.length === 0 ? (
          <p className="muted">Type a test to see how fast and accurate each key is.</p>
        ) : (
          <ul className="keystrip" role="list" aria-label="Keys by confidence">
            {shown.map((s) => {
              const chord = chordLabel(s.token, altLabel);
              const level = s.open ? String(chipLevel(s.conf)) : "locked";
              return (
                <li
                  key={s.token}
                  role="listitem"
                  lang={layout.lang}
                  className={`keychip keychip--${level}${s.token === focus ? " keychip--focus" : ""}`}
                  title={chipTitle(s, chord)}
                >
                  {chipText(s.out)}
                </li>
              );
            })}
          </ul>
        )}
      </div>
      {focusState && <FocusCard state={focusState} layout={layout} altLabel={altLabel} />}
      {mode === "path" && (
        <p className="lesson-note">
          {states.some((s) => !s.open)
            ? `A new key opens when every open key reaches ${target} wpm with 95% accuracy. Lessons lean on the focus key, your weakest.`
            : "Every key is open. Keep the whole strip green, then move on to sentences and exam mode."}
        </p>
      )}
      {mode === "path" && open <= 6 && (
        <p className="lesson-note">
          <Link href="/learn/start">New here? 2-minute posture guide</Link>
        </p>
      )}
    </div>
  );
}

function FocusCard({ state, layout, altLabel }: { state: KeyState; layout: Layout; altLabel: string }) {
  const chord = chordLabel(state.token, altLabel);
  const code = chordOf(state.token)?.code;
  const finger = code !== undefined ? FINGER_OF[code] : undefined;
  const stat = state.stat;
  const capped = Math.min(1, state.conf);
  const pct = Math.round(100 * capped);
  return (
    <div className="keyprog__meta">
      <div className="focuscard">
        <span className={`keychip keychip--${chipLevel(state.conf)} keychip--focus keychip--big`} lang={layout.lang}>
          {chipText(state.out)}
        </span>
        <div>
          <b>Focus key</b> <kbd className="cap">{chord}</kbd>{" "}
          <span className="muted">{finger !== undefined ? FINGER_NAMES[finger].en : ""}</span>
          <p className="focuscard__stats tnum">
            {stat?.ema
              ? `last ${wpmOr(stat.last)} · best ${wpmOr(stat.best)} · now ${msToWpm(stat.ema)} wpm · ${Math.round((stat.acc ?? 0) * 100)}% accurate`
              : "New key: type a few lessons to measure it."}
          </p>
          <span className="meter" role="img" aria-label={`Focus key at ${pct}% of target`}>
            <span style={{ width: `${pct}%` }} />
          </span>
        </div>
      </div>
    </div>
  );
}
