"use client";

import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState, type CSSProperties, type KeyboardEvent as ReactKeyboardEvent, type ReactNode } from "react";
import { FingerLegend, KeyboardLegend, type KeyHeat, type KeyboardLayer } from "@/keyboard";
import { LAYOUTS, progress } from "@/layouts";
import { useProfile, type KeyStat } from "@/store";
import { FocusButton, type FocusMode } from "./focusMode";
import { BenchFoot, sheetLabel, veilText } from "./BenchFoot";
import { HintStrip } from "./HintStrip";
import { ResultReport } from "./ResultReport";
import { rulesOf } from "./rules";
import { TypingSession } from "./session";
import { useLatest } from "./useLatest";
import { SheetMeta } from "./SheetMeta";
import { SplitPanes } from "./SplitPanes";
import { TestKeyboard, KEYBOARD_FRAMES, type HeldKeys } from "./TestKeyboard";
import { useShownLater } from "./afterPaint";
import { TextSize, useTextScale } from "./TextSize";
import type { TestConfig, TestReport, TestState } from "./types";
import { WordsBox } from "./WordsBox";

export interface TypingTestProps {
  config: TestConfig;
  compact?: boolean;
  showKeyboard?: boolean;
  showHints?: boolean;
  autoFocus?: boolean;
  onDone?: (report: TestReport) => void;
  view?: "flow" | "split";
  showErrors?: boolean;
  focus?: FocusMode;
  onDrillWeak?: () => void;
  hintMode?: "always" | "pause";
  fingers?: boolean;
  reportNote?: ReactNode;
  heat?: KeyHeat;
}

const FLASH_MS = 220;
const IDLE_MS = 600;
const PAUSE_MS = 1200;
const PAUSE_KNOWN_MS = 2500;
// A key's change reaches the typed words first; the hint strip, the keyboard and the live figures
// follow one frame apart each, so no frame paints the box from the words down to the keyboard.
const HINT_FRAMES = 1;
const FIGURE_FRAMES = KEYBOARD_FRAMES + 1;

/** A key the learner has mastered waits longer before its hint shows. */
function wellKnown(stat: KeyStat | undefined): boolean {
  return !!stat && stat.hit >= 30 && stat.miss / (stat.hit + stat.miss) < 0.04;
}

/** Ends the page's typing look (dimmed surroundings). */
function clearTyping(): void {
  if (document.body.hasAttribute("data-typing")) document.body.removeAttribute("data-typing");
}

/** While a full-size test runs, "data-testing" on the body stills the page's moving parts. */
function markTesting(on: boolean): void {
  if (document.body.hasAttribute("data-testing") !== on) document.body.toggleAttribute("data-testing", on);
}

function isEditable(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  return target.isContentEditable || !!target.closest("input, textarea, select, [contenteditable]");
}

/** Chords that open the web view's developer tools. */
function isDevToolsChord(e: KeyboardEvent): boolean {
  if (e.key === "F12") return true;
  const k = e.code;
  const letter = k === "KeyI" || k === "KeyJ" || k === "KeyC";
  return letter && ((e.ctrlKey && e.shiftKey) || (e.metaKey && e.altKey));
}

export function TypingTest(props: TypingTestProps) {
  const {
    config,
    compact = false,
    showKeyboard = true,
    showHints = true,
    autoFocus = true,
    onDone,
    view = "flow",
    showErrors = false,
    focus,
    onDrillWeak,
    hintMode = "always",
    fingers = false,
    reportNote,
    heat,
  } = props;
  const { profile, update, altLabel } = useProfile();
  const layout = LAYOUTS[config.layout ?? profile?.layout ?? "remington"] ?? LAYOUTS.remington;
  const rules = rulesOf(config);

  const sheet = useRef<HTMLDivElement>(null);
  const flashTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const idleTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const held = useRef(new Set<string>());
  const heldView = useRef<HeldKeys>(null);

  const [snap, setSnap] = useState<TestState | null>(null);
  const [report, setReport] = useState<TestReport | null>(null);
  const [saveFailed, setSaveFailed] = useState(false);
  const [wrong, setWrong] = useState<string | null>(null);
  const [focused, setFocused] = useState(false);
  const [caretIdle, setCaretIdle] = useState(true);
  // The pause after which the hints showed; any key or word change is a new pause.
  const [revealedAt, setRevealedAt] = useState<string | null>(null);
  const [round, setRound] = useState(0);
  const scale = useTextScale();

  // The session reads the newest props through this, so it is made once per mounted test.
  const latest = useLatest({ config, layout, profile, update, onDone, compact });

  const [session] = useState(() => new TypingSession());
  // Connected before the first restart below: layout effects run before the others.
  useLayoutEffect(() => {
    session.connect(latest, {
      changed: (snapshot) => setSnap(snapshot),
      fresh: () => {
        setReport(null);
        setSaveFailed(false);
        setRound((r) => r + 1);
      },
      started: () => {
        if (!latest.current.compact) markTesting(true);
        if (!latest.current.compact && sheet.current) {
          const reduce = window.matchMedia?.("(prefers-reduced-motion: reduce)").matches;
          sheet.current.scrollIntoView({ block: "start", behavior: reduce ? "auto" : "smooth" });
        }
      },
      activity: () => {
        setCaretIdle(false);
        // Setting the attribute again would restyle the whole page on every key.
        if (!latest.current.compact && !document.body.hasAttribute("data-typing")) document.body.setAttribute("data-typing", "");
        if (idleTimer.current !== null) clearTimeout(idleTimer.current);
        idleTimer.current = setTimeout(() => setCaretIdle(true), IDLE_MS);
      },
      flash: (code) => {
        setWrong(code);
        if (flashTimer.current !== null) clearTimeout(flashTimer.current);
        flashTimer.current = setTimeout(() => setWrong(null), FLASH_MS);
      },
      stopped: () => {
        clearTyping();
        markTesting(false);
      },
      reported: (built, failed) => {
        setReport(built);
        setSaveFailed(failed);
      },
      done: (built) => latest.current.onDone?.(built),
    });
  }, [session, latest]);

  const hasProfile = profile !== null;
  useEffect(() => {
    if (!hasProfile) return;
    void session.restart();
    return () => session.pause();
    // Only these fields start a new test; the passage and Backspace switch do not.
  }, [session, hasProfile, profile?.id, layout.id, config.source, config.lesson, config.step, config.mode, config.limit, config.kind, config.preset?.slug]);

  useEffect(
    () => () => {
      session.dispose();
      if (flashTimer.current !== null) clearTimeout(flashTimer.current);
      if (idleTimer.current !== null) clearTimeout(idleTimer.current);
    },
    [session],
  );

  const onRepeat = useCallback(() => session.repeat(), [session]);
  const onNext = useCallback(() => void session.restart(), [session]);
  const onRetrySave = useCallback(() => void session.retrySave(), [session]);

  const onKeyDown = (e: ReactKeyboardEvent<HTMLDivElement>) => {
    const ev = e.nativeEvent;
    held.current.add(ev.code);
    heldView.current?.set(new Set(held.current), ((ev.shiftKey ? 1 : 0) + (ev.altKey ? 2 : 0)) as KeyboardLayer);
    if (session.keyDown(ev)) e.preventDefault();
  };

  const onKeyUp = (e: ReactKeyboardEvent<HTMLDivElement>) => {
    const ev = e.nativeEvent;
    held.current.delete(ev.code);
    heldView.current?.set(new Set(held.current), ((ev.shiftKey ? 1 : 0) + (ev.altKey ? 2 : 0)) as KeyboardLayer);
  };

  const onBlur = () => {
    setFocused(false);
    held.current.clear();
    heldView.current?.set(new Set(), 0);
    clearTyping();
  };

  // Page-wide keys: the focus grab for printable keys and the developer-tools chords.
  const reportShown = report !== null;
  useEffect(() => {
    if (compact) return;
    const onKey = (e: KeyboardEvent) => {
      if (isDevToolsChord(e)) {
        e.preventDefault();
        e.stopPropagation();
        return;
      }
      const el = sheet.current;
      if (!el || reportShown || document.activeElement === el) return;
      if (isEditable(e.target) || e.key.length !== 1 || e.metaKey || e.ctrlKey) return;
      e.preventDefault();
      e.stopPropagation();
      el.focus({ preventScroll: true });
    };
    // WebKit also sends a mouse move when the page scrolls under a resting pointer (the test's
    // first key scrolls the sheet into view), at the same place on the screen: only a pointer that
    // has moved brings the dimmed parts back.
    let at: { x: number; y: number } | null = null;
    const onMove = (e: MouseEvent) => {
      const moved = at ? e.screenX !== at.x || e.screenY !== at.y : e.movementX !== 0 || e.movementY !== 0;
      at = { x: e.screenX, y: e.screenY };
      if (moved) clearTyping();
    };
    window.addEventListener("keydown", onKey, true);
    window.addEventListener("mousemove", onMove);
    return () => {
      window.removeEventListener("keydown", onKey, true);
      window.removeEventListener("mousemove", onMove);
    };
  }, [compact, reportShown]);

  const firstWord = snap?.words[0];
  const hasWords = snap !== null;
  useEffect(() => {
    // A new set of words (or the report closing) takes the focus.
    if (autoFocus && !reportShown && hasWords) sheet.current?.focus({ preventScroll: true });
  }, [autoFocus, reportShown, hasWords, firstWord, round]);

  // Derived from the latest snapshot.
  const word = snap ? (snap.words[snap.idx] ?? "") : "";
  const cur = snap?.cur;
  const p = useMemo(() => (cur ? progress(layout, word, cur) : { seq: [], next: 0 }), [layout, word, cur]);
  const off = p.next === -1;
  const complete = !!cur && cur.out === word && !cur.pendingI;
  const expected = p.next >= 0 ? (p.seq[p.next] ?? null) : null;
  const nextKey: string | null = off ? (config.noBackspace ? " " : "Backspace") : complete ? " " : expected;

  // Pause mode: hints hide at each counted key or word change and show after a pause.
  const keystrokes = snap?.keystrokes ?? 0;
  const idx = snap?.idx ?? 0;
  const pauseKey = `${hintMode}|${keystrokes}|${idx}|${round}|${expected}`;
  useEffect(() => {
    if (hintMode !== "pause") return;
    const wait = expected && wellKnown(session.stats().get(expected)) ? PAUSE_KNOWN_MS : PAUSE_MS;
    const t = setTimeout(() => setRevealedAt(pauseKey), wait);
    return () => clearTimeout(t);
  }, [session, hintMode, pauseKey, expected]);
  const revealed = revealedAt === pauseKey;

  const hintsVisible = showHints && (hintMode === "always" || revealed || off);
  const shownNext = hintsVisible ? nextKey : null;

  const typed = snap?.typed;
  const words = snap?.words;
  const correctSoFar = useMemo(() => {
    if (!typed || !words) return 0;
    let c = 0;
    for (let i = 0; i < typed.length; i++) if (typed[i] === words[i]) c++;
    return c;
  }, [typed, words]);

  const hint = useShownLater(
    {
      seq: p.seq,
      next: p.next,
      complete,
      typed: snap?.cur.out ?? "",
      visible: hintsVisible,
      noBackspace: !!config.noBackspace,
      fingers,
      shownNext,
    },
    HINT_FRAMES,
  );
  const figures = useShownLater(
    { idx: snap?.idx ?? 0, elapsed: snap?.elapsed ?? 0, keystrokes: snap?.keystrokes ?? 0, correct: snap?.correct ?? 0, correctSoFar },
    FIGURE_FRAMES,
  );

  if (report) {
    return (
      <ResultReport
        report={report}
        layout={layout}
        altLabel={altLabel}
        config={config}
        onNext={onNext}
        onRepeat={onRepeat}
        onDrillWeak={onDrillWeak}
        note={reportNote}
        saveFailed={saveFailed}
        onRetrySave={onRetrySave}
      />
    );
  }

  if (!snap) return <div className="sheet" style={{ minHeight: "10rem" }} aria-busy="true" />;

  const exam = rules.examFigures;
  const split = rules.split || view === "split";
  const marksShown = !exam || showErrors;
  const hindi = layout.lang === "hi";
  const benchStyle = split || !compact ? ({ "--type-scale": scale.factor } as CSSProperties) : undefined;
  const macAlt = altLabel === "⌥";

  const veil = veilText({ compact, split, exam, hindi });
  const label = sheetLabel({ split, exam, hindi });

  const keyboard = (
    <TestKeyboard
      ref={heldView}
      layout={layout}
      altLabel={altLabel}
      next={shownNext}
      wrong={rules.flashesWrongKey ? wrong : null}
      fingers={fingers}
      heat={heat}
    />
  );

  return (
    <div className={split ? "bench bench--split" : "bench"} data-lang={layout.lang} style={benchStyle}>
      <div
        ref={sheet}
        className={split ? "sheet split-sheet" : "sheet"}
        tabIndex={0}
        role="textbox"
        aria-label={label}
        aria-describedby={showHints ? "tt-hint" : undefined}
        onKeyDown={onKeyDown}
        onKeyUp={onKeyUp}
        onFocus={() => setFocused(true)}
        onBlur={onBlur}
        onClick={() => sheet.current?.focus({ preventScroll: true })}
        onContextMenu={(e) => e.preventDefault()}
      >
        <SheetMeta
          config={config}
          split={split}
          idx={figures.idx}
          elapsed={figures.elapsed}
          keystrokes={figures.keystrokes}
          correct={figures.correct}
          correctSoFar={figures.correctSoFar}
          marksShown={marksShown}
          title={snap.title}
          lang={layout.lang}
          end={
            <>
              {(split || !compact) && <TextSize scale={scale} />}
              {focus && <FocusButton focus={focus} />}
            </>
          }
        />
        {split ? (
          <SplitPanes
            words={snap.words}
            typed={snap.typed}
            idx={snap.idx}
            curOut={snap.cur.out}
            off={off}
            exam={exam}
            marksShown={marksShown}
            caretIdle={caretIdle}
            lang={layout.lang}
          />
        ) : (
          <WordsBox
            words={snap.words}
            typed={snap.typed}
            idx={snap.idx}
            curOut={snap.cur.out}
            off={off}
            caretIdle={caretIdle}
            compact={compact}
            lang={layout.lang}
            scale={scale.factor}
          />
        )}
        <div className="focus-veil" hidden={focused}>
          {veil}
        </div>
      </div>
      {showHints && (
        <HintStrip layout={layout} altLabel={altLabel} {...hint} />
      )}
      {showKeyboard &&
        (split ? (
          <div className="kb-scroll fade-when-typing">{keyboard}</div>
        ) : (
          <div className="fade-when-typing">
            <div className="kb-scroll">{keyboard}</div>
            {!compact && (fingers ? <FingerLegend /> : <KeyboardLegend altLabel={altLabel} />)}
          </div>
        ))}
      {(split || !compact) && <BenchFoot split={split} exam={exam} noBackspace={!!config.noBackspace} macAlt={macAlt} layoutName={layout.short} />}
      {!split && (
        <p className="no-keyboard">
          Typing tests need a physical keyboard. You can still read the lessons and key charts on your phone.
        </p>
      )}
    </div>
  );
}
