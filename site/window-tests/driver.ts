// A small WebDriver client for the real desktop window: starts WebKitWebDriver, opens the
// automation build of the shell in a profile of its own (data, cache, config, Downloads in a
// temporary folder), and speaks plain W3C WebDriver over HTTP.
import { spawn, type ChildProcess } from "node:child_process";
import { request as httpRequest } from "node:http";
import { chmodSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { afterAll, beforeAll } from "vitest";

const repoRoot = fileURLToPath(new URL("../..", import.meta.url));

/** The automation build of the shell; ZENDRAVA_AUTOMATION_BINARY overrides it. */
export const automationBinary =
  process.env.ZENDRAVA_AUTOMATION_BINARY ?? path.join(repoRoot, "build", "shell", "zendrava-automation");

/** The shipped build of the shell (no automation), for a launch of its own beside a session. */
export const shippedBinary = path.join(path.dirname(automationBinary), "zendrava");

export const APP_ORIGIN = "zendrava://localhost";

/** WebDriver's key values for keys that have no character of their own. */
export const Keys = {
  Shift: "\uE008",
  Control: "\uE009",
  Alt: "\uE00A",
  Enter: "\uE007",
  Backspace: "\uE003",
  Escape: "\uE00C",
  Tab: "\uE004",
  F10: "\uE03A",
} as const;

/** A temporary home for one learner: what the app keeps between runs lives under it. */
export interface Profile {
  root: string;
  dataHome: string;
  downloads: string;
  env: NodeJS.ProcessEnv;
  /** Addresses handed to the system's browser (a stand-in handler records them). */
  openedLinks(): string[];
  remove(): void;
}

export function makeProfile(): Profile {
  const root = mkdtempSync(path.join(tmpdir(), "zendrava-window-"));
  const dir = (name: string) => {
    const p = path.join(root, name);
    mkdirSync(p, { recursive: true });
    return p;
  };
  const home = dir("home");
  const dataHome = dir("data");
  const configHome = dir("config");
  const downloads = dir("home/Downloads");
  // GLib finds the Downloads folder through user-dirs.dirs, as on a learner's desktop.
  writeFileSync(path.join(configHome, "user-dirs.dirs"), `XDG_DOWNLOAD_DIR="${downloads}"\n`);
  // The default browser of this profile only records what it is asked to open.
  const linksFile = path.join(root, "opened-links");
  const browser = path.join(root, "browser.sh");
  writeFileSync(browser, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${linksFile}'\n`);
  chmodSync(browser, 0o755);
  writeFileSync(
    path.join(dir("data/applications"), "zendrava-test-browser.desktop"),
    `[Desktop Entry]\nType=Application\nName=Test browser\nExec=${browser} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n`,
  );
  writeFileSync(
    path.join(configHome, "mimeapps.list"),
    "[Default Applications]\nx-scheme-handler/http=zendrava-test-browser.desktop\nx-scheme-handler/https=zendrava-test-browser.desktop\n",
  );
  const env: NodeJS.ProcessEnv = {
    ...process.env,
    HOME: home,
    XDG_DATA_HOME: dataHome,
    XDG_CACHE_HOME: dir("cache"),
    XDG_CONFIG_HOME: configHome,
  };
  const openedLinks = () =>
    existsSync(linksFile) ? readFileSync(linksFile, "utf8").split("\n").filter(Boolean) : [];
  return {
    root,
    dataHome,
    downloads,
    env,
    openedLinks,
    // A process that is just ending may still write its caches: retry until the folder is empty.
    remove: () => rmSync(root, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 }),
  };
}

async function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const address = server.address();
      server.close(() => (typeof address === "object" && address ? resolve(address.port) : reject(new Error("no port"))));
    });
  });
}

// One connection per request: WebKitWebDriver closes idle connections that fetch() would reuse.
// A request that gets no answer in a minute fails rather than hanging the test.
function send(url: string, method: string, body?: unknown): Promise<{ status: number; body: string }> {
  const payload = body === undefined ? undefined : JSON.stringify(body);
  return new Promise((resolve, reject) => {
    const req = httpRequest(
      url,
      {
        method,
        agent: false,
        headers: payload === undefined ? {} : { "Content-Type": "application/json", "Content-Length": Buffer.byteLength(payload) },
      },
      (res) => {
        let text = "";
        res.setEncoding("utf8");
        res.on("data", (d: string) => (text += d));
        res.on("end", () => resolve({ status: res.statusCode ?? 0, body: text }));
        res.on("error", reject);
      },
    );
    req.on("error", reject);
    req.setTimeout(60_000, () => req.destroy(new Error(`no answer to ${method} ${url}`)));
    if (payload !== undefined) req.write(payload);
    req.end();
  });
}

/** The processes a process has started, theirs among them (a shell's web, network and GPU processes). */
export function descendants(pid: number): number[] {
  let children: number[] = [];
  try {
    for (const task of readdirSync(`/proc/${pid}/task`))
      children.push(...readFileSync(`/proc/${pid}/task/${task}/children`, "utf8").split(/\s+/).filter(Boolean).map(Number));
  } catch {
    // the process has ended
  }
  children = [...new Set(children)];
  return children.flatMap((c) => [c, ...descendants(c)]);
}

// So that the next window starts on an empty screen and the profile folder can be removed.
export async function waitForExit(pids: number[], timeoutMs = 10_000): Promise<void> {
  const end = Date.now() + timeoutMs;
  while (pids.some(running) && Date.now() < end) await sleep(50);
}

// A process that has ended but is not yet reaped (a killed web process) writes nothing more.
function running(pid: number): boolean {
  try {
    return readFileSync(`/proc/${pid}/stat`, "utf8").replace(/^.*\) /s, "")[0] !== "Z";
  } catch {
    return false;
  }
}

const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

export class WebDriverError extends Error {
  constructor(
    readonly error: string,
    message: string,
  ) {
    super(`${error}: ${message}`);
  }
}

/**
 * One WebKitWebDriver process; every session it opens runs the shell with the profile's
 * environment. Attached (Driver.attach), the test starts one shell itself and every session
 * drives that same running shell.
 */
export class Driver {
  private constructor(
    private readonly process: ChildProcess,
    readonly url: string,
    readonly profile: Profile,
    private readonly app?: ChildProcess,
  ) {}

  /** The driver's and the app's error output, the page's console among it ("… CONSOLE ERROR …"). */
  console = "";

  /** Page console lines written after `from` (a length of `console` taken earlier). */
  consoleSince(from: number): string[] {
    return this.console
      .slice(from)
      .split("\n")
      .filter((l) => / CONSOLE [A-Z]+ /.test(l));
  }

  static async start(profile: Profile = makeProfile()): Promise<Driver> {
    const port = await freePort();
    const child = spawn("WebKitWebDriver", [`--port=${port}`], { env: profile.env, stdio: ["ignore", "ignore", "pipe"] });
    const driver = new Driver(child, `http://127.0.0.1:${port}`, profile);
    // The app inherits the driver's error stream; the automation build writes the page's console there.
    child.stderr?.on("data", (d) => (driver.console += String(d)));
    return driver.ready();
  }

  /**
   * Starts the shell itself (its automation build, with WebKit's inspector server on a port of
   * its own) and a WebKitWebDriver that drives it. A session ends when the page's web process
   * dies; here a new one can be opened on the same running shell afterwards.
   */
  static async attach(profile: Profile = makeProfile()): Promise<Driver> {
    const inspector = await freePort();
    const app = spawn(automationBinary, [], {
      env: { ...profile.env, WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspector}` },
      stdio: ["ignore", "ignore", "pipe"],
    });
    const port = await freePort();
    // A new session replaces one that a dead page process left behind.
    const child = spawn("WebKitWebDriver", [`--port=${port}`, `--target=127.0.0.1:${inspector}`, "--replace-on-new-session"], {
      env: profile.env,
      stdio: ["ignore", "ignore", "pipe"],
    });
    const driver = new Driver(child, `http://127.0.0.1:${port}`, profile, app);
    for (const output of [app.stderr, child.stderr]) output?.on("data", (d) => (driver.console += String(d)));
    return driver.ready();
  }

  private async ready(): Promise<Driver> {
    const child = this.process;
    const stderr = () => this.console;
    for (let i = 0; i < 100; i++) {
      if (child.exitCode !== null) throw new Error(`WebKitWebDriver ended: ${stderr()}`);
      try {
        const r = await send(`${this.url}/status`, "GET");
        if (r.status === 200) return this;
      } catch {
        // not listening yet
      }
      await sleep(50);
    }
    child.kill();
    throw new Error(`WebKitWebDriver did not start: ${stderr()}`);
  }

  async request<T = unknown>(method: string, route: string, body?: unknown): Promise<T> {
    const r = await send(`${this.url}${route}`, method, body);
    const json = JSON.parse(r.body || "{}") as { value: T & { error?: string; message?: string } };
    if (r.status >= 400 || (json.value && typeof json.value === "object" && "error" in json.value && json.value.error)) {
      throw new WebDriverError(json.value?.error ?? String(r.status), json.value?.message ?? "");
    }
    return json.value;
  }

  /**
   * Starts the shell and waits until its home page has loaded; attached, opens a session on
   * the running shell (retrying while it starts) and waits until its page has loaded. Unless
   * `welcome` is asked for, the learner has met the welcome dialog before: it is marked done and
   * closed if it opened.
   */
  async open(options: { welcome?: boolean } = {}): Promise<Session> {
    const capabilities = this.app
      ? { alwaysMatch: {} }
      : { alwaysMatch: { "webkitgtk:browserOptions": { binary: automationBinary, args: [] } } };
    let value: { sessionId: string } | undefined;
    for (const end = Date.now() + 15_000; !value; ) {
      try {
        value = await this.request<{ sessionId: string }>("POST", "/session", { capabilities });
      } catch (e) {
        if (!this.app || Date.now() > end) throw e;
        await sleep(200); // the shell's inspector server is not listening yet
      }
    }
    const session = new Session(this, value.sessionId);
    await session.waitFor(() => document.readyState === "complete" && location.origin === "zendrava://localhost");
    if (!options.welcome)
      await session.run(() => {
        localStorage.setItem("zv:onboarded", "1");
        document.querySelector<HTMLDialogElement>("dialog.onboard")?.close();
      });
    return session;
  }

  /** Ends the driver and any app process it left running (a failed test may skip close()). */
  async stop(): Promise<void> {
    // The app and its web, network and GPU processes: all of them write into the profile.
    const tree = this.appProcesses();
    this.process.kill();
    await new Promise((r) => (this.process.exitCode !== null ? r(null) : this.process.once("exit", r)));
    for (const pid of tree) {
      try {
        process.kill(pid, "SIGTERM");
      } catch {
        // it ended with its session
      }
    }
    await waitForExit(tree);
  }

  /** Whether the test started the shell itself (Driver.attach). */
  get attached(): boolean {
    return this.app !== undefined;
  }

  /** The app process this driver started and the web, network and GPU processes under it. */
  appProcesses(): number[] {
    if (this.app) return this.app.exitCode === null && this.app.pid ? [this.app.pid, ...descendants(this.app.pid)] : [];
    return descendants(this.process.pid ?? 0);
  }

  /** Those of the app's processes whose command name starts with `name` ("WebKitWebProc"). */
  appProcessesNamed(name: string): number[] {
    return this.appProcesses().filter((pid) => {
      try {
        return readFileSync(`/proc/${pid}/comm`, "utf8").startsWith(name);
      } catch {
        return false; // it has ended
      }
    });
  }

}

/** What a test file works with: its own profile's driver and, unless it opens its own, the window. */
export interface WindowUnderTest {
  readonly driver: Driver;
  /** The window opened before the file's first test (absent with `{ open: false }`). */
  readonly app: Session;
}

/**
 * The set-up of one window-test file, called once at its top: starts WebKitWebDriver on a
 * fresh profile before the first test, opens the window unless `open` is false (for files that
 * open and close sessions themselves), and afterwards closes the window, stops the driver with
 * every process it started and removes the profile. With `attach`, the shell is started by the
 * test itself (Driver.attach), so sessions can be opened on it again.
 */
export function setUpWindow(options: { open?: boolean; attach?: boolean } = {}): WindowUnderTest {
  const open = options.open ?? true;
  let driver: Driver | undefined;
  let app: Session | undefined;
  beforeAll(async () => {
    driver = await (options.attach ? Driver.attach() : Driver.start());
    if (open) app = await driver.open();
  });
  afterAll(async () => {
    await app?.close().catch(() => {});
    await driver?.stop();
    driver?.profile.remove();
  });
  return {
    get driver() {
      if (!driver) throw new Error("the window driver starts before the first test; use it inside a test");
      return driver;
    },
    get app() {
      if (!open) throw new Error("this file opens its own sessions (setUpWindow({ open: false }))");
      if (!app) throw new Error("the window opens before the first test; use it inside a test");
      return app;
    },
  };
}

/**
 * Everything the "zendrava" database keeps and the active profile, read in the page with plain
 * IndexedDB so the app's own code is not the judge. Pass it to Session.run.
 */
export function readStore() {
  return new Promise<unknown>((resolve, reject) => {
    const open = indexedDB.open("zendrava");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const idb = open.result;
      const names = ["profiles", "results", "keystats"];
      const tx = idb.transaction(names, "readonly");
      const out: Record<string, unknown> = { active: localStorage.getItem("zv:activeProfile") };
      for (const name of names) {
        const all = tx.objectStore(name).getAll();
        all.onsuccess = () => (out[name] = all.result);
      }
      tx.oncomplete = () => {
        idb.close();
        resolve(out);
      };
      tx.onerror = () => reject(tx.error);
    };
  });
}

export interface Rect {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** One run of the shell under automation. */
export class Session {
  constructor(
    private readonly driver: Driver,
    readonly id: string,
  ) {}

  private call<T>(method: string, route: string, body?: unknown): Promise<T> {
    return this.driver.request<T>(method, `/session/${this.id}${route}`, body);
  }

  /** Runs a function in the page; its arguments and result travel as JSON. */
  run<T, A extends unknown[]>(fn: (...args: A) => T | Promise<T>, ...args: A): Promise<Awaited<T>> {
    // An async wrapper so a returned promise is awaited in the page.
    const script = `return (async (...a) => (${fn.toString()})(...a))(...arguments);`;
    return this.call("POST", "/execute/sync", { script, args });
  }

  /** Polls a condition in the page until it holds (or fails after `timeoutMs`). */
  async waitFor<A extends unknown[]>(fn: (...args: A) => unknown, timeoutMs = 10_000, ...args: A): Promise<void> {
    const end = Date.now() + timeoutMs;
    let last: unknown;
    for (;;) {
      try {
        if (await this.run(fn, ...args)) return;
      } catch (e) {
        last = e; // the page may be between documents
      }
      if (Date.now() > end) throw new Error(`timed out waiting for ${fn.toString()}${last ? `: ${String(last)}` : ""}`);
      await sleep(100);
    }
  }

  navigate(url: string): Promise<null> {
    return this.call("POST", "/url", { url: url.startsWith("/") ? APP_ORIGIN + url : url });
  }

  url(): Promise<string> {
    return this.call("GET", "/url");
  }

  title(): Promise<string> {
    return this.call("GET", "/title");
  }

  windowRect(): Promise<Rect> {
    return this.call("GET", "/window/rect");
  }

  setWindowRect(rect: Partial<Rect>): Promise<Rect> {
    return this.call("POST", "/window/rect", rect);
  }

  windowHandles(): Promise<string[]> {
    return this.call("GET", "/window/handles");
  }

  /** A PNG of the page as the learner sees it. */
  async screenshot(): Promise<Buffer> {
    return Buffer.from(await this.call<string>("GET", "/screenshot"), "base64");
  }

  /** Clicks the first element matching the selector, as a mouse would. */
  async click(selector: string): Promise<void> {
    const found = await this.call<Record<string, string>>("POST", "/element", { using: "css selector", value: selector });
    const element = Object.values(found)[0];
    await this.call("POST", `/element/${element}/click`, {});
  }

  /** Hands a file to the file input matching the selector, as choosing it in the open panel does. */
  async chooseFile(selector: string, file: string): Promise<void> {
    const found = await this.call<Record<string, string>>("POST", "/element", { using: "css selector", value: selector });
    const element = Object.values(found)[0];
    await this.call("POST", `/element/${element}/value`, { text: file });
  }

  /**
   * Presses keys as a learner does. Each entry is one chord: "f", "Shift+D", "Control+c",
   * "Alt+d", "Space", "Enter", "Backspace", "F10". Modifiers go down first and up last.
   */
  async press(...chords: string[]): Promise<void> {
    const actions: { type: "keyDown" | "keyUp"; value: string }[] = [];
    for (const chord of chords) {
      const parts = chord === "+" ? ["+"] : chord.split("+");
      const keys = parts.map((p) => keyValue(p));
      for (const k of keys) actions.push({ type: "keyDown", value: k });
      for (const k of [...keys].reverse()) actions.push({ type: "keyUp", value: k });
    }
    await this.call("POST", "/actions", { actions: [{ type: "key", id: "keyboard", actions }] });
    await this.call("DELETE", "/actions");
  }

  /** Resolves once WebDriver has ended this session by itself (it does when the page's process dies). */
  async ended(timeoutMs = 30_000): Promise<void> {
    for (const end = Date.now() + timeoutMs; Date.now() < end; await sleep(100)) {
      try {
        await this.url();
      } catch (e) {
        if (e instanceof WebDriverError && e.error === "invalid session id") return;
      }
    }
    throw new Error(`session ${this.id} did not end`);
  }

  /** Ends the run: the shell quits, and this waits until its processes have ended (attached: the session only). */
  async close(): Promise<void> {
    const tree = this.driver.appProcesses();
    await this.call("DELETE", "");
    // An attached shell outlives its sessions; Driver.stop() ends it.
    if (!this.driver.attached) await waitForExit(tree);
  }
}

function keyValue(name: string): string {
  if (name in Keys) return Keys[name as keyof typeof Keys];
  if (name === "Space") return " ";
  if (/^Key[A-Z]$/.test(name)) return name.slice(3).toLowerCase();
  if (/^Digit[0-9]$/.test(name)) return name.slice(5);
  if ([...name].length === 1) return name;
  throw new Error(`unknown key ${name}`);
}
