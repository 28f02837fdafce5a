"use client";

import Image from "next/image";
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from "react";
import { Keyboard } from "@/keyboard";
import { LAYOUTS, chordLabel, fingerSentence, tokenFromEvent, type Token } from "@/layouts";
import { keyGameBest, useSetting } from "@/settings";
import { useProfile } from "@/store";
import {
  FLASH_MS,
  GAME_LENGTH,
  HINT_DELAY_MS,
  KEYGAME_SETS,
  beatsBest,
  drawTarget,
  gameResult,
  poolFor,
  reactionHeat,
  resultLine,
  resultPose,
  slowestLine,
  targetGlyph,
  type GameResult,
} from "./keyGame";

type Phase = "ready" | "play" | "done";

/** What one game has gathered so far; thrown away when the next one starts. */
interface GameRecord {
  times: Map<Token, number[]>;
  wrong: number;
  /** The clock reading when the current target was drawn. */
  shownAt: number;
  target: Token | null;
  /** Right answers so far. */
  right: number;
}

const freshGame = (): GameRecord => ({ times: new Map(), wrong: 0, shownAt: 0, target: null, right: 0 });

/** The find-the-key reaction game: 30 targets, timed, with the best mean kept per profile, layout and key set. */
export function KeyGame() {
  const { profile, altLabel } = useProfile();
  const layoutId = profile?.layout || "remington";
  const layout = LAYOUTS[layoutId];
  const profileId = profile?.id;
  const mac = altLabel === "⌥";

  const [setIndex, setSetIndex] = useState(0);
  const [showKeyboard, setShowKeyboard] = useState(true);
  const [phase, setPhase] = useState<Phase>("ready");
  const [target, setTarget] = useState<Token | null>(null);
  // Counts every target drawn, so that each new one starts its own hint delay.
  const [round, setRound] = useState(0);
  const [right, setRight] = useState(0);
  const [wrongCode, setWrongCode] = useState<string | null>(null);
  const [hint, setHint] = useState(false);
  // A best won in this page shows at once, even when storage refuses it.
  const [won, setWon] = useState<{ key: string; ms: number } | null>(null);
  const [previousBest, setPreviousBest] = useState<number | null>(null);
  const [result, setResult] = useState<GameResult | null>(null);

  const game = useRef<GameRecord>(freshGame());
  const pool = useMemo(() => poolFor(layout, setIndex), [layout, setIndex]);

  // The stored best of this profile, layout and set, read again whenever one of them changes;
  // none until the profile has loaded.
  const bestKey = `${profileId ?? 0}:${layoutId}:${setIndex}`;
  const bestSetting = useMemo(() => keyGameBest(profileId ?? 0, layoutId, setIndex), [profileId, layoutId, setIndex]);
  const storedBest = useSetting(bestSetting);
  const best = !profile ? null : won?.key === bestKey ? won.ms : storedBest;

  const choose = useCallback(
    (previous: Token | null) => {
      const next = drawTarget(pool, previous);
      game.current.target = next;
      setTarget(next);
      setHint(false);
      setRound((r) => r + 1);
      game.current.shownAt = performance.now();
    },
    [pool],
  );

  const start = useCallback(() => {
    game.current = freshGame();
    setRight(0);
    setResult(null);
    setWrongCode(null);
    setPhase("play");
    choose(null);
  }, [choose]);

  const pickSet = (i: number) => {
    setSetIndex(i);
    setPhase("ready");
    setTarget(null);
    setHint(false);
  };

  // The hint shows once a target has stood for two seconds.
  useEffect(() => {
    if (phase !== "play") return;
    const timer = window.setTimeout(() => setHint(true), HINT_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [phase, round]);

  // Wrong-key flashes: each press starts its own timer; any of them clears the flash.
  const flashTimers = useRef(new Set<number>());
  useEffect(() => {
    const timers = flashTimers.current;
    return () => timers.forEach((t) => window.clearTimeout(t));
  }, []);

  // Keys are read from the whole window only while a game is being played.
  const latest = useRef({ best, bestKey, choose, layoutId, profileId, setIndex });
  useLayoutEffect(() => {
    latest.current = { best, bestKey, choose, layoutId, profileId, setIndex };
  });
  useEffect(() => {
    if (phase !== "play") return;
    const onKey = (event: KeyboardEvent) => {
      if (event.metaKey || event.ctrlKey) return;
      if (event.key === "Escape") {
        setPhase("ready");
        setTarget(null);
        setHint(false);
        return;
      }
      const token = tokenFromEvent(event);
      if (token === null || token === " ") return;
      event.preventDefault();
      const now = performance.now();
      const current = latest.current;
      const g = game.current;
      if (token !== g.target) {
        g.wrong += 1;
        setWrongCode(event.code);
        const timer = window.setTimeout(() => {
          flashTimers.current.delete(timer);
          setWrongCode(null);
        }, FLASH_MS);
        flashTimers.current.add(timer);
        return;
      }
      const times = g.times.get(token) ?? [];
      times.push(now - g.shownAt);
      g.times.set(token, times);
      g.right += 1;
      if (g.right < GAME_LENGTH) {
        setRight(g.right);
        current.choose(token);
        return;
      }
      const done = gameResult(g.times, g.wrong);
      setPreviousBest(current.best);
      if (beatsBest(done.avg, current.best)) {
        // A write that fails is ignored: the best still shows until the page is left.
        keyGameBest(current.profileId ?? 0, current.layoutId, current.setIndex).write(done.avg);
        setWon({ key: current.bestKey, ms: done.avg });
      }
      setResult(done);
      setHint(false);
      setPhase("done");
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [phase]);

  // "Start" and "Play again" take the focus when they appear. During play the stage holds it:
  // WebKit draws the answer of a key that reaches a focused element at once, and waits for its
  // next frame tick when the key falls to the page's body (half a frame later on average).
  const button = useRef<HTMLButtonElement>(null);
  const stage = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (phase !== "play") button.current?.focus();
    else stage.current?.focus({ preventScroll: true });
  }, [phase]);

  const heat = useMemo(() => (result ? reactionHeat(layout, result.perKey, altLabel) : undefined), [result, layout, altLabel]);

  return (
    <div className="keygame">
      <div className="bench__bar">
        <div className="seg" role="group" aria-label="Keys to practise">
          {KEYGAME_SETS.map((set, i) => (
            <button type="button" key={set.name} aria-pressed={i === setIndex} onClick={() => pickSet(i)}>
              {set.name}
            </button>
          ))}
        </div>
        <button type="button" className="chip-toggle" aria-pressed={showKeyboard} onClick={() => setShowKeyboard((s) => !s)}>
          keyboard
        </button>
        <span className="spacer" />
        <span className="muted">
          Layout: {layout.short}
          {best !== null && ` · best ${best} ms`}
        </span>
      </div>

      <div className="keygame__stage card" aria-live="polite" tabIndex={-1} ref={stage}>
        {phase === "ready" && (
          <>
            <Image src="/brand/poses/speed.webp" width={140} height={140} alt="" loading="eager" />
            <h2>Find the key</h2>
            <p>A letter appears. Press its key as fast as you can, without looking down. 30 letters, timed.</p>
            <p className="hi" lang="hi">
              अक्षर दिखेगा, उसकी कुंजी जल्दी से दबाएँ। नीचे मत देखिए।
            </p>
            <button type="button" className="btn btn--fill" ref={button} onClick={start}>
              Start
            </button>
          </>
        )}
        {phase === "play" && target !== null && (
          <>
            <div className="keygame__count tnum">
              {right + 1}/{GAME_LENGTH}
            </div>
            <div className="keygame__target" lang={layout.lang}>
              {targetGlyph(layout, target)}
            </div>
            <div className="keygame__hint">
              {hint ? `${chordLabel(target, altLabel)} · ${fingerSentence(target, mac)}` : "\u00A0"}
            </div>
            <p className="keygame__esc muted">
              <kbd className="cap">esc</kbd> stop
            </p>
          </>
        )}
        {phase === "done" && result !== null && (
          <>
            <Image src={resultPose(result.avg)} width={140} height={140} alt="" loading="eager" />
            <h2>{result.avg} ms per key</h2>
            <p>{resultLine(result, previousBest)}</p>
            <p className="muted">{slowestLine(layout, result.perKey)}</p>
            <button type="button" className="btn btn--fill" ref={button} onClick={start}>
              Play again
            </button>
          </>
        )}
      </div>

      {showKeyboard && (
        <div className="kb-scroll">
          <Keyboard
            layout={layout}
            altLabel={altLabel}
            fingers
            next={phase === "play" && hint ? target : null}
            wrong={wrongCode}
            heat={phase === "done" ? heat : undefined}
          />
        </div>
      )}
      {phase === "done" && (
        <p className="kb-legend">Keys are shaded by how long you took: lighter is faster. Hover a key for its time.</p>
      )}
    </div>
  );
}
