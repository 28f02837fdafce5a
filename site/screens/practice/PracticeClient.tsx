"use client";

import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import {
  LESSONS,
  MATRA_SETS,
  TARGETS,
  focusKey,
  keyStates,
  lessonOutputs,
  msToWpm,
  openCount,
  setTarget,
  specialSets,
} from "@/content";
import { ALL_LAYOUTS, LAYOUTS, chordLabel, type Lang, type Layout } from "@/layouts";
import { PRACTICE, VIEW, WHEELS } from "@/settings";
import { keyStatsOf, statsByToken, useLayoutChoice, useProfile, type KeyStat, type ProfileRecord } from "@/store";
import { TypingTest, useFocusMode, type TestConfig, type TestReport } from "@/typing";
import { useKeyStats, useTarget } from "./hooks";
import { speedHeat } from "./keyHeat";
import { KeyStrip } from "./KeyStrip";
import {
  DEFAULT_PRACTICE,
  DEFAULT_WHEELS,
  SOURCE_TABS,
  TIME_LIMITS,
  WORD_LIMITS,
  choose,
  isPracticeSource,
  lengthLabel,
  readPractice,
  sourceInfo,
  type PracticeConfig,
  type ScreenView,
  type TrainingWheels,
} from "./settings";
import { TodayMeter } from "./TodayMeter";

const COMBINING = /^[\u093E-\u094D\u0901-\u0903\u093C]/;

function LayoutSwitch() {
  const [current, setLayout] = useLayoutChoice();
  return (
    <div className="seg" role="group" aria-label="Keyboard layout">
      {ALL_LAYOUTS.map((id) => (
        <button
          key={id}
          type="button"
          aria-pressed={id === current}
          title={LAYOUTS[id].name}
          onClick={() => setLayout(id)}
        >
          {id === "macqwerty" ? "Mac" : LAYOUTS[id].short}
        </button>
      ))}
    </div>
  );
}

function TargetSelect({ lang }: { lang: Lang }) {
  const target = useTarget(lang);
  return (
    <label>
      <span className="visually-hidden">Target speed</span>
      <select aria-label="Target speed" value={target} onChange={(e) => setTarget(lang, Number(e.target.value))}>
        {TARGETS.map((t) => (
          <option key={t} value={t}>
            {t} wpm
          </option>
        ))}
      </select>
    </label>
  );
}

function Seg<T extends string | number>({
  label,
  options,
  value,
  onPick,
  title,
}: {
  label: string;
  options: readonly { value: T; text: string }[];
  value: T;
  onPick: (v: T) => void;
  title?: string;
}) {
  return (
    <div className="seg" role="group" aria-label={label} title={title}>
      {options.map((o) => (
        <button key={String(o.value)} type="button" aria-pressed={o.value === value} onClick={() => onPick(o.value)}>
          {o.text}
        </button>
      ))}
    </div>
  );
}

function SettingsPanel({ wheels, setWheels, lang }: { wheels: TrainingWheels; setWheels: (p: Partial<TrainingWheels>) => void; lang: Lang }) {
  const box = useRef<HTMLDetailsElement>(null);
  const [open, setOpen] = useState(false);
  useEffect(() => {
    if (!open) return;
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape") return;
      // Escape closes the panel and goes no further (focus mode keeps its state).
      e.preventDefault();
      e.stopImmediatePropagation();
      if (box.current) box.current.open = false;
    };
    const onPointer = (e: PointerEvent) => {
      if (box.current && e.target instanceof Node && !box.current.contains(e.target)) box.current.open = false;
    };
    window.addEventListener("keydown", onKey, true);
    window.addEventListener("pointerdown", onPointer, true);
    return () => {
      window.removeEventListener("keydown", onKey, true);
      window.removeEventListener("pointerdown", onPointer, true);
    };
  }, [open]);
  return (
    <details className="settings" ref={box} onToggle={(e) => setOpen(e.currentTarget.open)}>
      <summary className="btn btn--sm">
        <span aria-hidden="true">⚙</span> Settings
      </summary>
      <div className="settings__panel" role="group" aria-label="Practice settings">
        <p className="settings__intro">Training wheels: take them off one by one as your fingers learn.</p>
        <div className="settings__row">
          <span>Key hints</span>
          <Seg
            label="Key hints"
            title="On pause: hints hide until you hesitate, so you recall keys instead of reading them."
            value={wheels.hints}
            options={[
              { value: "always", text: "on" },
              { value: "pause", text: "on pause" },
              { value: "off", text: "off" },
            ]}
            onPick={(hints) => setWheels({ hints })}
          />
        </div>
        <div className="settings__row">
          <span>Key colours</span>
          <Seg
            label="Key colours"
            title="Colour the keyboard by finger, or by your speed on each key (red = below target)."
            value={wheels.colours}
            options={[
              { value: "fingers", text: "fingers" },
              { value: "speed", text: "speed" },
              { value: "off", text: "plain" },
            ]}
            onPick={(colours) => setWheels({ colours })}
          />
        </div>
        <div className="settings__row">
          <span>Show</span>
          <div className="settings__chips">
            <button type="button" className="chip-toggle" aria-pressed={wheels.keyboard} onClick={() => setWheels({ keyboard: !wheels.keyboard })}>
              keyboard
            </button>
            <button
              type="button"
              className="chip-toggle"
              aria-pressed={wheels.backspace}
              title="Off: a wrong word stays wrong, as when you type without looking back."
              onClick={() => setWheels({ backspace: !wheels.backspace })}
            >
              backspace
            </button>
          </div>
        </div>
        <div className="settings__row">
          <span>Target speed</span>
          <TargetSelect lang={lang} />
        </div>
      </div>
    </details>
  );
}

function withCircle(text: string): string {
  return COMBINING.test(text) ? `◌${text}` : text;
}

function Strips({
  layout,
  config,
  effective,
  specialIndex,
  altLabel,
  onChoose,
}: {
  layout: Layout;
  config: PracticeConfig;
  effective: string;
  specialIndex: number;
  altLabel: string;
  onChoose: (p: Partial<PracticeConfig>) => void;
}) {
  const hindi = layout.lang === "hi";
  if (effective === "special") {
    const sets = specialSets(layout);
    const set = sets[specialIndex];
    return (
      <div className="fade-when-typing">
        <div className="lesson-strip" role="group" aria-label="Special key sets">
          {sets.map((s, i) => (
            <button key={i} type="button" aria-pressed={i === specialIndex} onClick={() => onChoose({ special: i })}>
              {s.hindi ? (
                <span className="hi" lang="hi">
                  {s.hindi}
                </span>
              ) : (
                s.name
              )}
            </button>
          ))}
        </div>
        {set && (
          <>
            <div className="special-chart" lang={layout.lang}>
              {set.items.map((item, i) => (
                <span key={i} className="special-chip">
                  <b>{withCircle(item.text)}</b>{" "}
                  {item.keys.map((k, j) => (
                    <kbd key={j} className="cap">
                      {chordLabel(k, altLabel)}
                    </kbd>
                  ))}
                </span>
              ))}
            </div>
            <p className="lesson-note">
              {set.note}
              {hindi ? " RSSB says its Hindi passages need no Alt codes, so these keys are all you need." : ""}
            </p>
          </>
        )}
      </div>
    );
  }
  if (effective === "matra") {
    const chosen = config.matra ?? 0;
    return (
      <div className="fade-when-typing">
        <div className="lesson-strip" role="group" aria-label="Matra drills">
          {MATRA_SETS.map((m, i) => (
            <button key={i} type="button" aria-pressed={i === chosen} onClick={() => onChoose({ matra: i })}>
              <span className="hi" lang="hi">
                {m.hindi}
              </span>
            </button>
          ))}
        </div>
        <p className="lesson-note">{MATRA_SETS[chosen]?.note}</p>
      </div>
    );
  }
  if (config.source === "lesson") {
    const lesson = LESSONS[config.lesson];
    return (
      <div className="fade-when-typing">
        <div className="lesson-strip" role="group" aria-label="Lessons">
          {LESSONS.map((l, i) => (
            <button key={i} type="button" aria-pressed={i === config.lesson} onClick={() => onChoose({ lesson: i })}>
              {i + 1}. {l.name}
            </button>
          ))}
        </div>
        <p className="lesson-note">
          {lesson?.sentences ? (
            "Whole sentences with every key."
          ) : (
            <>
              New keys:{" "}
              {lessonOutputs(layout, config.lesson)
                .filter((o) => Array.from(o.out).length <= 3)
                .slice(0, 14)
                .map((o) => (
                  <span key={o.key}>
                    <span lang={layout.lang}>{o.out}</span> <kbd className="cap">{chordLabel(o.key, altLabel)}</kbd>{" "}
                  </span>
                ))}
            </>
          )}
        </p>
      </div>
    );
  }
  return null;
}

function pose(name: "winner" | "focus") {
  // eslint-disable-next-line @next/next/no-img-element
  return <img src={`/brand/poses/${name}.webp`} width={56} height={56} loading="eager" alt="" />;
}

/** The practice page: layout, source, length, views, training wheels, and one typing test. */
export function PracticeClient() {
  const { profile, update, altLabel } = useProfile();
  const focus = useFocusMode();
  const [config, setConfig] = useState<PracticeConfig>(DEFAULT_PRACTICE);
  const [wheels, setWheelsState] = useState<TrainingWheels>(DEFAULT_WHEELS);
  const [view, setView] = useState<ScreenView>("flow");
  const [note, setNote] = useState<ReactNode>(null);
  const [loaded, setLoaded] = useState(false);

  useEffect(() => {
    setView(VIEW.read());
    setWheelsState(WHEELS.read());
    const stored = readPractice(PRACTICE.read());
    const fromUrl = new URLSearchParams(window.location.search).get("source");
    // Only a known tab is taken from the address; the override is not stored until a choice changes.
    setConfig(isPracticeSource(fromUrl) ? { ...stored, source: fromUrl } : stored);
    setLoaded(true);
  }, []);

  const profileLesson = profile?.lesson;
  useEffect(() => {
    if (typeof profileLesson === "number" && Number.isInteger(profileLesson) && profileLesson >= 0 && profileLesson < LESSONS.length) {
      setConfig((c) => ({ ...c, lesson: profileLesson }));
    }
  }, [profile?.id, profileLesson]);

  const layout = LAYOUTS[profile?.layout ?? "remington"] ?? LAYOUTS.remington;
  const hindi = layout.lang === "hi";
  const target = useTarget(layout.lang);
  const stats = useKeyStats(layout.id);
  const open = openCount(profile ?? undefined, layout);
  const states = useMemo(() => keyStates(layout, open, stats, target), [layout, open, stats, target]);
  const effective = config.source === "matra" && !hindi ? "path" : config.source;
  const sets = specialSets(layout);
  const specialIndex = Math.max(0, Math.min(config.special ?? 0, sets.length - 1));

  // The newest values for the after-test note, which is written once the save is done.
  const latest = useRef({ profile, layout, target, effective, hindi, altLabel });
  latest.current = { profile, layout, target, effective, hindi, altLabel };

  const onChoose = useCallback(
    (patch: Partial<PracticeConfig>) => {
      setConfig((current) => {
        const next = choose(current, patch);
        PRACTICE.write(next);
        return next;
      });
      if (patch.lesson !== undefined) void update({ lesson: patch.lesson });
    },
    [update],
  );

  const setWheels = useCallback((patch: Partial<TrainingWheels>) => {
    setWheelsState((current) => {
      const next = { ...current, ...patch };
      WHEELS.write(next);
      return next;
    });
  }, []);

  const pickView = (v: ScreenView) => {
    setView(v);
    VIEW.write(v);
  };

  const pickTab = (source: string) => {
    onChoose({ source });
    setNote(null);
  };

  const onDrillWeak = useCallback(() => {
    onChoose({ source: "weak" });
    setNote(null);
    window.scrollTo({ top: 0 });
  }, [onChoose]);

  const onDone = useCallback((report: TestReport) => {
    const { effective: source, layout: lay, hindi: hi, altLabel: alt, target: tgt, profile: prof } = latest.current;
    if (source !== "path") {
      setNote(null);
      return;
    }
    if (report.opened) {
      const out = lay.map[report.opened] ?? report.opened;
      setNote(
        <>
          {pose("winner")}
          <p>
            <b>New key: </b>
            {hi ? <span lang="hi">{out} </span> : null}
            {chordLabel(report.opened, alt)} Every open key reached {tgt} wpm with 95% accuracy, so the next one is in. The next lessons
            lean on it.
          </p>
        </>,
      );
      return;
    }
    // The weakest key comes from statistics read after the save, never from those before the test.
    void noteAfterSave(prof, lay, tgt, hi, alt).then(setNote);
  }, []);

  const testConfig: TestConfig = {
    source: effective,
    lesson: config.lesson,
    step: effective === "matra" ? (config.matra ?? 0) : effective === "special" ? specialIndex : config.step,
    mode: config.mode,
    limit: config.limit,
    kind: "practice",
    noBackspace: !wheels.backspace,
  };
  const heat = useMemo(() => (wheels.colours === "speed" ? speedHeat(states, altLabel) : undefined), [wheels.colours, states, altLabel]);
  const tab = SOURCE_TABS.find((t) => t.source === effective) ?? SOURCE_TABS[0];
  const limits = config.mode === "time" ? TIME_LIMITS : WORD_LIMITS;

  return (
    <div className="wrap bench" style={{ paddingBlock: "var(--space-lg) var(--space-2xl)" }}>
      <div className="practice-options bench">
        <div className="bench__bar practice-top fade-when-typing">
          <LayoutSwitch />
          <span className="spacer" />
          <Seg
            label="Test length type"
            value={config.mode}
            options={[
              { value: "words", text: "words" },
              { value: "time", text: "time" },
            ]}
            onPick={(mode) => onChoose({ mode })}
          />
          <Seg
            label="Test length"
            value={config.limit}
            options={limits.map((n) => ({ value: n as number, text: lengthLabel(config.mode, n) }))}
            onPick={(limit) => onChoose({ limit })}
          />
          <Seg
            label="Screen layout"
            title="Split panels: words to type above, your typing below with mistakes marked. Hides the keyboard."
            value={view}
            options={[
              { value: "flow", text: "inline" },
              { value: "split", text: "split" },
            ]}
            onPick={pickView}
          />
          <SettingsPanel wheels={wheels} setWheels={setWheels} lang={layout.lang} />
          <TodayMeter />
        </div>
        <div className="mode-tabs fade-when-typing" role="tablist" aria-label="What to practise">
          {SOURCE_TABS.filter((t) => t.source !== "matra" || hindi).map((t) => (
            <button key={t.source} type="button" role="tab" aria-selected={t.source === effective} onClick={() => pickTab(t.source)}>
              {t.label}
            </button>
          ))}
        </div>
        <section className="mode-panel fade-when-typing" aria-label={`${tab.label} options`}>
          <p className="mode-panel__info">{sourceInfo(effective, layout.short)}</p>
          <Strips layout={layout} config={config} effective={effective} specialIndex={specialIndex} altLabel={altLabel} onChoose={onChoose} />
          {effective === "path" ? (
            <KeyStrip layout={layout} mode="path" states={states} stats={stats} target={target} open={open} altLabel={altLabel} />
          ) : (
            <div className="mode-panel__keys">
              <KeyStrip layout={layout} mode="other" states={states} stats={stats} target={target} open={open} altLabel={altLabel} />
            </div>
          )}
        </section>
      </div>
      {loaded && profile && (
        <TypingTest
          config={testConfig}
          view={view}
          showKeyboard={view === "flow" && wheels.keyboard}
          showHints={wheels.hints !== "off"}
          hintMode={wheels.hints === "pause" ? "pause" : "always"}
          fingers={wheels.colours === "fingers"}
          heat={heat}
          focus={focus}
          reportNote={note}
          onDone={onDone}
          onDrillWeak={onDrillWeak}
        />
      )}
    </div>
  );
}

/** The note after a key-path test that opened nothing: the weakest open key as it stands now. */
async function noteAfterSave(profile: ProfileRecord | null, layout: Layout, target: number, hindi: boolean, altLabel: string): Promise<ReactNode> {
  let rows: KeyStat[] = [];
  if (profile?.id != null) {
    try {
      rows = await keyStatsOf(profile.id, layout.id);
    } catch {
      rows = [];
    }
  }
  const states = keyStates(layout, openCount(profile ?? undefined, layout), statsByToken(rows), target);
  const token = focusKey(states);
  const state = token ? states.find((s) => s.token === token) : undefined;
  const ema = state?.stat?.ema;
  if (!state || !ema) {
    return (
      <>
        {pose("focus")}
        <p>
          <b>Keep going.</b> A few more lessons and each key will have enough data to measure.
        </p>
      </>
    );
  }
  return (
    <>
      {pose("focus")}
      <p>
        <b>Keep going.</b> Weakest key: {hindi ? <span lang="hi">{state.out} </span> : null}
        {chordLabel(state.token, altLabel)} at {msToWpm(ema)} wpm, {Math.round((state.stat?.acc ?? 0) * 100)}% accurate. Every open
        key needs {target} wpm and 95% before the next key opens.
      </p>
    </>
  );
}
