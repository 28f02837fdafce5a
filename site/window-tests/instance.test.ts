// One instance per session: a second launch of the app presents the window that is already
// open and ends, so two windows never share one learner's database and local storage.
import { execFileSync, spawn } from "node:child_process";
import { expect, test } from "vitest";
import { descendants, makeProfile, shippedBinary, setUpWindow, waitForExit } from "./driver";

const win = setUpWindow();

const appWindows = () =>
  execFileSync("xwininfo", ["-root", "-tree"], { encoding: "utf8" })
    .split("\n")
    .filter((l) => /^\s*0x[0-9a-f]+ "Zendrava": \(/.test(l)).length;

/** Starts the shipped app as a learner would, with the same profile, and waits for it to end. */
function launchAgain(): Promise<{ code: number | null; stderr: string }> {
  const second = spawn(shippedBinary, [], { env: win.driver.profile.env, stdio: ["ignore", "ignore", "pipe"] });
  let stderr = "";
  second.stderr?.on("data", (d) => (stderr += String(d)));
  return new Promise((resolve) => {
    const timer = setTimeout(() => second.kill("SIGKILL"), 20_000);
    second.once("exit", (code) => {
      clearTimeout(timer);
      resolve({ code, stderr });
    });
  });
}

test("a second launch brings the first window to the front and ends; the first keeps its page and data", async () => {
  await win.app.navigate("/practice");
  await win.app.waitFor(() => location.pathname === "/practice" && !!document.querySelector(".sheet[role=textbox]"), 30_000);
  await win.app.run(() => localStorage.setItem("zv:instance-test", "kept"));
  const windows = appWindows();
  const processes = win.driver.appProcesses();
  const mark = win.driver.console.length;

  const second = await launchAgain();
  expect(second.code, second.stderr).toBe(0);
  expect(second.stderr).toContain("already running");
  expect(win.driver.console.slice(mark)).toContain("launched again; bringing the window to the front");

  expect(appWindows()).toBe(windows);
  expect(await win.app.windowHandles()).toHaveLength(1);
  expect(await win.app.url()).toBe("zendrava://localhost/practice");
  expect(await win.app.run(() => localStorage.getItem("zv:instance-test"))).toBe("kept");
  expect(win.driver.appProcesses()).toEqual(expect.arrayContaining(processes));
});

test("without a session bus to ask, a launch still opens its window and quits on a session's end", async () => {
  const profile = makeProfile();
  const windows = appWindows();
  // A desktop without D-Bus: there is no one to ask for the first instance, so this one is it.
  const env = { ...profile.env, DBUS_SESSION_BUS_ADDRESS: "unix:path=/nonexistent/zendrava-test-bus" };
  const app = spawn(shippedBinary, [], { env, stdio: ["ignore", "ignore", "pipe"] });
  let stderr = "";
  app.stderr?.on("data", (d) => (stderr += String(d)));
  const exited = new Promise<number | null>((resolve) => app.once("exit", (code) => resolve(code)));
  // Its web and network processes write into the profile until they end, after the app itself.
  let tree: number[] = [];
  try {
    for (const end = Date.now() + 30_000; appWindows() === windows; ) {
      expect(app.exitCode, stderr).toBeNull();
      if (Date.now() > end) throw new Error(`no second window appeared: ${stderr}`);
      await new Promise((r) => setTimeout(r, 100));
    }
    expect(appWindows()).toBe(windows + 1);
    expect(stderr).not.toContain("already running");
    tree = descendants(app.pid ?? 0);
    app.kill("SIGTERM");
    expect(await exited).toBe(0);
  } finally {
    if (app.exitCode === null) app.kill("SIGKILL");
    await exited;
    await waitForExit(tree);
    profile.remove();
  }
});
