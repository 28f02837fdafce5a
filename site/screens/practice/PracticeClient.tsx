"use client";

import { useCallback, useMemo, useState, useSyncExternalStore, type ReactNode } from "react";
import { LESSONS, keyStates, openCount, specialSets } from "@/content";
import { LAYOUTS, chordLabel } from "@/layouts";
import { PRACTICE, VIEW, WHEELS, useHydrated, useSetting } from "@/settings";
import { useProfile } from "@/store";
import { TypingTest, useFocusMode, useLatest, type TestConfig, type TestReport } from "@/typing";
import { useKeyStats, useTarget } from "./hooks";
import { speedHeat } from "./keyHeat";
import { KeyStrip } from "./KeyStrip";
import {
  SOURCE_TABS,
  TIME_LIMITS,
  WORD_LIMITS,
  choose,
  isPracticeSource,
  lengthLabel,
  readPractice,
  settingsStore,
  sourceInfo,
  type PracticeConfig,
  type ScreenView,
  type TrainingWheels,
} from "./settings";
import { LayoutSwitch } from "./LayoutSwitch";
import { noteAfterSave, pose } from "./practiceNotes";
import { Seg } from "./Seg";
import { SettingsPanel } from "./SettingsPanel";
import { Strips } from "./Strips";
import { TodayMeter } from "./TodayMeter";

const noChange = () => () => {};
const sourceInAddress = () => new URLSearchParams(window.location.search).get("source");

/** The practice page: layout, source, length, views, training wheels, and one typing test. */
export function PracticeClient() {
  const { profile, update, altLabel } = useProfile();
  const focus = useFocusMode();
  const [note, setNote] = useState<ReactNode>(null);
  // The pre-rendered page has the defaults; in the window the stored choices count until
  // the learner picks others here. The test waits for them, so it never starts twice.
  const loaded = useHydrated();
  const storedView = useSetting(VIEW);
  const storedWheels = useSetting(WHEELS);
  const storedPractice = useSetting(PRACTICE);
  const sourceParam = useSyncExternalStore(noChange, sourceInAddress, () => null);
  const [pickedView, setPickedView] = useState<ScreenView | null>(null);
  const [pickedWheels, setPickedWheels] = useState<TrainingWheels | null>(null);
  const [pickedConfig, setPickedConfig] = useState<PracticeConfig | null>(null);
  const view = pickedView ?? storedView;
  const wheels = pickedWheels ?? storedWheels;
  const startConfig = useMemo(() => {
    const stored = readPractice(storedPractice);
    // Only a known tab is taken from the address; the override is not stored until a choice changes.
    return isPracticeSource(sourceParam) ? { ...stored, source: sourceParam } : stored;
  }, [storedPractice, sourceParam]);
  const chosen = pickedConfig ?? startConfig;
  // The profile's lesson, when it names one, is the lesson shown.
  const profileLesson = profile?.lesson;
  const lessonOfProfile = typeof profileLesson === "number" && Number.isInteger(profileLesson) && profileLesson >= 0 && profileLesson < LESSONS.length;
  const config = useMemo(
    () => (lessonOfProfile && chosen.lesson !== profileLesson ? { ...chosen, lesson: profileLesson } : chosen),
    [chosen, lessonOfProfile, profileLesson],
  );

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
  const latest = useLatest({ profile, layout, target, effective, hindi, altLabel });

  const onChoose = useCallback(
    (patch: Partial<PracticeConfig>) => {
      const next = choose(config, patch);
      setPickedConfig(next);
      settingsStore.set("practice", next);
      if (patch.lesson !== undefined) void update({ lesson: patch.lesson });
    },
    [config, update],
  );

  const setWheels = useCallback(
    (patch: Partial<TrainingWheels>) => {
      const next = { ...wheels, ...patch };
      setPickedWheels(next);
      settingsStore.set("wheels", next);
    },
    [wheels],
  );

  const pickView = (v: ScreenView) => {
    setPickedView(v);
    settingsStore.set("view", v);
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

  // The test reads its handler when it ends, so this needs no memo.
  const onDone = (report: TestReport) => {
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
  };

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
