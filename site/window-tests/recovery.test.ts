// The web process ending underneath the window (a crash, the out-of-memory killer): the window
// comes back on the page it showed and says so in a line; the database is untouched. Ended
// again within seconds, it shows a plain error page with a reload button instead of looping.
import { expect, test } from "vitest";
import { readStore, setUpWindow, type Session } from "./driver";

// WebDriver ends its session with the page's process; attached, a new one drives the same shell.
const win = setUpWindow({ attach: true });

/** Kills the page's web process as a crash would and opens a new session on the same window. */
async function killWebProcesses(session: Session): Promise<Session> {
  const pids = win.driver.appProcessesNamed("WebKitWebProc");
  expect(pids.length).toBeGreaterThan(0);
  for (const pid of pids) process.kill(pid, "SIGKILL");
  await session.ended();
  return win.driver.open();
}

const notice = () => document.querySelector(".toast[role=status]")?.textContent ?? "";

test("the web process killed mid-test: back on its page with the notice, the database intact; killed again: the error page", async () => {
  let app = win.app;
  await app.navigate("/practice?source=weak");
  await app.waitFor(() => localStorage.getItem("zv:activeProfile") === "1", 30_000);
  await app.waitFor(() => !!document.querySelector(".sheet[role=textbox]"), 30_000);
  await app.click(".sheet[role=textbox]");
  await app.press("KeyF", "KeyJ");
  const stored = await app.run(readStore);
  const mark = win.driver.console.length;

  app = await killWebProcesses(app);
  await app.waitFor(
    () => location.pathname === "/practice" && !!document.querySelector(".sheet[role=textbox]"),
    30_000,
  );
  await app.waitFor(() => document.querySelector(".toast[role=status]") !== null, 10_000);
  expect(await app.run(notice)).toBe("The page stopped unexpectedly and was reloaded. Your saved results are kept.");
  expect(await app.url()).toBe("zendrava://localhost/practice?source=weak");
  expect(await app.run(readStore)).toEqual(stored);
  expect(win.driver.console.slice(mark)).toContain("the web process ended unexpectedly; reloading zendrava://localhost/practice?source=weak");

  app = await killWebProcesses(app);
  await app.waitFor(() => document.querySelector("h1")?.textContent === "The page stopped working", 30_000);
  expect(await app.url()).toBe("zendrava://localhost/practice?source=weak");

  await app.click("a.reload");
  await app.waitFor(() => location.pathname === "/practice" && !!document.querySelector(".sheet[role=textbox]"), 30_000);
  // A page loaded by the learner's own reload carries no notice.
  await new Promise((r) => setTimeout(r, 500));
  expect(await app.run(notice)).toBe("");
  expect(await app.run(readStore)).toEqual(stored);
});
