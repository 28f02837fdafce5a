// The real desktop window: geometry, what the home page loads under the security policy, the
// frozen prototype, payload types, keys that must reach the page, and the one-window rule.
import { execFileSync } from "node:child_process";
import { describe, expect, test } from "vitest";
import { setUpWindow } from "./driver";

const win = setUpWindow();

describe("window main", () => {
  test("opens at 1280 by 820, centred on the screen, titled Zendrava", async () => {
    const rect = await win.app.windowRect();
    const screen = await win.app.run(() => ({ width: window.screen.width, height: window.screen.height }));
    expect({ width: rect.width, height: rect.height }).toEqual({ width: 1280, height: 820 });
    expect(rect.x).toBe(Math.round((screen.width - 1280) / 2));
    expect(rect.y).toBe(Math.round((screen.height - 820) / 2));
    // The menu bar is part of the window: the page gets what is left below it.
    const inner = await win.app.run(() => ({ w: window.innerWidth, h: window.innerHeight }));
    expect(inner.w).toBe(1280);
    expect(inner.h).toBeLessThan(820);
    expect(inner.h).toBeGreaterThan(760);
    // The X server's own view of the top-level window: its title stays the product name
    // whatever the page's document title says.
    const tree = execFileSync("xwininfo", ["-root", "-tree"], { encoding: "utf8" });
    const line = tree.split("\n").find((l) => l.includes(` 1280x820+${rect.x}+${rect.y} `));
    expect(line).toMatch(/^\s*0x[0-9a-f]+ "Zendrava": \(/);
  });

  test("cannot be made smaller than 960 by 640 and has no maximum", async () => {
    const small = await win.app.setWindowRect({ width: 400, height: 300 });
    expect({ width: small.width, height: small.height }).toEqual({ width: 960, height: 640 });
    const large = await win.app.setWindowRect({ width: 1700, height: 1000 });
    expect({ width: large.width, height: large.height }).toEqual({ width: 1700, height: 1000 });
    await win.app.setWindowRect({ width: 1280, height: 820 });
  });
});

describe("home page on the app scheme", () => {
  test("loads from zendrava://localhost with every script running and no policy violation", async () => {
    await win.app.navigate("/");
    expect(await win.app.url()).toBe("zendrava://localhost/");
    // React hydrates the document only when every chunk script and the inline payload scripts ran.
    await win.app.waitFor(() => Object.keys(document).some((k) => k.startsWith("__reactContainer")));
    const ran = await win.app.run(() => ({
      chunks: document.querySelectorAll("script[src]:not([nomodule])").length,
      bundler: "TURBOPACK" in globalThis,
      payload: Array.isArray((self as unknown as { __next_f?: unknown }).__next_f),
    }));
    expect(ran.chunks).toBeGreaterThan(0);
    expect(ran).toMatchObject({ bundler: true, payload: true });
    // Client-side navigation afterwards stays clean too.
    const violations = await win.app.run(async () => {
      const seen: string[] = [];
      document.addEventListener("securitypolicyviolation", (e) => seen.push(`${e.violatedDirective} ${e.blockedURI}`));
      await fetch("/index.txt?_rsc=check");
      await new Promise((r) => setTimeout(r, 300));
      return seen;
    });
    expect(violations).toEqual([]);
    // The console of both loads (at start and now) holds no refusal of the policy either.
    expect(win.driver.consoleSince(0).filter((l) => /Refused|Content Security Policy/i.test(l))).toEqual([]);
  });

  test("blocks an inline script that is not in the page's hash list", async () => {
    const mark = win.driver.console.length;
    const outcome = await win.app.run(async () => {
      const seen: string[] = [];
      document.addEventListener("securitypolicyviolation", (e) => seen.push(e.violatedDirective));
      const script = document.createElement("script");
      script.textContent = "window.__injectedRan = true;";
      document.head.append(script);
      await new Promise((r) => setTimeout(r, 300));
      return { ran: (window as unknown as { __injectedRan?: boolean }).__injectedRan === true, seen };
    });
    expect(outcome.ran).toBe(false);
    expect(outcome.seen.some((d) => d.startsWith("script-src"))).toBe(true);
    // …and the refusal reaches the console that the previous test found clean.
    expect(win.driver.consoleSince(mark).some((l) => /Refused to execute a script/.test(l))).toBe(true);
  });

  test("page script can reach no loopback server: connect-src names no HTTP origin", async () => {
    const blocked = await win.app.run(async () => {
      const seen: string[] = [];
      document.addEventListener("securitypolicyviolation", (e) => seen.push(`${e.violatedDirective} ${e.blockedURI}`));
      for (const url of ["http://ipc.localhost/", "http://127.0.0.1/", "http://localhost:3000/"])
        await fetch(url).catch(() => undefined);
      await new Promise((r) => setTimeout(r, 200));
      return seen;
    });
    expect(blocked).toEqual([
      "connect-src http://ipc.localhost/",
      "connect-src http://127.0.0.1/",
      "connect-src http://localhost:3000/",
    ]);
  });

  test("freezes Object.prototype before the page's scripts, so no script can change it", async () => {
    const outcome = await win.app.run(() => {
      const strictWrite = () => {
        "use strict";
        (Object.prototype as Record<string, unknown>).polluted = 1;
      };
      let threw = false;
      try {
        strictWrite();
      } catch (e) {
        threw = e instanceof TypeError;
      }
      return {
        frozen: Object.isFrozen(Object.prototype),
        threw,
        // Harmless probes: on a prototype left open they would succeed without breaking the page.
        set: Reflect.set(Object.prototype, "pollutedBySet", 2),
        defined: Reflect.defineProperty(Object.prototype, "pollutedByDefine", { value: 3 }),
        toStringLocked: (() => {
          const d = Object.getOwnPropertyDescriptor(Object.prototype, "toString");
          return d?.writable === false && d.configurable === false;
        })(),
        polluted: "polluted" in {},
        toStringType: typeof Object.prototype.toString,
      };
    });
    expect(outcome).toEqual({
      frozen: true,
      threw: true,
      set: false,
      defined: false,
      toStringLocked: true,
      polluted: false,
      toStringType: "function",
    });
  });

  test("a wrong word typed into the home demo is drawn with its wavy underline", async () => {
    await win.app.navigate("/");
    await win.app.waitFor(() => !!document.querySelector(".hero__demo .w"));
    await win.app.click(".hero__demo");
    // Lesson 1 opens only the home row, so a Q in the first word is wrong whatever the word is.
    await win.app.press("q", "Space");
    await win.app.waitFor(() => !!document.querySelector(".hero__demo .w--wrong"));
    const drawn = await win.app.run(() => {
      const decoration = (el: Element) => {
        const cs = getComputedStyle(el);
        return `${cs.textDecorationLine} ${cs.textDecorationStyle}`;
      };
      // The report's marks of a wrong or missed word, as this engine computes them.
      const marks = ["t-word--wrong", "exam-word--missed"].map((cls) => {
        const el = document.createElement("span");
        el.className = cls;
        document.body.append(el);
        const seen = decoration(el);
        el.remove();
        return seen;
      });
      return [decoration(document.querySelector(".hero__demo .w--wrong")!), ...marks];
    });
    expect(drawn).toEqual(["underline wavy", "underline wavy", "underline dotted"]);
  });

  test("answers a route's navigation payload as text/plain and a missing one as the home page", async () => {
    const types = await win.app.run(async () => {
      const typeOf = async (url: string) => (await fetch(url)).headers.get("content-type");
      return { payload: await typeOf("/index.txt?_rsc=abc"), missing: await typeOf("/no-such-route/index.txt") };
    });
    expect(types.payload).toMatch(/^text\/plain/);
    expect(types.missing).toMatch(/^text\/html/);
  });
});

describe("IPC bridge", () => {
  type Bridge = { invoke(cmd: string, args?: unknown): Promise<unknown> };

  test("refuses every call: a command outside the capability, an allowed one with no handler, a wrong key", async () => {
    await win.app.navigate("/"); // a fresh bridge: its call ids start again at 1
    const outcome = await win.app.run(async () => {
      const bridge = (window as unknown as { __ZENDRAVA_IPC__: Bridge }).__ZENDRAVA_IPC__;
      const refusal = (p: Promise<unknown>) =>
        p.then(
          () => "answered",
          (e: unknown) => String(e instanceof Error ? e.message : e),
        );
      const outside = await refusal(bridge.invoke("shell:execute", { program: "sh" }));
      const allowed = await refusal(bridge.invoke("window:title"));
      // A message that the page posts with a key of its own. The shell answers messages in
      // order, so the answer for each forged id reaches the bridge's next call.
      const handler = (window as unknown as { webkit: { messageHandlers: { ipc: { postMessage(m: unknown): void } } } })
        .webkit.messageHandlers.ipc;
      for (let id = 1; id <= 20; id++) handler.postMessage({ cmd: "window:title", args: {}, key: "A".repeat(20), id });
      const forged = await refusal(bridge.invoke("window:title"));
      return { outside, allowed, forged, bridgeFrozen: Object.isFrozen(bridge) };
    });
    expect(outcome.outside).toMatch(/not allowed/);
    expect(outcome.allowed).toMatch(/not found/);
    expect(outcome.forged).toMatch(/invalid invoke key/);
    expect(outcome.bridgeFrozen).toBe(true);
    // Refusals name the command, never a key.
    for (const text of [outcome.outside, outcome.allowed, outcome.forged]) expect(text).not.toMatch(/[0-9a-zA-Z.\-:+=^!/*?&<>()[\]{}@%$#]{20}/);
  });
});

describe("keys belong to the page", () => {
  test("Ctrl chords, Alt chords and F10 reach the page and the menu bar never takes the focus", async () => {
    await win.app.run(() => {
      const log: string[] = [];
      (window as unknown as { __keys: string[] }).__keys = log;
      window.addEventListener(
        "keydown",
        (e) => {
          log.push([e.ctrlKey && "Ctrl", e.altKey && "Alt", e.shiftKey && "Shift", e.code].filter(Boolean).join("+"));
          e.preventDefault();
        },
        true,
      );
    });
    await win.app.press("Control+c", "Control+v", "Control+x", "Control+a", "Control+z", "Alt+d", "Alt+Shift+D", "F10", "KeyF");
    const keys = await win.app.run(() => (window as unknown as { __keys: string[] }).__keys.filter((k) => !/^(Ctrl\+|Alt\+|Shift\+)*(Control|Alt|Shift)(Left|Right)$/.test(k)));
    expect(keys).toEqual([
      "Ctrl+KeyC",
      "Ctrl+KeyV",
      "Ctrl+KeyX",
      "Ctrl+KeyA",
      "Ctrl+KeyZ",
      "Alt+KeyD",
      "Alt+Shift+KeyD",
      "F10",
      "KeyF",
    ]);
  });
});

describe("one window only", () => {
  test("a target=_blank web link opens no window and goes to the system's browser", async () => {
    await win.app.run(() => {
      const link = document.createElement("a");
      link.href = "https://rssb.rajasthan.gov.in/";
      link.target = "_blank";
      link.id = "outside-link";
      link.textContent = "exam source";
      document.body.prepend(link);
    });
    await win.app.click("#outside-link");
    const deadline = Date.now() + 5000;
    while (win.driver.profile.openedLinks().length === 0 && Date.now() < deadline) await new Promise((r) => setTimeout(r, 100));
    expect(win.driver.profile.openedLinks()).toEqual(["https://rssb.rajasthan.gov.in/"]);
    expect(await win.app.windowHandles()).toHaveLength(1);
    expect(await win.app.url()).toBe("zendrava://localhost/");
  });

  test("a script's window.open and a _blank app link give nothing and leave the page as it was", async () => {
    const opened = await win.app.run(() => window.open("/practice") === null && window.open("https://example.com/") === null);
    expect(opened).toBe(true);
    await win.app.run(() => {
      const link = document.createElement("a");
      link.href = "/practice";
      link.target = "_blank";
      link.id = "app-blank-link";
      link.textContent = "practice";
      document.body.prepend(link);
    });
    await win.app.click("#app-blank-link");
    await new Promise((r) => setTimeout(r, 500));
    expect(await win.app.windowHandles()).toHaveLength(1);
    expect(await win.app.url()).toBe("zendrava://localhost/");
    expect(win.driver.profile.openedLinks()).toEqual(["https://rssb.rajasthan.gov.in/"]);
  });

  test("the page cannot navigate itself away from the app origin", async () => {
    await win.app.run(() => {
      location.href = "https://example.com/";
    });
    await new Promise((r) => setTimeout(r, 500));
    expect(await win.app.url()).toBe("zendrava://localhost/");
    expect(await win.app.run(() => Object.isFrozen(Object.prototype))).toBe(true);
  });

  test("the main frame never leaves the app's pages: no blank page, no blob document, no other host", async () => {
    // The last is another origin to the web view, with storage of its own.
    for (const what of ["about:blank", "a blob of HTML", "a blob of JSON", "zendrava://LOCALHOST/exam"]) {
      await win.app.run((kind: string) => {
        const blob = (text: string, type: string) => URL.createObjectURL(new Blob([text], { type }));
        location.href =
          kind === "a blob of HTML"
            ? blob("<p id=raw>raw file</p>", "text/html")
            : kind === "a blob of JSON"
              ? blob('{"raw":1}', "application/json")
              : kind;
      }, what);
      await new Promise((r) => setTimeout(r, 700));
      expect(await win.app.url(), what).toBe("zendrava://localhost/");
      expect(await win.app.run(() => document.getElementById("main") !== null && !document.getElementById("raw")), what).toBe(true);
    }
  });
});
