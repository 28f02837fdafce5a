// The real-window benchmark (scripts/bench/realwindow.sh sets ZENDRAVA_REALWINDOW_OUT and the tools):
// 1. key press to the first changed pixel of the words area on a ~550-word practice sheet, in
//    blocks interleaved with the same keys in Debian's Klavaro (its speed exercise) and in the
//    bare WebKitGTK window's typing page (the floor: one line, each key appends a character), on
//    the same display and window manager; the web process's CPU time per key;
// 2. CPU of the web and UI processes over an idle stretch on the home and practice pages and on a
//    page whose footer band is in view;
// 3. start-up: session request to the first paint and to "zendrava:ready" (hydrated, database
//    open, profile read), beside a bare WebKitGTK window whose page does one IndexedDB write and
//    the same window serving a minimal page of the site's architecture (scripts/bench/tools/floor.sh).
import { spawn, execFileSync, type ChildProcess } from "node:child_process";
import { appendFileSync, mkdirSync, openSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "vitest";
import { Driver, Session, makeProfile } from "./driver";
import { englishWordsTest, sheetWords, typePaced, windowOf, xdotool } from "./practicePage";

const out = process.env.ZENDRAVA_REALWINDOW_OUT;
const keylat = String(process.env.ZENDRAVA_KEYLAT);
const bareWindow = String(process.env.ZENDRAVA_BARE_WINDOW);
const KEYS = Number(process.env.ZENDRAVA_BENCH_KEYS ?? 300);
const BLOCKS = Number(process.env.ZENDRAVA_BENCH_BLOCKS ?? 6);
const SHEET_WORDS = Number(process.env.ZENDRAVA_BENCH_SHEET ?? 550);
const IDLE_S = Number(process.env.ZENDRAVA_BENCH_IDLE_S ?? 30);
const IDLE_PAGES = ["/", "/practice", "/exams"];
const STARTUP_RUNS = Number(process.env.ZENDRAVA_STARTUP_RUNS ?? 7);
const SETTLE_MS = Number(process.env.ZENDRAVA_BENCH_SETTLE_MS ?? 200);
// For trying out a change of drawing without a rebuild: a style sheet added to the practice page.
const EXTRA_CSS = process.env.ZENDRAVA_BENCH_CSS ?? "";
// Which parts run: "keys,pace,idle,startup" by default.
const PARTS = new Set((process.env.ZENDRAVA_BENCH_PARTS ?? "keys,pace,idle,startup").split(","));
const PACE_RUNS = Number(process.env.ZENDRAVA_BENCH_PACE_RUNS ?? 3);
// ZENDRAVA_BENCH_TRACE=FILE: time lines of the first keys and of each pace run's end, written to FILE.
const TRACE = process.env.ZENDRAVA_BENCH_TRACE ?? "";
const traced = (line: string) => appendFileSync(TRACE, line + "\n");
// ZENDRAVA_BENCH_STEPS=FILE: each timed key's steps from the press to the pixel in Zendrava and
// the bare page, written to FILE (without the trace's frame loop, which would change the timing).
const STEPS = process.env.ZENDRAVA_BENCH_STEPS ?? "";
// To compare drawing policies: the same pages from the test server in the bare window with
// accelerated compositing always on (ZENDRAVA_BENCH_ACCEL_ORIGIN is the server's address).
const ACCEL_ORIGIN = process.env.ZENDRAVA_BENCH_ACCEL_ORIGIN ?? "";
const ORIGIN = ACCEL_ORIGIN;
const TITLE = ACCEL_ORIGIN ? "bare" : "Zendrava";

async function openApp(driver: Driver): Promise<Session> {
  if (!ACCEL_ORIGIN) return driver.open();
  const v = await driver.request<{ sessionId: string }>("POST", "/session", {
    capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary: bareWindow, args: ["--accel=always", `--url=${ACCEL_ORIGIN}/`] } } },
  });
  const app = new Session(driver, v.sessionId);
  await app.waitFor(() => document.readyState === "complete");
  return app;
}
// The first keys of a block follow a pause (the caret blinks, the other window was on top).
const WARM_UP = 2;

const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));
const started = Date.now();
const progress = (what: string) => console.error(`realwindow ${((Date.now() - started) / 1000).toFixed(0)} s: ${what}`);
const TICK_MS = 1000 / Number(execFileSync("getconf", ["CLK_TCK"], { encoding: "utf8" }).trim());

/** User and system CPU time of a process so far, in ms. */
function cpuMs(pid: number): number {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    const f = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    return (Number(f[11]) + Number(f[12])) * TICK_MS;
  } catch {
    return 0;
  }
}

const comm = (pid: number) => {
  try {
    return readFileSync(`/proc/${pid}/comm`, "utf8").trim();
  } catch {
    return "";
  }
};

/** The app's UI process and its web process (the one showing the page). */
function processes(driver: Driver): { ui: number; web: number[] } {
  const all = driver.appProcesses();
  const ui = all.find((p) => !comm(p).startsWith("WebKit")) ?? 0;
  return { ui, web: all.filter((p) => comm(p).startsWith("WebKitWebProces")) };
}
const sumCpu = (pids: number[]) => pids.reduce((t, p) => t + cpuMs(p), 0);

function geometry(id: string): { width: number; height: number } {
  const g = Object.fromEntries(
    xdotool("getwindowgeometry", "--shell", id)
      .split("\n")
      .map((l) => l.split("=")),
  );
  return { width: Number(g.WIDTH), height: Number(g.HEIGHT) };
}

interface Region {
  x: number;
  y: number;
  width: number;
  height: number;
}

/**
 * Presses the keys one by one with keylat and returns each key's time to a changed pixel, and
 * when it was pressed (ms since the epoch, the clock of performance.timeOrigin + now()).
 */
function pressTimed(window: string, r: Region, keys: string[]): { ms: number[]; pressed: number[] } {
  const text = execFileSync(
    keylat,
    [window, String(r.x), String(r.y), String(r.width), String(r.height), String(SETTLE_MS)].map(String),
    { input: keys.join("\n") + "\n", encoding: "utf8", maxBuffer: 1 << 24 },
  );
  const lines = text.trim().split("\n").map((l) => l.split(" "));
  return { ms: lines.map((f) => Number(f[2])), pressed: lines.map((f) => Number(f[1])) };
}

/**
 * In the page (ZENDRAVA_BENCH_STEPS): for every key down, when the window received it (its stamp), when
 * the page handled it, when the next animation frame began and when the task after that frame
 * ran (the frame's style, layout and painting done); all in ms since the epoch.
 */
function startKeyTimes(): void {
  const w = window as unknown as { __keyTimes: Record<string, number>[] };
  const at = (t: number) => performance.timeOrigin + t;
  const listening = !!w.__keyTimes;
  w.__keyTimes = [];
  if (listening) return;
  addEventListener(
    "keydown",
    (e) => {
      const k: Record<string, number> = { stamp: at(e.timeStamp), handled: at(performance.now()) };
      w.__keyTimes.push(k);
      requestAnimationFrame((t) => {
        k.frame = at(t);
        setTimeout(() => void (k.painted = at(performance.now())), 0);
      });
    },
    true,
  );
}

/** The key times `startKeyTimes` has gathered in the page. */
const keyTimes = () => (window as unknown as { __keyTimes: Record<string, number>[] }).__keyTimes;

/** Each key's way from the press to the pixel, step by step, into the steps file. */
function stepsOf(who: string, names: string[], keys: Record<string, number>[], pressed: number[], ms: number[]): void {
  keys.forEach((k, i) => {
    if (i >= pressed.length) return;
    const p = pressed[i];
    const step = (a: number, b: number) => (b - a).toFixed(1);
    appendFileSync(
      STEPS,
      `${who} key ${i} ${names[i]}: to stamp ${step(p, k.stamp)}, handled ${step(k.stamp, k.handled)}, to frame ${step(k.handled, k.frame)}, ` +
        `frame's task ${step(k.frame, k.painted)}, to pixel ${step(k.painted, p + ms[i])}, total ${ms[i].toFixed(1)}\n`,
    );
  });
}

const addStyle = (app: Session, css: string) =>
  app.run((text: string) => {
    const style = document.createElement("style");
    style.textContent = text;
    document.head.append(style);
  }, css);

/** X keysym names for a word typed on US QWERTY, or null when a character has no plain key. */
const SYMS: Record<string, string> = {
  " ": "space", ",": "comma", ".": "period", "'": "apostrophe", "-": "minus", ";": "semicolon",
  "/": "slash", "?": "Shift+slash", "!": "Shift+1", ":": "Shift+semicolon", '"': "Shift+apostrophe",
};
function symsOf(word: string): string[] | null {
  const out: string[] = [];
  for (const c of word) {
    if (/[a-z0-9]/.test(c)) out.push(c);
    else if (/[A-Z]/.test(c)) out.push(`Shift+${c.toLowerCase()}`);
    else if (SYMS[c]) out.push(SYMS[c]);
    else return null;
  }
  return out;
}

/** WebDriver chords for the same word ("Shift+T" stays as it is, letters pass through). */
const chordsOf = (word: string) => [...word].map((c) => (/[A-Z]/.test(c) ? `Shift+${c}` : c));

const currentWord = (app: Session) =>
  app.run(() => {
    const cur = document.querySelector(".words .w--current");
    return cur ? Array.prototype.indexOf.call(cur.parentElement!.children, cur) : -1;
  });

function startKlavaro(root: string): ChildProcess {
  const home = path.join(root, "klavaro-home");
  mkdirSync(path.join(home, ".config", "gtk-3.0"), { recursive: true });
  writeFileSync(path.join(home, ".config", "gtk-3.0", "settings.ini"), "[Settings]\ngtk-cursor-blink=false\n");
  return spawn("klavaro", [], {
    env: { ...process.env, HOME: home, XDG_CONFIG_HOME: path.join(home, ".config"), XDG_DATA_HOME: path.join(home, ".local/share") },
    stdio: "ignore",
  });
}

test.runIf(!!out)("the real window against Klavaro", async () => {
  const result: Record<string, unknown> = {};

  // ---- 1. key press to pixel -------------------------------------------------------------
  if (PARTS.has("keys") || PARTS.has("idle") || PARTS.has("pace")) await keysAndIdle(result);
  if (PARTS.has("startup")) result.startup = await startupTimes();
  writeFileSync(String(out), JSON.stringify(result));
}, 30 * 60_000);

async function keysAndIdle(result: Record<string, unknown>): Promise<void> {
  const driver = await Driver.start(makeProfile());
  const klavaro = startKlavaro(driver.profile.root);
  // The floor's window, started by a WebKitWebDriver of its own as Zendrava's is.
  const floor = PARTS.has("keys") && !ACCEL_ORIGIN ? await Driver.start(makeProfile()) : null;
  try {
    const app = await openApp(driver);
    if (PARTS.has("keys")) await keys(driver, app, result, floor);
    if (PARTS.has("pace")) await pace(app, result);
    if (PARTS.has("idle")) await idle(driver, app, result);
    await app.close();
  } finally {
    klavaro.kill();
    await driver.stop();
    driver.profile.remove();
    if (floor) {
      await floor.stop();
      floor.profile.remove();
    }
  }
}

/** Adds a block's times but its first keys to `list`; returns how many keys changed nothing. */
function counted(times: number[], list: number[]): number {
  let missed = 0;
  for (const t of times.slice(WARM_UP)) {
    if (t < 0) missed++;
    else list.push(t);
  }
  return missed;
}

/** The bare window's typing page and the region keylat watches there (the size of Zendrava's). */
async function openFloor(floor: Driver, size: Region): Promise<{ page: Session; window: string; region: Region; font: string; web: () => number[] }> {
  const v = await floor.request<{ sessionId: string }>("POST", "/session", {
    capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary: bareWindow, args: ["--page=typing"] } } },
  });
  const page = new Session(floor, v.sessionId);
  await page.waitFor(() => document.readyState === "complete" && !!document.getElementById("typed"));
  const window = await windowOf("bare");
  const line = await page.run(() => {
    const r = document.getElementById("line")!.getBoundingClientRect();
    return { x: r.left, y: r.top, inner: innerHeight, innerWidth, font: getComputedStyle(document.getElementById("line")!).fontSize };
  });
  const geo = geometry(window);
  const top = geo.height - line.inner;
  const region = {
    x: Math.round(line.x),
    y: Math.round(top + line.y),
    width: Math.min(size.width, line.innerWidth - Math.round(line.x)),
    height: Math.min(size.height, line.inner - Math.round(line.y)),
  };
  return { page, window, region, font: line.font, web: () => processes(floor).web };
}

async function keys(driver: Driver, app: Session, result: Record<string, unknown>, floor: Driver | null): Promise<void> {
  {
    await englishWordsTest(app, "time", "5 min", ORIGIN);
    if (EXTRA_CSS) await addStyle(app, EXTRA_CSS);
    await app.click(".sheet[role=textbox]");

    // Type the sheet on (correctly, quickly) until refills have brought the words it should hold.
    // The keyboard and hints are hidden meanwhile, so a slow drawing does not make this take minutes.
    await app.run(() => {
      const style = document.createElement("style");
      style.id = "bench-fill";
      style.textContent = ".kb-scroll, .hints, .hands { display: none !important; }";
      document.head.append(style);
    });
    let words = await sheetWords(app);
    let at = 0;
    while (words.length < SHEET_WORDS) {
      const chords: string[] = [];
      let n = 0;
      for (let i = at; i < words.length && n < 40; i++, n++) chords.push(...chordsOf(words[i]), "Space");
      await app.press(...chords);
      const before = at;
      await app.waitFor((k: number) => {
        const cur = document.querySelector(".words .w--current");
        return !!cur && Array.prototype.indexOf.call(cur.parentElement!.children, cur) >= k;
      }, 120_000, at + n);
      at = await currentWord(app);
      if (at <= before) throw new Error("typing does not move on");
      await sleep(300);
      words = await sheetWords(app);
    }
    await app.run(() => document.getElementById("bench-fill")?.remove());
    await sleep(500);
    result.sheetWords = words.length;
    progress(`sheet of ${words.length} words`);

    // The words area in window coordinates: the web view fills the window below the menu bar.
    const zWindow = await windowOf(TITLE);
    const view = await app.run(() => {
      const r = document.querySelector(".words-view")!.getBoundingClientRect();
      return { x: r.left, y: r.top, width: r.width, height: r.height, inner: innerHeight, scrollY };
    });
    const zGeo = geometry(zWindow);
    const top = zGeo.height - view.inner;
    const zRegion = {
      x: Math.max(0, Math.round(view.x)),
      y: Math.round(top + Math.max(0, view.y)),
      width: Math.round(view.width),
      height: Math.round(Math.min(view.height, view.inner - Math.max(0, view.y))),
    };
    result.zendravaRegion = zRegion;
    result.zendravaFont = await app.run(() => getComputedStyle(document.querySelector(".words")!).fontSize);
    const bare = floor ? await openFloor(floor, zRegion) : null;
    if (bare) {
      result.bareRegion = bare.region;
      result.bareFont = bare.font;
    }

    // Klavaro: its speed exercise (random real words), started by a first key.
    const kMenu = await windowOf("Klavaro - Main menu");
    xdotool("windowactivate", "--sync", kMenu);
    await sleep(500);
    const kGeo = geometry(kMenu);
    // The fourth of the five exercise buttons in the top part of the menu.
    xdotool("mousemove", "--window", kMenu, "150", String(Math.round(kGeo.height * 0.214)), "click", "1");
    const kWindow = await windowOf("Klavaro - Velocity");
    await sleep(1000);
    xdotool("windowactivate", "--sync", kWindow);
    await sleep(300);
    xdotool("key", "a");
    await sleep(1000);
    const kSize = geometry(kWindow);
    // The exercise's text: below the tool row, above the entry line.
    const kRegion = { x: 8, y: Math.round(kSize.height * 0.052), width: kSize.width - 16, height: Math.round(kSize.height * 0.84) };
    result.klavaroRegion = kRegion;

    // The keys: the sheet's next words, typed correctly in Zendrava; Klavaro gets the same keys.
    const keys: string[] = [];
    let skipped = 0;
    for (let i = at; keys.length < KEYS + BLOCKS * WARM_UP && i < words.length; i++) {
      const s = symsOf(words[i]);
      if (!s) {
        skipped++;
        keys.push("space");
        continue;
      }
      keys.push(...s, "space");
    }
    if (TRACE) {
      const boxes = await app.run(() =>
        [".slab", ".sheet__meta", ".words-view", ".caret", ".hints", ".hands", ".kb", ".bench__foot", ".foot"].map((sel) => {
          const r = document.querySelector(sel)?.getBoundingClientRect();
          return r ? `${sel} ${Math.round(r.left)},${Math.round(r.top)} ${Math.round(r.width)}x${Math.round(r.height)}` : `${sel} none`;
        }),
      );
      traced(`boxes (page coordinates, the window adds ${geometry(zWindow).height - view.inner} px at the top): ${boxes.join("; ")}`);
      await app.run(startTrace);
    }
    const perBlock = Math.ceil(keys.length / BLOCKS);
    const z: number[] = [];
    const k: number[] = [];
    const f: number[] = [];
    let zMissed = 0;
    let kMissed = 0;
    let fMissed = 0;
    let fCpu = 0;
    // Every key's time in the order pressed, the uncounted first keys too, to find the slow ones.
    const blocks: Record<string, number[]>[] = [];
    const keyNames: string[][] = [];
    let webCpu = 0;
    let uiCpu = 0;
    let zKeys = 0;
    for (let b = 0; b < BLOCKS; b++) {
      const block = keys.slice(b * perBlock, (b + 1) * perBlock);
      if (!block.length) break;
      xdotool("windowactivate", "--sync", zWindow);
      await sleep(400);
      const procs = processes(driver);
      const w0 = sumCpu(procs.web);
      const u0 = cpuMs(procs.ui);
      // Traced: what the window redraws during the first block's keys, rectangle by rectangle.
      const damage = TRACE && b === 0 && process.env.ZENDRAVA_DAMAGE ? spawn(process.env.ZENDRAVA_DAMAGE, [zWindow, "5"], { stdio: ["ignore", openSync(TRACE, "a"), "ignore"] }) : null;
      if (STEPS) await app.run(startKeyTimes);
      const { ms: zt, pressed: zp } = pressTimed(zWindow, zRegion, block);
      if (STEPS) stepsOf(`zendrava block ${b}`, block, await app.run(keyTimes), zp, zt);
      damage?.kill();
      webCpu += sumCpu(procs.web) - w0;
      uiCpu += cpuMs(procs.ui) - u0;
      zKeys += block.length;
      xdotool("windowactivate", "--sync", kWindow);
      await sleep(400);
      const kt = pressTimed(kWindow, kRegion, block).ms;
      let ft: number[] = [];
      if (bare) {
        xdotool("windowactivate", "--sync", bare.window);
        await sleep(400);
        const web = bare.web();
        const f0 = sumCpu(web);
        if (STEPS) await bare.page.run(startKeyTimes);
        const timed = pressTimed(bare.window, bare.region, block);
        ft = timed.ms;
        if (STEPS) stepsOf(`bare block ${b}`, block, await bare.page.run(keyTimes), timed.pressed, ft);
        fCpu += sumCpu(web) - f0;
      }
      progress(`block ${b + 1} of ${BLOCKS}`);
      blocks.push({ zendrava: zt, klavaro: kt, bare: ft });
      keyNames.push(block);
      zMissed += counted(zt, z);
      kMissed += counted(kt, k);
      fMissed += counted(ft, f);
    }
    if (TRACE) {
      // The first keys' time lines, each counted from its key's event.
      const trace = await app.run(() => (window as unknown as { __trace: [number, string][] }).__trace);
      let t0 = 0;
      let shown = 0;
      for (const [t, what] of trace) {
        if (what.startsWith("key ") && !what.startsWith("key up")) {
          t0 = t;
          if (++shown > 40) break;
        }
        if (t0) traced(`key trace: ${(t - t0).toFixed(1)} ${what}`);
      }
    }
    result.keys = { zendrava: z, klavaro: k, bare: f, zMissed, kMissed, fMissed, skippedWords: skipped, settleMs: SETTLE_MS, blocks, keyNames };
    result.cpuPerKey = { web: webCpu / zKeys, ui: uiCpu / zKeys, keys: zKeys, ...(bare ? { bareWeb: fCpu / zKeys } : {}) };
  }
}

// ---- 1b. a 25-word test typed at 12 keys a second -------------------------------------------
// The speed the report gives against the pace the keys were sent at, and the time from the last
// key's event to the report on the screen (its first animation frame).
async function pace(app: Session, result: Record<string, unknown>): Promise<void> {
  const GAP_MS = 83;
  const runs: { keys: number; net: number; raw: number; pacedNet: number; pacedRaw: number; reportMs: number }[] = [];
  for (let i = 0; i < PACE_RUNS; i++) {
    await englishWordsTest(app, "words", "25", ORIGIN);
    const words = (await sheetWords(app)).slice(0, 25);
    if (!words.every((w) => /^[a-z]+$/.test(w))) throw new Error(`words the pace run cannot type: ${words.join(" ")}`);
    xdotool("windowactivate", "--sync", await windowOf(TITLE));
    await app.click(".sheet[role=textbox]");
    if (TRACE) await app.run(startTrace);
    await app.run(() => {
      const w = window as unknown as { __last: number; __report: number };
      w.__last = 0;
      w.__report = 0;
      addEventListener("keydown", (e) => void (w.__last = e.timeStamp), true);
      new MutationObserver((_, o) => {
        if (document.querySelector('[aria-label="Test result"]')) {
          o.disconnect();
          requestAnimationFrame(() => void (w.__report = performance.now()));
        }
      }).observe(document.body, { subtree: true, childList: true });
    });
    const text = words.join(" ");
    typePaced(GAP_MS, text);
    await app.waitFor(() => (window as unknown as { __report: number }).__report > 0, 30_000);
    const got = await app.run(() => {
      const w = window as unknown as { __last: number; __report: number };
      const raw = Array.from(document.querySelectorAll(".report .stat")).find((s) => s.querySelector("span")?.textContent === "raw speed");
      return {
        net: Number(document.querySelector(".report__big .big-num b")?.textContent),
        raw: Number(raw?.querySelector("b")?.textContent),
        reportMs: w.__report - w.__last,
      };
    });
    const ms = (text.length - 1) * GAP_MS;
    runs.push({ keys: text.length, ...got, pacedNet: (25 * 60_000) / ms, pacedRaw: (text.length * 12_000) / ms });
    if (TRACE) {
      await sleep(600);
      const trace = await app.run(() => {
        const w = window as unknown as { __last: number; __trace: [number, string][] };
        return w.__trace.filter(([t]) => t >= w.__last - 200).map(([t, what]) => `${(t - w.__last).toFixed(1)} ${what}`);
      });
      for (const line of trace) traced(`trace of run ${i + 1}: ${line}`);
    }
  }
  result.pace = { gapMs: GAP_MS, runs };
  progress("pace measured");
}

/**
 * In the page: a time line of what happens around a test's end (ZENDRAVA_BENCH_TRACE=1): key
 * events, the body's typing attributes, database transactions and their requests, animation
 * frames, and the report's arrival; each entry is [performance.now(), what].
 */
function startTrace(): void {
  const w = window as unknown as { __trace: [number, string][] };
  const log = (what: string) => w.__trace.push([performance.now(), what]);
  w.__trace = [];
  addEventListener("keydown", (e) => log(`key ${e.code} (handled ${(performance.now() - e.timeStamp).toFixed(1)} ms after its stamp)`), true);
  addEventListener("keyup", (e) => log(`key up ${e.code} (${(performance.now() - e.timeStamp).toFixed(1)} ms after its event)`), true);
  new MutationObserver((list) => {
    for (const m of list) if (m.attributeName) log(`body ${m.attributeName} ${document.body.hasAttribute(m.attributeName) ? "set" : "removed"}`);
  }).observe(document.body, { attributes: true, attributeFilter: ["data-typing", "data-testing"] });
  new MutationObserver((_, o) => {
    if (document.querySelector('[aria-label="Test result"]')) {
      log("report in the page");
      o.disconnect();
    }
  }).observe(document.body, { subtree: true, childList: true });
  addEventListener("scroll", () => log(`scrolled to ${scrollY}`), { passive: true });
  const tx = IDBDatabase.prototype.transaction;
  let n = 0;
  IDBDatabase.prototype.transaction = function (this: IDBDatabase, ...args: Parameters<IDBDatabase["transaction"]>) {
    const t = tx.apply(this, args);
    const id = ++n;
    const names = Array.isArray(args[0]) ? args[0].join("+") : String(args[0]);
    log(`tx ${id} ${args[1] ?? "readonly"} ${names}`);
    t.addEventListener("complete", () => log(`tx ${id} complete`));
    t.addEventListener("abort", () => log(`tx ${id} abort`));
    return t;
  } as IDBDatabase["transaction"];
  for (const [proto, names] of [
    [IDBObjectStore.prototype, ["get", "getAll", "add", "put", "count", "openCursor"]],
    [IDBIndex.prototype, ["get", "getAll", "count", "openCursor", "openKeyCursor", "getAllKeys"]],
  ] as const) {
    for (const name of names) {
      const rec = proto as unknown as Record<string, (...a: unknown[]) => IDBRequest>;
      const orig = rec[name];
      rec[name] = function (this: IDBObjectStore | IDBIndex, ...a: unknown[]) {
        const r = orig.apply(this, a);
        const what = `${this.name}.${name}`;
        r.addEventListener("success", () => log(`  ${what} done`));
        return r;
      };
    }
  }
  let last = performance.now();
  const frame = (t: number) => {
    log(`frame (${(t - last).toFixed(0)} ms after the one before)`);
    last = t;
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}

// ---- 2. idle ---------------------------------------------------------------------------------
async function idle(driver: Driver, app: Session, result: Record<string, unknown>): Promise<void> {
  {
    const idle: Record<string, { web: number; ui: number }> = {};
    xdotool("windowactivate", "--sync", await windowOf(TITLE));
    // The home and practice pages, and a short page whose footer band is in the window from the start.
    for (const page of IDLE_PAGES) {
      await app.navigate(ORIGIN + page);
      await app.waitFor(() => document.readyState === "complete" && !!document.querySelector(".chip-profile"), 20_000);
      if (EXTRA_CSS) await addStyle(app, EXTRA_CSS);
      await sleep(3000);
      const procs = processes(driver);
      const w0 = sumCpu(procs.web);
      const u0 = cpuMs(procs.ui);
      const t0 = performance.now();
      await sleep(IDLE_S * 1000);
      const s = performance.now() - t0;
      idle[page] = { web: ((sumCpu(procs.web) - w0) / s) * 100, ui: ((cpuMs(procs.ui) - u0) / s) * 100 };
    }
    result.idle = { seconds: IDLE_S, ...idle };
    progress("idle measured");
  }
}

// ---- 3. start-up -----------------------------------------------------------------------------
// The peers: Zendrava, the bare window's one-line page, and (with ZENDRAVA_FLOOR_DIR, the export
// of scripts/bench/tools/floor.sh) the same bare window serving a minimal page of the site's own
// architecture, its write made directly ("next") or through Dexie ("next+dexie").
const FLOOR_DIR = process.env.ZENDRAVA_FLOOR_DIR ?? "";
// To try a change of the export without rebuilding the shell, ZENDRAVA_STARTUP_DIRS adds peers
// that the bare window serves from a folder ("name=PATH,name=PATH"); ZENDRAVA_STARTUP_PEERS keeps
// only the named peers (the bare window always runs: the ratios are taken against it).
const STARTUP_PEERS: Record<string, string[] | null> = Object.fromEntries(
  Object.entries({
    zendrava: null,
    bare: [],
    ...(FLOOR_DIR ? { next: [`--dir=${FLOOR_DIR}`], "next+dexie": [`--dir=${FLOOR_DIR}`, "--url=bare://localhost/dexie"] } : {}),
    ...Object.fromEntries(
      (process.env.ZENDRAVA_STARTUP_DIRS ?? "")
        .split(",")
        .filter(Boolean)
        .map((peer) => [peer.slice(0, peer.indexOf("=")), [`--dir=${peer.slice(peer.indexOf("=") + 1)}`]]),
    ),
  }).filter(([name]) => name === "bare" || !process.env.ZENDRAVA_STARTUP_PEERS || process.env.ZENDRAVA_STARTUP_PEERS.split(",").includes(name)),
);
/** One start of a peer: from the session request to the page's time origin, first paint, the end of its scripts (load event) and ready. */
interface StartTimes {
  paint: number[];
  ready: number[];
  origin: number[];
  loaded: number[];
}

async function startupTimes() {
  const startup: Record<string, StartTimes> = {};
  for (const which of Object.keys(STARTUP_PEERS)) startup[which] = { paint: [], ready: [], origin: [], loaded: [] };
  for (let i = 0; i < STARTUP_RUNS; i++) {
    for (const [which, args] of Object.entries(STARTUP_PEERS)) {
      const d = await Driver.start(makeProfile());
      try {
        const spawned = performance.timeOrigin + performance.now();
        let app: Session;
        if (args === null) app = await d.open();
        else {
          const v = await d.request<{ sessionId: string }>("POST", "/session", {
            capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary: bareWindow, args } } },
          });
          app = new Session(d, v.sessionId);
        }
        await app.waitFor(() => performance.getEntriesByName("zendrava:ready").length > 0, 20_000);
        const page = await app.run(() => {
          const nav = performance.getEntriesByType("navigation")[0] as PerformanceNavigationTiming | undefined;
          return {
            origin: performance.timeOrigin,
            ready: performance.getEntriesByName("zendrava:ready")[0].startTime,
            paint: performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? NaN,
            loaded: nav?.loadEventStart ?? NaN,
          };
        });
        const t = startup[which];
        t.ready.push(page.origin + page.ready - spawned);
        t.paint.push(page.origin + page.paint - spawned);
        t.origin.push(page.origin - spawned);
        t.loaded.push(page.origin + page.loaded - spawned);
        if (TRACE) {
          // A probe page of an experiment (ZENDRAVA_STARTUP_DIRS) may leave its own timeline.
          await app.waitFor(() => !("__startupTrace" in window) || (window as unknown as { __startupTrace: { done: boolean } }).__startupTrace.done, 20_000);
          const probe = await app.run(() => (window as unknown as { __startupTrace?: unknown }).__startupTrace ?? null);
          // The bare window's answers (BARE_WINDOW_LOG=1), on the page's clock.
          const answers = [...d.console.matchAll(/bare-window answers ([\d.]+) (\S+)/g)].map((m) => [Math.round(Number(m[1]) - page.origin), m[2].replace(/^.*\//, "")]);
          traced(`startup ${which} ${JSON.stringify({ ...page, origin: Math.round(page.origin - spawned), probe, answers })}`);
        }
        await app.close();
      } finally {
        await d.stop();
        d.profile.remove();
      }
    }
  }
  progress("start-up measured");
  return startup;
}
