"use client";

import { useCallback, useEffect, useMemo, useRef, useState, type CSSProperties, type KeyboardEvent as ReactKeyboardEvent, type ReactNode } from "react";
import { FingerLegend, KeyboardLegend, type KeyHeat, type KeyboardLayer } from "@/keyboard";
import { LAYOUTS, progress, tokenFromEvent } from "@/layouts";
import { statsByToken, useProfile, type KeyStat } from "@/store";
import { backspace, freshState, tick, typeToken, type Step } from "./engine";
import { FocusButton, type FocusMode } from "./focusMode";
import { HintStrip } from "./HintStrip";
import { testLabel } from "./label";
import { measure } from "./metrics";
import { buildRecord, buildReport } from "./report";
import { ResultReport } from "./ResultReport";
import { saveTest } from "./save";
import { SheetMeta } from "./SheetMeta";
import { SplitPanes } from "./SplitPanes";
import { TestKeyboard, type HeldKeys } from "./TestKeyboard";
import { TextSize, useTextScale } from "./TextSize";
import { isTimed, type TestConfig, type TestReport, type TestState } from "./types";
import { loadWords, readKeyStats } from "./words";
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

/** A key the learner has mastered waits longer before its hint shows. */
function wellKnown(stat: KeyStat | undefined): boolean {
  return !!stat && stat.hit >= 30 && stat.miss / (stat.hit + stat.miss) < 0.04;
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

  // Handlers read the newest props through this, so none of them is re-created per render.
  const latest = useRef({ config, layout, profile, update, onDone, compact });
  latest.current = { config, layout, profile, update, onDone, compact };

  const live = useRef<TestState | null>(null);
  const gen = useRef(0);
  const refilling = useRef(false);
  const stats = useRef<ReadonlyMap<string, KeyStat>>(new Map());
  const sheet = useRef<HTMLDivElement>(null);
  const tickTimer = useRef<ReturnType<typeof setInterval> | null>(null);
  const flashTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const idleTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const held = useRef(new Set<string>());
  const heldView = useRef<HeldKeys>(null);

  const [snap, setSnap] = useState<TestState | null>(null);
  const [report, setReport] = useState<TestReport | null>(null);
  const [wrong, setWrong] = useState<string | null>(null);
  const [focused, setFocused] = useState(false);
  const [caretIdle, setCaretIdle] = useState(true);
  const [revealed, setRevealed] = useState(false);
  const [round, setRound] = useState(0);
  const scale = useTextScale();

  const refresh = useCallback(() => {
    const s = live.current;
    setSnap(s ? { ...s, elapsed: s.started ? (performance.now() - s.t0) / 1000 : 0 } : null);
  }, []);

  const stopTick = useCallback(() => {
    if (tickTimer.current !== null) clearInterval(tickTimer.current);
    tickTimer.current = null;
  }, []);

  const clearTyping = useCallback(() => {
    if (document.body.hasAttribute("data-typing")) document.body.removeAttribute("data-typing");
  }, []);

  const markTyping = useCallback(() => {
    setCaretIdle(false);
    // Setting the attribute again would restyle the whole page on every key.
    if (!latest.current.compact && !document.body.hasAttribute("data-typing")) document.body.setAttribute("data-typing", "");
    if (idleTimer.current !== null) clearTimeout(idleTimer.current);
    idleTimer.current = setTimeout(() => setCaretIdle(true), IDLE_MS);
  }, []);

  const flashWrong = useCallback((code: string) => {
    setWrong(code);
    if (flashTimer.current !== null) clearTimeout(flashTimer.current);
    flashTimer.current = setTimeout(() => setWrong(null), FLASH_MS);
  }, []);

  const finish = useCallback(async () => {
    const s = live.current;
    if (!s) return;
    const g = gen.current;
    stopTick();
    clearTyping();
    const { config: cfg, layout: lay, profile: prof, update: upd } = latest.current;
    const m = measure(s, cfg, performance.now());
    const label = testLabel(cfg);
    const record = buildRecord(m, cfg, lay, prof?.id ?? 0, label, Date.now());
    const saved = await saveTest(prof, lay, record, s.keys, upd);
    const built = buildReport(m, s, lay, label, saved);
    // A test thrown away while it was being stored shows no report over the new one.
    if (g === gen.current) setReport(built);
    latest.current.onDone?.(built);
    if (g === gen.current) refresh();
  }, [clearTyping, refresh, stopTick]);

  // Stands in for the step functions below; declared before use by the tick.
  const applyRef = useRef<(step: Step) => void>(() => {});

  const onTick = useCallback(() => {
    const s = live.current;
    if (!s || s.done) return;
    const { config: cfg, layout: lay } = latest.current;
    applyRef.current(tick(s, { layout: lay, config: cfg, now: performance.now() }));
  }, []);

  const requestRefill = useCallback(() => {
    // One refill at a time per test; the next lock asks again if words are still short.
    if (refilling.current) return;
    refilling.current = true;
    const g = gen.current;
    const { config: cfg, layout: lay, profile: prof } = latest.current;
    loadWords(cfg, lay, prof, true)
      .then((more) => {
        if (g !== gen.current || !live.current) return;
        live.current = { ...live.current, words: [...live.current.words, ...more.words] };
        refresh();
      })
      .catch(() => {})
      .finally(() => {
        if (g === gen.current) refilling.current = false;
      });
  }, [refresh]);

  const apply = useCallback(
    (step: Step) => {
      const { fx } = step;
      live.current = step.state;
      if (fx.flash) flashWrong(fx.flash);
      if (fx.activity) markTyping();
      if (fx.start) {
        stopTick();
        tickTimer.current = setInterval(onTick, 1000);
        if (!latest.current.compact && sheet.current) {
          const reduce = window.matchMedia?.("(prefers-reduced-motion: reduce)").matches;
          sheet.current.scrollIntoView({ block: "start", behavior: reduce ? "auto" : "smooth" });
        }
      }
      if (fx.refill) requestRefill();
      if (fx.end) {
        void finish();
        return;
      }
      if (fx.changed) refresh();
    },
    [finish, flashWrong, markTyping, onTick, refresh, requestRefill, stopTick],
  );
  applyRef.current = apply;

  const restart = useCallback(
    async (words?: string[]) => {
      stopTick();
      clearTyping();
      const g = ++gen.current;
      refilling.current = false;
      const old = live.current;
      // The old test takes no more keys while the new words are fetched.
      if (old && !old.done) live.current = { ...old, done: true };
      const { config: cfg, layout: lay, profile: prof } = latest.current;
      let supply: { words: string[]; title?: string };
      if (words) {
        supply = { words, title: old?.title };
      } else {
        try {
          supply = await loadWords(cfg, lay, prof, false);
        } catch {
          supply = { words: [] };
        }
        if (g !== gen.current) return;
      }
      live.current = freshState(supply.words, supply.title);
      setReport(null);
      setRound((r) => r + 1);
      refresh();
      if (prof?.id != null) {
        readKeyStats(prof, lay).then(
          (rows) => {
            if (g === gen.current) stats.current = statsByToken(rows);
          },
          () => {},
        );
      }
    },
    [clearTyping, refresh, stopTick],
  );

  const hasProfile = profile !== null;
  useEffect(() => {
    if (!hasProfile) return;
    void restart();
    return () => {
      stopTick();
      clearTyping();
    };
    // Only these fields start a new test; the passage and Backspace switch do not.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [hasProfile, profile?.id, layout.id, config.source, config.lesson, config.step, config.mode, config.limit, config.kind, config.preset?.slug]);

  useEffect(
    () => () => {
      gen.current++;
      stopTick();
      clearTyping();
      if (flashTimer.current !== null) clearTimeout(flashTimer.current);
      if (idleTimer.current !== null) clearTimeout(idleTimer.current);
    },
    [clearTyping, stopTick],
  );

  const onRepeat = useCallback(() => {
    const s = live.current;
    if (!s) return;
    const cfg = latest.current.config;
    void restart(isTimed(cfg) ? s.words.slice() : s.words.slice(0, cfg.limit));
  }, [restart]);
  const onNext = useCallback(() => void restart(), [restart]);

  const onKeyDown = (e: ReactKeyboardEvent<HTMLDivElement>) => {
    const ev = e.nativeEvent;
    held.current.add(ev.code);
    heldView.current?.set(new Set(held.current), ((ev.shiftKey ? 1 : 0) + (ev.altKey ? 2 : 0)) as KeyboardLayer);
    if (ev.key === "Tab") {
      e.preventDefault();
      void restart();
      return;
    }
    const s = live.current;
    if (!s || s.done || ev.metaKey) return;
    const isBackspace = ev.key === "Backspace" || ev.code === "Backspace";
    if (ev.ctrlKey && !ev.altKey && !isBackspace) return;
    const { config: cfg, layout: lay } = latest.current;
    const env = { layout: lay, config: cfg, now: performance.now() };
    if (isBackspace) {
      e.preventDefault();
      apply(backspace(s, ev.altKey || ev.ctrlKey, env));
      return;
    }
    const token = cfg.kind === "exam" && ev.key === "Enter" ? " " : tokenFromEvent(ev);
    if (token === null) return;
    e.preventDefault();
    apply(typeToken(s, token, ev.code, env));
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
    const onMove = () => clearTyping();
    window.addEventListener("keydown", onKey, true);
    window.addEventListener("mousemove", onMove);
    return () => {
      window.removeEventListener("keydown", onKey, true);
      window.removeEventListener("mousemove", onMove);
    };
  }, [compact, reportShown, clearTyping]);

  const firstWord = snap?.words[0];
  useEffect(() => {
    if (autoFocus && !reportShown && snap) sheet.current?.focus({ preventScroll: true });
    // A new set of words (or the report closing) takes the focus.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [autoFocus, reportShown, firstWord, round]);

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
  useEffect(() => {
    if (hintMode !== "pause") return;
    setRevealed(false);
    const wait = expected && wellKnown(stats.current.get(expected)) ? PAUSE_KNOWN_MS : PAUSE_MS;
    const t = setTimeout(() => setRevealed(true), wait);
    return () => clearTimeout(t);
  }, [hintMode, keystrokes, idx, round, expected]);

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
      />
    );
  }

  if (!snap) return <div className="sheet" style={{ minHeight: "10rem" }} aria-busy="true" />;

  const exam = config.kind === "exam";
  const split = exam || view === "split";
  const marksShown = !exam || showErrors;
  const hindi = layout.lang === "hi";
  const benchStyle = split || !compact ? ({ "--type-scale": scale.factor } as CSSProperties) : undefined;
  const macAlt = altLabel === "⌥";

  let veil: string;
  if (compact) veil = "Click to try it";
  else if (!split) veil = hindi ? "Click here, or just start typing. Keep your computer on English; Zendrava does the Hindi." : "Click here, or just start typing.";
  else if (exam) veil = "Click here, or just start typing. The clock starts on your first key.";
  else veil = hindi ? "Click here, or just start typing. Keep your computer on English; Zendrava does the Hindi." : "Click here, or just start typing. ";

  const sheetLabel = split
    ? exam
      ? "Exam typing test. Type the passage into the answer box."
      : "Typing test. Type the words from the top panel."
    : `Typing test. Type the ${hindi ? "Hindi" : "English"} text shown.`;

  const keyboard = (
    <TestKeyboard
      ref={heldView}
      layout={layout}
      altLabel={altLabel}
      next={shownNext}
      wrong={exam ? null : wrong}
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
        aria-label={sheetLabel}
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
          idx={snap.idx}
          elapsed={snap.elapsed}
          keystrokes={snap.keystrokes}
          correct={snap.correct}
          correctSoFar={correctSoFar}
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
        <HintStrip
          layout={layout}
          altLabel={altLabel}
          seq={p.seq}
          next={p.next}
          complete={complete}
          typed={snap.cur.out}
          visible={hintsVisible}
          noBackspace={!!config.noBackspace}
          fingers={fingers}
          shownNext={shownNext}
        />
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
      {split ? (
        <p className="bench__foot fade-when-typing">
          {exam ? (
            <>
              Backspace works inside the current word only. <kbd className="cap">space</kbd> or <kbd className="cap">enter</kbd>{" "}
              locks it, as in the exam.
            </>
          ) : (
            <>
              {config.noBackspace ? (
                "Backspace is off: keep going after a slip"
              ) : (
                <>
                  <kbd className="cap">⌫</kbd> undo a key
                </>
              )}{" "}
              · Hover a wavy word to see what it should be
            </>
          )}{" "}
          · <kbd className="cap">tab</kbd> restart
        </p>
      ) : (
        !compact && (
          <p className="bench__foot fade-when-typing">
            <kbd className="cap">tab</kbd> restart ·{" "}
            {config.noBackspace ? (
              "Backspace is off: keep going after a slip"
            ) : (
              <>
                <kbd className="cap">⌫</kbd> undo a key · <kbd className="cap">{macAlt ? "⌥" : "ctrl"}</kbd>+
                <kbd className="cap">⌫</kbd> clear the word
              </>
            )}{" "}
            · Layout: {layout.short}
          </p>
        )
      )}
      {!split && (
        <p className="no-keyboard">
          Typing tests need a physical keyboard. You can still read the lessons and key charts on your phone.
        </p>
      )}
    </div>
  );
}
