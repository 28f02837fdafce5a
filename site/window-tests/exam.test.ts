// Exam mode in the real desktop window: started from an exam's information page, typed with
// real key presses, run to its report; and moving between pages through the router's
// navigation payloads (the document is never reloaded), with the back button.
import { describe, expect, test } from "vitest";
import { charChordsForWord } from "../e2e/keys";
import { setUpWindow } from "./driver";

const win = setUpWindow();

const hydrated = () => Object.keys(document).some((k) => k.startsWith("__reactContainer"));
const sameDocument = () => win.app.run(() => (window as unknown as { stayed?: boolean }).stayed === true);

describe("exam mode in the window", () => {
  test("an exam started from its information page runs to its report and is saved", async () => {
    await win.app.navigate("/exams/rssb-ldc-english-typing-test");
    await win.app.waitFor(hydrated);
    await win.app.waitFor(() => !!document.querySelector("button[title]"));
    await win.app.run(() => ((window as unknown as { stayed: boolean }).stayed = true));

    await win.app.click('a.btn--fill[href="/exam?preset=rssb-ldc-english-typing-test"]');
    await win.app.waitFor(
      () =>
        location.pathname === "/exam" &&
        document.querySelector('[aria-label="Exam"] [aria-pressed="true"]')?.textContent === "RSSB English",
    );
    expect(await sameDocument()).toBe(true);

    await win.app.click(".exam-chooser .btn--fill");
    await win.app.waitFor(() => document.querySelectorAll(".exam-passage .exam-word").length > 10);
    const words = await win.app.run(() =>
      Array.from(document.querySelectorAll(".exam-passage .exam-word"), (w) => w.textContent ?? ""),
    );
    let keystrokes = 0;
    for (let i = 0; i < 6; i++) {
      const keys = charChordsForWord("english", words[i]);
      await win.app.press(...keys, i % 2 ? "Enter" : "Space");
      keystrokes += keys.length + 1;
    }
    await win.app.waitFor(
      (expected: string) => document.querySelector(".exam-passage .exam-word--cur")?.textContent === expected,
      10_000,
      words[6],
    );

    // Ten minutes pass: the test's monotonic clock jumps ahead and its next tick ends it.
    await win.app.run(() => {
      const real = performance.now.bind(performance);
      performance.now = () => real() + 601_000;
    });
    await win.app.waitFor(() => !!document.querySelector('[aria-label="Test result"]'), 15_000);
    const report = await win.app.run(() => {
      const stat = (label: string) =>
        Array.from(document.querySelectorAll(".report .stat")).find((s) => s.querySelector("span")?.textContent === label)
          ?.querySelector("b")?.textContent;
      return {
        net: document.querySelectorAll(".report .big-num b")[0]?.textContent,
        accuracy: document.querySelectorAll(".report .big-num b")[1]?.textContent,
        test: stat("test"),
        words: stat("words"),
        marks: document.querySelector(".report__marks b")?.textContent,
      };
    });
    // Six right words in ten minutes: 0.6 wpm rounds to 1; every press was right.
    expect(report).toEqual({
      net: "1",
      accuracy: "100",
      test: "exam · RSSB English · 10 min",
      words: "6/6",
      marks: "0.30",
    });

    await win.app.waitFor(async () => {
      const rows = await new Promise<{ preset?: string }[]>((resolve) => {
        const open = indexedDB.open("zendrava");
        open.onsuccess = () => {
          const all = open.result.transaction("results").objectStore("results").getAll();
          all.onsuccess = () => resolve(all.result);
        };
      });
      return rows.some((r) => r.preset === "rssb-ldc-english-typing-test");
    });
    const saved = await win.app.run(
      () =>
        new Promise<Record<string, unknown>>((resolve) => {
          const open = indexedDB.open("zendrava");
          open.onsuccess = () => {
            const all = open.result.transaction("results").objectStore("results").getAll();
            all.onsuccess = () => resolve(all.result[all.result.length - 1]);
          };
        }),
    );
    expect(saved).toMatchObject({ kind: "exam", layout: "english", keystrokes, correctWords: 6, secs: 600 });
    expect(await sameDocument()).toBe(true);
  });

  test("an exam source opens in the system's browser and the page stays", async () => {
    await win.app.navigate("/exams/rajasthan-high-court-ldc-typing-test");
    await win.app.waitFor(hydrated);
    const first = await win.app.run(() => document.querySelector<HTMLAnchorElement>(".sources a")?.href ?? "");
    expect(first).toMatch(/^https:\/\//);
    await win.app.click(".sources a");
    const deadline = Date.now() + 5000;
    while (!win.driver.profile.openedLinks().includes(first) && Date.now() < deadline) {
      await new Promise((r) => setTimeout(r, 100));
    }
    expect(win.driver.profile.openedLinks()).toContain(first);
    expect(await win.app.windowHandles()).toHaveLength(1);
    expect(await win.app.url()).toBe("zendrava://localhost/exams/rajasthan-high-court-ldc-typing-test");
  });

  test("header and footer links move between pages without a reload, and back returns", async () => {
    await win.app.navigate("/exams");
    await win.app.waitFor(hydrated);
    await win.app.waitFor(() => !!document.querySelector("button[title]"));
    await win.app.run(() => {
      const w = window as unknown as { stayed: boolean; fetched: string[] };
      w.stayed = true;
      // Note what the router asks the app scheme for.
      w.fetched = [];
      const fetchBefore = window.fetch.bind(window);
      window.fetch = (input, init) => {
        w.fetched.push(input instanceof Request ? input.url : String(input));
        return fetchBefore(input, init);
      };
    });

    await win.app.click('.slab__links a[href="/exam"]');
    await win.app.waitFor(
      () =>
        location.pathname === "/exam" &&
        document.querySelector('.slab__links a[aria-current="page"]')?.textContent === "Exam mode",
    );
    expect(await sameDocument()).toBe(true);
    // The route came as the router's payload files, answered by the app scheme.
    const payloads = await win.app.run(() =>
      (window as unknown as { fetched: string[] }).fetched
        .map((url) => new URL(url, location.href).pathname)
        .filter((p) => /^\/exam(\.txt|\/__next\..*\.txt)$/.test(p)),
    );
    expect(payloads.length).toBeGreaterThan(0);

    await win.app.click('.foot a[href="/exams"]');
    await win.app.waitFor(() => location.pathname === "/exams" && document.querySelector("h1")?.textContent === "Rajasthan typing tests");
    expect(await sameDocument()).toBe(true);

    await win.driver.request("POST", `/session/${win.app.id}/back`, {});
    await win.app.waitFor(() => location.pathname === "/exam" && !!document.querySelector(".exam-chooser"));
    await win.driver.request("POST", `/session/${win.app.id}/back`, {});
    await win.app.waitFor(() => location.pathname === "/exams" && !document.querySelector('.slab__links a[aria-current="page"]'));
    expect(await sameDocument()).toBe(true);
  });
});
