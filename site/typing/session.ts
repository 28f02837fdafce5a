// One typing test's run, apart from its view: the words and their refills, the keys, the
// one-second tick, the end and the save. The view gives it the newest settings on each
// use and is told what to show; this module holds no React and can run in a plain test.
import { LAYOUTS, tokenFromEvent, type KeyEventLike, type Layout } from "@/layouts";
import { statsByToken, type KeyStat, type KeyTally, type ProfileRecord, type ResultRecord } from "@/store";
import { backspace, freshState, tick, typeToken, type Step } from "./engine";
import { testLabel } from "./label";
import { measure, type TestMetrics } from "./metrics";
import { buildRecord, buildReport } from "./report";
import { rulesOf } from "./rules";
import { saveTest, type SaveOutcome } from "./save";
import { isTimed, type TestConfig, type TestReport, type TestState } from "./types";
import { loadWords, readKeyStats } from "./words";

/** What the session reads from its host at each use, so a changed prop never needs a new session. */
export interface SessionContext {
  config: TestConfig;
  layout: Layout;
  profile: ProfileRecord | null;
  update: (patch: Partial<ProfileRecord>) => Promise<void> | void;
}

/** What the host shows; every call is optional. */
export interface SessionView {
  /** The state changed: the new one, as `snapshot()` gives it. */
  changed?(snapshot: TestState | null): void;
  /** A new set of words is in place (a restart); any report is gone. */
  fresh?(): void;
  /** The clock started with the first key. */
  started?(): void;
  /** A key was typed (or a counted Backspace). */
  activity?(): void;
  /** Flash this key code (or "Backspace") as wrong. */
  flash?(code: string): void;
  /** Typing stopped (the end, a restart or the view going away). */
  stopped?(): void;
  /** The report of the finished test; `saveFailed` when its result could not be stored. */
  reported?(report: TestReport, saveFailed: boolean): void;
  /** Handed to the host page once per finished test, after the save. */
  done?(report: TestReport): void;
}

/** Clocks and timers, replaceable in tests. */
export interface SessionClock {
  /** Monotonic ms. */
  now(): number;
  /** Wall-clock ms, for the stored time stamp. */
  wall(): number;
  every(fn: () => void, ms: number): unknown;
  cancel(handle: unknown): void;
}

/**
 * When a key was pressed: the event's own time stamp (the clock of performance.now()), so a
 * key handled late, behind a slow paint or a busy page, is booked when the learner pressed it.
 * A stamp that is missing or not on that clock (zero, in the future) gives the time of handling.
 */
export function keyTime(stamp: number | undefined, now: number): number {
  return typeof stamp === "number" && Number.isFinite(stamp) && stamp > 0 && stamp <= now ? stamp : now;
}

const browserClock: SessionClock = {
  now: () => performance.now(),
  wall: () => Date.now(),
  every: (fn, ms) => setInterval(fn, ms),
  cancel: (handle) => clearInterval(handle as ReturnType<typeof setInterval>),
};

/** A finished test whose result could not be stored: kept so the learner can try again. */
interface Unsaved {
  gen: number;
  metrics: TestMetrics;
  state: TestState;
  label: string;
  record: Omit<ResultRecord, "id">;
  keys: Record<string, KeyTally>;
  context: SessionContext;
}

// Until a host connects: a session that is never restarted shows nothing.
const NO_CONFIG: TestConfig = { source: "words", lesson: 0, mode: "words", limit: 0, kind: "practice" };

export class TypingSession {
  private live: TestState | null = null;
  /** Counts restarts: work begun for an earlier test never touches a later one. */
  private gen = 0;
  private refilling = false;
  private ticking: unknown = null;
  private unsaved: Unsaved | null = null;
  private saving = false;
  private keyStats: ReadonlyMap<string, KeyStat> = new Map();

  private host: { readonly current: SessionContext } = { current: { config: NO_CONFIG, layout: LAYOUTS.remington, profile: null, update: () => {} } };
  private view: SessionView = {};

  constructor(private readonly clock: SessionClock = browserClock) {}

  /** Gives the session its host: `host.current` is read at each use (the newest settings), and what to tell the view. */
  connect(host: { readonly current: SessionContext }, view: SessionView): void {
    this.host = host;
    this.view = view;
  }

  /** The running test, with its elapsed seconds; null before the first words. */
  snapshot(): TestState | null {
    const s = this.live;
    return s ? { ...s, elapsed: s.started ? (this.clock.now() - s.t0) / 1000 : 0 } : null;
  }

  /** The profile's statistics of the layout, by token, as read at the last restart. */
  stats(): ReadonlyMap<string, KeyStat> {
    return this.keyStats;
  }

  /** True when the last finished test could not be stored and can be tried again. */
  canRetrySave(): boolean {
    return this.unsaved !== null && this.unsaved.gen === this.gen;
  }

  /** New words (or the given ones, for a repeat) and a fresh state. */
  async restart(words?: string[]): Promise<void> {
    this.stopTick();
    this.view.stopped?.();
    const g = ++this.gen;
    this.refilling = false;
    this.unsaved = null;
    const old = this.live;
    // The old test takes no more keys while the new words are fetched.
    if (old && !old.done) this.live = { ...old, done: true };
    const { config, layout, profile } = this.host.current;
    let supply: { words: string[]; title?: string };
    if (words) {
      supply = { words, title: old?.title };
    } else {
      try {
        supply = await loadWords(config, layout, profile, false);
      } catch {
        supply = { words: [] };
      }
      if (g !== this.gen) return;
    }
    this.live = freshState(supply.words, supply.title);
    this.view.fresh?.();
    this.view.changed?.(this.snapshot());
    if (profile?.id != null) {
      readKeyStats(profile, layout).then(
        (rows) => {
          if (g === this.gen) this.keyStats = statsByToken(rows);
        },
        () => {},
      );
    }
  }

  /** The same words again: the whole set of a timed test, the counted words otherwise. */
  repeat(): void {
    const s = this.live;
    if (!s) return;
    const config = this.host.current.config;
    void this.restart(isTimed(config) ? s.words.slice() : s.words.slice(0, config.limit));
  }

  /**
   * A key pressed on the typing surface. True when the key is the test's (the page must not
   * act on it): Tab restarts, Backspace undoes, a layout key types.
   */
  keyDown(
    ev: KeyEventLike & { key: string; code: string; ctrlKey: boolean; altKey: boolean; metaKey: boolean; timeStamp?: number },
  ): boolean {
    if (ev.key === "Tab") {
      void this.restart();
      return true;
    }
    const s = this.live;
    if (!s || s.done || ev.metaKey) return false;
    const isBackspace = ev.key === "Backspace" || ev.code === "Backspace";
    if (ev.ctrlKey && !ev.altKey && !isBackspace) return false;
    const { config, layout } = this.host.current;
    const env = { layout, config, now: keyTime(ev.timeStamp, this.clock.now()) };
    if (isBackspace) {
      this.apply(backspace(s, ev.altKey || ev.ctrlKey, env), env.now);
      return true;
    }
    const token = rulesOf(config).enterLocks && ev.key === "Enter" ? " " : tokenFromEvent(ev);
    if (token === null) return false;
    this.apply(typeToken(s, token, ev.code, env), env.now);
    return true;
  }

  /** Stores the result of the finished test again after a failed save. */
  async retrySave(): Promise<void> {
    const u = this.unsaved;
    if (!u || u.gen !== this.gen || this.saving) return;
    this.saving = true;
    try {
      const saved = await saveTest(u.context.profile, u.context.layout, u.record, u.keys, u.context.update);
      if (u.gen !== this.gen) return;
      if (!saved.failed) this.unsaved = null;
      this.view.reported?.(buildReport(u.metrics, u.state, u.context.layout, u.label, saved), !!saved.failed);
    } finally {
      this.saving = false;
    }
  }

  /** The view is going away: nothing begun so far reaches it any more. */
  dispose(): void {
    this.gen++;
    this.stopTick();
    this.view.stopped?.();
  }

  /** Stops the clock and typing when the view's own words change (the effect that restarts cleans up). */
  pause(): void {
    this.stopTick();
    this.view.stopped?.();
  }

  private stopTick(): void {
    if (this.ticking !== null) this.clock.cancel(this.ticking);
    this.ticking = null;
  }

  private readonly onTick = (): void => {
    const s = this.live;
    if (!s || s.done) return;
    const { config, layout } = this.host.current;
    const now = this.clock.now();
    this.apply(tick(s, { layout, config, now }), now);
  };

  /** `at`: the time the step happened (a key's own time stamp), which an end measures to. */
  private apply(step: Step, at: number): void {
    const { fx } = step;
    this.live = step.state;
    if (fx.flash) this.view.flash?.(fx.flash);
    if (fx.activity) this.view.activity?.();
    if (fx.start) {
      this.stopTick();
      this.ticking = this.clock.every(this.onTick, 1000);
      this.view.started?.();
    }
    if (fx.refill) this.requestRefill();
    if (fx.end) {
      void this.finish(at);
      return;
    }
    if (fx.changed) this.view.changed?.(this.snapshot());
  }

  private requestRefill(): void {
    // One refill at a time per test; the next lock asks again if words are still short.
    if (this.refilling) return;
    this.refilling = true;
    const g = this.gen;
    const { config, layout, profile } = this.host.current;
    loadWords(config, layout, profile, true)
      .then((more) => {
        if (g !== this.gen || !this.live) return;
        this.live = { ...this.live, words: [...this.live.words, ...more.words] };
        this.view.changed?.(this.snapshot());
      })
      .catch(() => {})
      .finally(() => {
        if (g === this.gen) this.refilling = false;
      });
  }

  private async finish(at: number): Promise<void> {
    const s = this.live;
    if (!s) return;
    const g = this.gen;
    this.stopTick();
    this.view.stopped?.();
    const context = this.host.current;
    const { config, layout, profile, update } = context;
    const metrics = measure(s, config, at);
    const label = testLabel(config);
    const record = buildRecord(metrics, config, layout, profile?.id ?? 0, label, this.clock.wall());
    let saved: SaveOutcome;
    this.saving = true;
    try {
      saved = await saveTest(profile, layout, record, s.keys, update);
    } finally {
      this.saving = false;
    }
    const report = buildReport(metrics, s, layout, label, saved);
    if (saved.failed) this.unsaved = { gen: g, metrics, state: s, label, record, keys: s.keys, context };
    // A test thrown away while it was being stored shows no report over the new one.
    if (g === this.gen) this.view.reported?.(report, !!saved.failed);
    this.view.done?.(report);
    if (g === this.gen) this.view.changed?.(this.snapshot());
  }
}
