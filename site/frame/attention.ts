/**
 * Whether the learner is at the window: the page is shown, its window has the focus, and some
 * input (a key, the pointer, the wheel, a touch, a scroll, coming back to the window) came within
 * the last `REST_MS`. The pages' moving parts (the footer band, the home-key walk) run only then,
 * so a window left alone or behind another one draws nothing, the way a desktop text field's caret
 * stops blinking ten seconds after the last key. Opening the page counts as input.
 *
 * Without a painting GPU every frame of a moving part costs the page and the window a few
 * milliseconds of drawing however small the part is (see docs/benchmarks.md, "Real window").
 */
export const REST_MS = 10_000;

const INPUTS = ["keydown", "pointermove", "pointerdown", "wheel", "touchstart", "scroll"] as const;

type Listener = (attended: boolean) => void;

const listeners = new Set<Listener>();
let attended = false;
let focused = false;
let lastInput = 0;
let timer: ReturnType<typeof setTimeout> | undefined;

const now = () => performance.now();

function compute(): boolean {
  return document.visibilityState === "visible" && focused && now() - lastInput < REST_MS;
}

function update(): void {
  const next = compute();
  if (next) arm();
  if (next === attended) return;
  attended = next;
  for (const listener of listeners) listener(next);
}

// One timer for the end of the current stretch; input meanwhile only moves `lastInput`, and the
// timer, when it fires early, waits out the rest.
function arm(): void {
  if (timer !== undefined) return;
  timer = setTimeout(
    () => {
      timer = undefined;
      update();
    },
    Math.max(0, lastInput + REST_MS - now()),
  );
}

function onInput(): void {
  lastInput = now();
  if (!attended) update();
}

function onFocus(): void {
  focused = true;
  onInput();
}

function onBlur(): void {
  focused = false;
  update();
}

function onVisibility(): void {
  if (document.visibilityState === "visible") onInput();
  else update();
}

function start(): void {
  focused = document.hasFocus();
  lastInput = now();
  for (const type of INPUTS) window.addEventListener(type, onInput, { capture: true, passive: true });
  window.addEventListener("focus", onFocus);
  window.addEventListener("blur", onBlur);
  document.addEventListener("visibilitychange", onVisibility);
  attended = compute();
  if (attended) arm();
}

function stop(): void {
  for (const type of INPUTS) window.removeEventListener(type, onInput, { capture: true });
  window.removeEventListener("focus", onFocus);
  window.removeEventListener("blur", onBlur);
  document.removeEventListener("visibilitychange", onVisibility);
  if (timer !== undefined) clearTimeout(timer);
  timer = undefined;
  attended = false;
}

/**
 * Calls `listener` with whether the learner is at the window, at once and on every change, until
 * the returned function is called.
 */
export function watchAttention(listener: Listener): () => void {
  if (listeners.size === 0) start();
  listeners.add(listener);
  listener(attended);
  return () => {
    if (!listeners.delete(listener)) return;
    if (listeners.size === 0) stop();
  };
}

/**
 * Calls `listener` with whether a moving part should move: some of `el` is in the window and the
 * learner is at the window. At once and on every change, until the returned function is called.
 */
export function watchMotion(el: Element, listener: (move: boolean) => void): () => void {
  let inView = typeof IntersectionObserver === "undefined";
  let attended = false;
  let moving: boolean | undefined;
  const tell = () => {
    const next = inView && attended;
    if (next === moving) return;
    moving = next;
    listener(next);
  };
  const observer =
    typeof IntersectionObserver === "undefined"
      ? undefined
      : new IntersectionObserver((entries) => {
          inView = !!entries[entries.length - 1]?.isIntersecting;
          tell();
        });
  observer?.observe(el);
  const unwatch = watchAttention((now) => {
    attended = now;
    tell();
  });
  return () => {
    observer?.disconnect();
    unwatch();
  };
}
