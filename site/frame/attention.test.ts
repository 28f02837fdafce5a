import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";

// A window and document of their own: events, focus and visibility the test sets.
class Page {
  readonly window = new EventTarget();
  readonly document = Object.assign(new EventTarget(), {
    visibilityState: "visible" as "visible" | "hidden",
    hasFocus: () => this.focused,
  });
  focused = true;
  fire(type: string, on: EventTarget = this.window) {
    on.dispatchEvent(new Event(type));
  }
  setVisibility(state: "visible" | "hidden") {
    this.document.visibilityState = state;
    this.fire("visibilitychange", this.document);
  }
}

let page: Page;

async function watch() {
  const { watchAttention, REST_MS } = await import("./attention");
  const seen: boolean[] = [];
  const stop = watchAttention((now) => seen.push(now));
  return { seen, stop, REST_MS, watchAttention, last: () => seen[seen.length - 1] };
}

beforeEach(() => {
  vi.resetModules();
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "performance"] });
  page = new Page();
  vi.stubGlobal("window", page.window);
  vi.stubGlobal("document", page.document);
});

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe("whether the learner is at the window", () => {
  test("opening the page counts as input; the stretch ends REST_MS after the last input", async () => {
    const w = await watch();
    expect(w.seen).toEqual([true]);
    vi.advanceTimersByTime(w.REST_MS - 1);
    expect(w.last()).toBe(true);
    vi.advanceTimersByTime(1);
    expect(w.seen).toEqual([true, false]);
    w.stop();
  });

  test.each(["keydown", "pointermove", "pointerdown", "wheel", "touchstart", "scroll"])(
    "%s wakes the page and starts a new stretch",
    async (type) => {
      const w = await watch();
      vi.advanceTimersByTime(w.REST_MS);
      expect(w.last()).toBe(false);
      page.fire(type);
      expect(w.seen).toEqual([true, false, true]);
      // Input during a stretch moves its end.
      vi.advanceTimersByTime(w.REST_MS / 2);
      page.fire(type);
      vi.advanceTimersByTime(w.REST_MS - 1);
      expect(w.last()).toBe(true);
      vi.advanceTimersByTime(1);
      expect(w.seen).toEqual([true, false, true, false]);
      w.stop();
    },
  );

  test("the window losing the focus stops it at once, getting it back starts a new stretch", async () => {
    const w = await watch();
    vi.advanceTimersByTime(w.REST_MS - 10);
    page.focused = false;
    page.fire("blur");
    expect(w.seen).toEqual([true, false]);
    // The pointer over a window behind another one does not wake it.
    page.fire("pointermove");
    expect(w.last()).toBe(false);
    page.focused = true;
    page.fire("focus");
    expect(w.last()).toBe(true);
    vi.advanceTimersByTime(w.REST_MS - 1);
    expect(w.last()).toBe(true);
    vi.advanceTimersByTime(1);
    expect(w.last()).toBe(false);
    w.stop();
  });

  test("a hidden page is never attended; shown again it starts a new stretch", async () => {
    const w = await watch();
    page.setVisibility("hidden");
    expect(w.seen).toEqual([true, false]);
    page.fire("keydown");
    expect(w.last()).toBe(false);
    vi.advanceTimersByTime(w.REST_MS * 3);
    page.setVisibility("visible");
    expect(w.seen).toEqual([true, false, true]);
    w.stop();
  });

  test("a page opened behind another window waits for the focus", async () => {
    page.focused = false;
    const w = await watch();
    expect(w.seen).toEqual([false]);
    page.focused = true;
    page.fire("focus");
    expect(w.seen).toEqual([false, true]);
    w.stop();
  });

  test("every watcher hears each change; after the last one leaves no listener or timer is left", async () => {
    const w = await watch();
    const other: boolean[] = [];
    const stopOther = w.watchAttention((now) => other.push(now));
    expect(other).toEqual([true]);
    vi.advanceTimersByTime(w.REST_MS);
    expect([w.last(), other]).toEqual([false, [true, false]]);
    w.stop();
    page.fire("keydown");
    expect(other).toEqual([true, false, true]);
    expect(w.seen).toEqual([true, false]);
    stopOther();
    expect(vi.getTimerCount()).toBe(0);
  });
});
