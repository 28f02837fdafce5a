// The web process ending again while the window is still reloading the page after a crash: the
// window shows the plain error page at once instead of reloading again, and the page that its
// button loads carries no notice of the earlier crash. A shell of its own, so the crashes of
// recovery.test.ts are not within the repeat window.
import { expect, test } from "vitest";
import { readStore, setUpWindow } from "./driver";

const win = setUpWindow({ attach: true });

const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

test("killed again during the reload after a crash: the error page, then a clean page from its button", async () => {
  let app = win.app;
  await app.navigate("/practice");
  await app.waitFor(() => !!document.querySelector(".sheet[role=textbox]"), 30_000);
  const stored = await app.run(readStore);
  const mark = win.driver.console.length;

  const first = win.driver.appProcessesNamed("WebKitWebProc");
  expect(first.length).toBeGreaterThan(0);
  for (const pid of first) process.kill(pid, "SIGKILL");
  // The process the reload starts, killed while it loads the page. (Not in its first moments:
  // a web process that dies before it has told WebKit its id takes the whole app with it, in
  // WebKit itself.)
  let second: number[] = [];
  for (const end = Date.now() + 20_000; second.length === 0; await sleep(10)) {
    if (Date.now() > end) throw new Error("the window started no web process for the reload");
    second = win.driver.appProcessesNamed("WebKitWebProc").filter((pid) => !first.includes(pid));
  }
  await sleep(200);
  for (const pid of second) process.kill(pid, "SIGKILL");
  await app.ended();
  app = await win.driver.open();

  await app.waitFor(() => document.querySelector("h1")?.textContent === "The page stopped working", 30_000);
  expect(await app.url()).toBe("zendrava://localhost/practice");
  expect(win.driver.console.slice(mark)).toContain("it ended again soon, showing the error page for zendrava://localhost/practice");

  await app.click("a.reload");
  await app.waitFor(() => location.pathname === "/practice" && !!document.querySelector(".sheet[role=textbox]"), 30_000);
  await sleep(500);
  expect(await app.run(() => document.querySelector(".toast[role=status]")?.textContent ?? "")).toBe("");
  expect(await app.run(readStore)).toEqual(stored);
});
